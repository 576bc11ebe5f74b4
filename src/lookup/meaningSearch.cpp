#include "lookup/meaningSearch.h"

#include <algorithm>
#include <functional>

#include "core/prefixSearch.h"

namespace app {

std::vector<LookupRow> searchMeanings(std::span<const PoolBook> books, const std::string& query,
                                      MeaningRules rules) {
    std::vector<LookupRow> rows;
    if (!takesMeaningSearch(query)) return rows;
    const std::string text = searchText(query);
    // Every meaning of every book may be read: the searcher is made once.
    const std::boyer_moore_horspool_searcher searcher(text.begin(), text.end());
    size_t matches = 0;
    for (size_t b = 0; b < books.size(); ++b) {
        const WordList& words = books[b].words;
        for (size_t i = 0; i < words.size(); ++i) {
            // A record without a headword has nothing to open or look up.
            if (words[i]->A.empty()) continue;
            const std::string& meaning = words[i]->C;
            if (std::search(meaning.begin(), meaning.end(), searcher) == meaning.end()) continue;
            if (++matches > rules.matches) return rows;
            const std::string& headword = words[i]->A;
            if (!rules.skipRepeats ||
                std::none_of(rows.begin(), rows.end(),
                             [&](const LookupRow& row) { return row.word->A == headword; }))
                rows.push_back({words[i], b, i, 0});
        }
    }
    return rows;
}

}  // namespace app
