// The word pool `allWordsNew`: the books of the student's class in the home
// screen's order, each a list of word records, for the screens that search or
// gather words across books (the lookup's search of the meanings, the online
// dictionary, the custom word list, the combined list). Its records are its
// own: decoded for the pool, not shared with the word list's units.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/fileStamp.h"
#include "core/wordRecord.h"

namespace app {

class App;

struct PoolBook {
    std::string title;
    // In book order; each record's "Num" is its position in the book, from 1.
    WordList words;
};

class WordPool {
public:
    // The books `titles` (data/<title>.json of the documents folder) in that
    // order. A book is decoded the first time it is asked for and again when
    // its file has changed; until then the same records are handed out. A
    // listed book whose file is missing or is no JSON array is skipped, and
    // logged.
    const std::vector<PoolBook>& books(App& app, const std::vector<std::string>& titles);

private:
    struct Decoded {
        FileStamp stamp;
        std::optional<WordList> words;  // absent when the file is no book
    };
    // The records of the book file at `path` with the stamp of the file
    // read; absent when there is no such file.
    static std::optional<Decoded> decode(const std::string& path);

    std::map<std::string, Decoded> decoded_;
    // The titles asked for last and the books handed out for them.
    std::vector<std::string> titles_;
    std::vector<PoolBook> books_;
};

}  // namespace app
