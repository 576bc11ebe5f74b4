/*
 * Turns a span of units and two optional filters into 1-based word numbers, and trims such a list
 * at random. The filters run one after the other on the same list, so a word has to pass both.
 */
#include "study/combined/customRange.h"

#include <algorithm>
#include <unordered_set>

#include "study/combined/combinedList.h"

namespace app {

// Rounds up: 70 words make 2 units, 71 make 3 and none make 0.
int unitCount(size_t words) {
    return static_cast<int>((words + kUnitWords - 1) / kUnitWords);
}

std::vector<int> rangeSelection(const WordList& book, const RangeRequest& r,
                                const std::vector<int>& bookmarks,
                                const FamiliarityMap& familiarity) {
    const int lo = std::max(1, std::min(r.first, r.last)), hi = std::max(r.first, r.last);
    std::vector<int> numbers;
    // Units 2 to 3 cover indexes 35 to 104, which are words 36 to 105. A range past the end of the
    // book leaves the loop nothing to do.
    const size_t from = static_cast<size_t>(kUnitWords) * static_cast<size_t>(lo - 1);
    const size_t to = std::min(
        book.size(), static_cast<size_t>(kUnitWords) * static_cast<size_t>(std::max(hi, 0)));
    for (size_t i = from; i < to; ++i)
        if (book[i] && !book[i]->A.empty()) numbers.push_back(static_cast<int>(i) + 1);

    if (r.bookmarkedOnly) {
        const std::unordered_set<int> inRange(numbers.begin(), numbers.end());
        numbers.clear();
        // Walking the bookmarks, not the range, is what gives the result their order.
        for (int n : bookmarks)
            if (inRange.count(n)) numbers.push_back(n);
    }
    if (r.familiarityClass) {
        const int c = *r.familiarityClass;
        // An unrated word has no level: it fails classes 1 to 3 and passes 4 and 5.
        std::erase_if(numbers, [&](int n) {
            std::optional<int> level = familiarity.level(n);
            if (c == 4) return level.has_value();
            if (c == 5) return level == 3;
            return level != c;
        });
    }
    return numbers;
}

void randomCut(std::vector<int>& numbers, size_t keep, std::mt19937& random) {
    while (numbers.size() > keep) {
        std::uniform_int_distribution<size_t> at(0, numbers.size() - 1);
        numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(at(random)));
    }
}

}  // namespace app
