#include "literalScan.h"

#include <algorithm>

#include "core/wordBook.h"

namespace literal {

namespace {

char lowerCased(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

std::string lowerCased(std::string text) {
    for (char& c : text) c = lowerCased(c);
    return text;
}

// Whether `text`, lower-cased, begins with `lowered`: byte by byte, with
// nothing copied, as a fast scan would do it.
bool startsLowerCased(const std::string& text, const std::string& lowered) {
    if (text.size() < lowered.size()) return false;
    for (size_t i = 0; i < lowered.size(); ++i)
        if (lowerCased(text[i]) != lowered[i]) return false;
    return true;
}

// "%" becomes a space; "'" is taken as it is typed.
std::string searchTextOf(std::string query) {
    for (char& c : query)
        if (c == '%') c = ' ';
    return query;
}

bool inRows(const std::vector<app::LookupRow>& rows, const std::string& headword) {
    for (const app::LookupRow& row : rows)
        if (row.word->A == headword) return true;
    return false;
}

}  // namespace

std::vector<PoolRecord> bookPool(app::App& app, const std::vector<std::string>& titles) {
    std::vector<PoolRecord> pool;
    for (size_t b = 0; b < titles.size(); ++b) {
        app::BookUnits units = app::openWordBook(app, titles[b]);
        size_t position = 0;
        for (size_t u = 0; u < units.size(); ++u)
            for (const app::WordPtr& word : units.unit(u)) pool.push_back({word, b, position++});
    }
    return pool;
}

std::vector<app::LookupRow> scan(const std::vector<PoolRecord>& pool, const std::string& query) {
    std::vector<app::LookupRow> rows;
    // Steps 1 to 4: an empty query, or one whose first byte is 180 or more,
    // takes no prefix search.
    if (query.empty() || static_cast<unsigned char>(query[0]) >= 180) return rows;
    const std::string search = lowerCased(searchTextOf(query));
    int counter = 0;
    for (const PoolRecord& record : pool) {
        // Step 5.
        if (!startsLowerCased(record.word->A, search)) continue;
        counter = counter + 1;
        // Step 7.
        if (counter == 21) break;
        // Step 6: the row shows the first n bytes of "A" in red, n the length
        // of the query as typed.
        if (!inRows(rows, record.word->A))
            rows.push_back({record.word, record.book, record.position, query.size()});
    }
    return rows;
}

std::vector<app::LookupRow> scanMeanings(const std::vector<app::PoolBook>& books,
                                         const std::string& query) {
    std::vector<app::LookupRow> rows;
    if (query.empty() || static_cast<unsigned char>(query[0]) < 180) return rows;
    const std::string search = searchTextOf(query);
    int counter = 0;
    for (size_t b = 0; b < books.size(); ++b) {
        for (size_t i = 0; i < books[b].words.size(); ++i) {
            const app::WordPtr& word = books[b].words[i];
            if (word->C.find(search) == std::string::npos) continue;
            counter = counter + 1;
            if (counter == 21) return rows;
            if (!inRows(rows, word->A)) rows.push_back({word, b, i, 0});
        }
    }
    return rows;
}

}  // namespace literal
