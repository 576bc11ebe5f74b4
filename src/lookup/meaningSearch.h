// The search of the meanings, which a query that begins with a non-ASCII
// character (a Chinese word) takes instead of the prefix search: on the word
// lookup over the class's books, on the online dictionary over the first
// book of the word pool.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/wordPool.h"
#include "lookup/lookupRow.h"

namespace app {

// How a screen lists the matches of the meanings.
struct MeaningRules {
    // The match after this many ends the search.
    size_t matches;
    // A headword that repeats an earlier row is skipped (it still counts as
    // a match).
    bool skipRepeats;
};

// The word lookup: the prefix search's cap and its skipping of repeats.
inline constexpr MeaningRules kLookupMeanings{kLookupRows, true};
// The online dictionary: the first 25 matches, each a row.
inline constexpr MeaningRules kDicOnlineMeanings{25, false};

// The records of `books` whose meaning "C" holds the query's search text, in
// the books' order, by `rules`; a record with an empty "A" is none. A row's `book` is the book's
// position in `books`. None for a query that takes the prefix search.
std::vector<LookupRow> searchMeanings(std::span<const PoolBook> books, const std::string& query,
                                      MeaningRules rules = kLookupMeanings);

}  // namespace app
