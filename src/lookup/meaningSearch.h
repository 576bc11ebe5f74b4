// The lookup's search of the meanings, which a query that begins with a
// non-ASCII character (a Chinese word) takes instead of the prefix search.
#pragma once

#include <string>
#include <vector>

#include "core/wordPool.h"
#include "lookup/lookupRow.h"

namespace app {

// The records of the word pool whose meaning "C" holds the query's search
// text, in the pool's order, with the prefix search's rules: a headword that
// repeats an earlier row is skipped but counted, and the 21st match ends the
// search. A row's `book` is the book's position in `books`. None for a query
// that takes the prefix search.
std::vector<LookupRow> searchMeanings(const std::vector<PoolBook>& books, const std::string& query);

}  // namespace app
