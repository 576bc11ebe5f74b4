// The rules of the custom range picker: which word numbers a range of
// 35-word units holds once the bookmark and familiarity filters have had
// their say, and the random cut to at most 35 of them.
#pragma once

#include <random>
#include <vector>

#include "core/wordRecord.h"
#include "study/combined/bookFiles.h"

namespace app {

// The 35-word units of a book of `words` words: the last may hold fewer.
int unitCount(size_t words);

struct RangeRequest {
    int first = 1, last = 1;  // the two units, in either order
    bool bookmarkedOnly = false;
    // Familiarity class: 1 to 3 that level, 4 not rated, 5 all but level 3.
    std::optional<int> familiarityClass;
};

// The selection before the cut: the numbers of the range's words in book
// order or, with the bookmark filter, in the bookmark list's order.
std::vector<int> rangeSelection(const WordList& book, const RangeRequest& request,
                                const std::vector<int>& bookmarks,
                                const FamiliarityMap& familiarity);

// Removes entries one at a time, each at a position drawn from those still
// there, until `keep` remain; they keep their order.
void randomCut(std::vector<int>& numbers, size_t keep, std::mt19937& random);

}  // namespace app
