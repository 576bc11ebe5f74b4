/*
 * Places a dictionary row's two texts, moving both down together and shortening the lower one's
 * space by the same amount.
 */
#include "lib/dicRows.h"

#include <algorithm>

namespace app {

RowLines rowLines(double top, double height, double lineHeight, double lineAt, double textAt,
                  double textShare) {
    const double down = std::max(0.0, lineHeight / 2 - lineAt * height);
    return {top + lineAt * height + down, top + textAt * height + down,
            std::min(textShare, 1 - textAt) * height - down};
}

}  // namespace app
