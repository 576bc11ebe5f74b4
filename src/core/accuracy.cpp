#include "core/accuracy.h"

#include <algorithm>
#include <cmath>

namespace app {

int roundedShare(int part, long long whole, int wrongNum) {
    part = std::max(part, 0);
    whole = std::max(whole, 0LL);
    int share = static_cast<int>(std::ceil(100.0 * part / (static_cast<double>(whole) + 0.001)));
    if (share >= 100 && wrongNum > 0) share = 99;
    return std::clamp(share, 0, 100);
}

int accuracy(int right, int wrong) {
    // Summed wide: two counts near the int limit do not overflow.
    return roundedShare(right, static_cast<long long>(std::max(right, 0)) + std::max(wrong, 0),
                        wrong);
}

}  // namespace app
