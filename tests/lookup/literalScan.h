// The word lookup's search as its description words it, step by step, with
// no index: every record of every book decoded by the book decoder, scanned
// from the start on every query. The reference that the index is tested and
// measured against.
#pragma once

#include <string>
#include <vector>

#include "core/app.h"
#include "core/wordPool.h"
#include "lookup/lookupRow.h"

namespace literal {

struct PoolRecord {
    app::WordPtr word;
    size_t book = 0;      // the book's position in the titles
    size_t position = 0;  // in book order, from 0
};

// Every record of the books `titles`, in that order, each book decoded by
// openWordBook.
std::vector<PoolRecord> bookPool(app::App& app, const std::vector<std::string>& titles);

// The rows of the prefix search of `query` over the pool.
std::vector<app::LookupRow> scan(const std::vector<PoolRecord>& pool, const std::string& query);

// The rows of the search of the meanings of `query` over the word pool.
std::vector<app::LookupRow> scanMeanings(const std::vector<app::PoolBook>& books,
                                         const std::string& query);

}  // namespace literal
