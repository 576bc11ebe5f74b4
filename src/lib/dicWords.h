// The rules of the dictionary panel (lib/dic.h), without its view: the books
// it searches and their word files result_word.json, the prefix search over
// them, the texts of a result row, its history saveResults.json and the
// check of a folder name taken from a list.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app.h"

namespace app::dic {

// A book of the panel: "book_path", its folder in the documents folder ("data"
// for the book that ships in the bundle's data/), and the optional
// "book_name" shown in its result rows.
struct Book {
    std::string path;
    std::optional<std::string> name;
};

// The folder of the book that ships in the bundle.
inline constexpr const char* kBundledBook = "data";

// One entry of a word file; a field that is absent or no text is empty.
struct Entry {
    std::string vocabulary_name, speech_name, phonetic, word_translation, unit_number,
        unit_word_index;
};

// A result of a search: the entry and the position of its book in the
// panel's list.
struct Result {
    Entry entry;
    size_t book = 0;
};

inline constexpr size_t kMaxResults = 30;
inline constexpr size_t kMaxHistory = 20;
inline constexpr const char* kHistoryFile = "saveResults.json";

// Whether a folder name from a list may be used: a plain relative name under
// the documents folder, each of its "/"-separated steps a plain file name
// (no "..", no "\\", no control characters, nothing empty), so that it can
// name nothing outside.
bool isPlainFolder(const std::string& folder);

// The books a panel searches: all of `books`, or with `bookPath` only those
// whose folder is that one. The list given is not changed, so the limit is
// this panel's alone.
std::vector<Book> panelBooks(const std::vector<Book>& books,
                             const std::optional<std::string>& bookPath);

// The entries of a word file's text: a JSON array of objects; an element
// that is no object is skipped, a text that is no array gives none.
std::vector<Entry> decodeEntries(const std::string& text);

// The word file of `book`: <path>/result_word.json in the documents folder,
// for the bundled book data/result_word.json of the bundle. No entries when
// the file is missing, unreadable or the folder name is not plain (logged).
std::vector<Entry> readWordFile(App& app, const Book& book);

// The search of `query` over `bookCount` books in order, `wordsOf(i)` giving
// the entries of book i (read only when the search gets there). An entry
// matches when its "vocabulary_name", ASCII lower-cased, begins with the
// query's lower-cased search text; the first kMaxResults matches are the
// results, and the search stops after the book in which the matches passed
// kMaxResults. None for an empty query or one that begins with a non-ASCII
// byte.
std::vector<Result> searchBooks(size_t bookCount,
                                const std::function<std::vector<Entry>(size_t)>& wordsOf,
                                const std::string& query);

// The texts of a result row for a field of `typedBytes` bytes: the typed
// beginning (in red) and the rest of the word, the grey text after it and
// the book's name at the row's end.
struct RowTexts {
    std::string typed, rest, grey, bookName;
};
RowTexts rowTexts(const Entry& entry, const Book& book, size_t typedBytes);

// A text of an entry as the number it holds; absent when it holds none.
std::optional<int> entryNumber(const std::string& text);

// The entries of `words` whose "unit_number" is `unit`, in their order.
std::vector<Entry> unitEntries(const std::vector<Entry>& words, int unit);

std::vector<std::string> loadPanelHistory(App& app);
bool savePanelHistory(App& app, const std::vector<std::string>& history);

}  // namespace app::dic
