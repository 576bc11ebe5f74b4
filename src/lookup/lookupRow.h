// One row of the word lookup's result list.
#pragma once

#include <cstddef>

#include "core/wordRecord.h"

namespace app {

// The lookup lists at most this many rows; the match after the last one that
// may count ends the search.
inline constexpr size_t kLookupRows = 20;

struct LookupRow {
    // The record the row opens, made for this row from its word book.
    WordPtr word;
    // Where the record stands: its book's position in the list searched and
    // its own position in that book, both from 0.
    size_t book = 0;
    size_t position = 0;
    // The first bytes of the headword that the query matched, shown in red
    // (the headword's own letters and case); 0 for a match of the meaning.
    size_t redBytes = 0;
};

}  // namespace app
