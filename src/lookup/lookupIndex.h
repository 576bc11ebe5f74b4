// The word lookup's index of the class's books: per book, the headwords with
// where their records lie in the book's file, sorted by the lower-cased
// headword, so that a keystroke looks at the matching headwords only. It
// gives the rows that a scan of every record of every book, in book order,
// gives: at most 20 matches in the books' order and each book's order, a
// headword that repeats an earlier row skipped but counted, the 21st match
// ending the search. Records are made only for the rows.
//
// A book is indexed when it is first listed and again when its file changes;
// the index keeps the file open, so the rows' records always come from the
// file the index was built from, even once the sync has renamed a newer one
// into its place. It is separate from the word list's book cache.
//
// What is indexed is saved in the index file (lookupIndexFile.h), on a
// thread of its own, and the first refresh of a run takes from it each book
// whose file has not changed since, instead of reading the book.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "lookup/lookupRow.h"

namespace app {

class App;
struct BookIndex;

class LookupIndex {
public:
    LookupIndex();
    ~LookupIndex();
    LookupIndex(const LookupIndex&) = delete;
    LookupIndex& operator=(const LookupIndex&) = delete;

    // Makes the index cover the books `titles` (data/<title>.json of the
    // documents folder) in that order, reading again only the books whose
    // file is new or has changed. A listed book whose file is missing or is
    // no JSON array is skipped, and logged.
    void refresh(App& app, const std::vector<std::string>& titles);

    // The rows for a typed query; none for an empty query and for one that
    // takes no prefix search (prefixSearch.h). A row's `book` is the book's
    // position in the titles of the latest refresh.
    std::vector<LookupRow> search(const std::string& query) const;

    // How many headwords the index holds, over all listed books.
    size_t size() const;

    // How many books the latest refresh read from their own files.
    size_t booksIndexed() const { return booksIndexed_; }

private:
    void save(App& app);

    bool fileRead_ = false;
    // The books of the index file that no refresh has taken yet.
    std::map<std::string, std::shared_ptr<BookIndex>> stored_;
    size_t booksIndexed_ = 0;
    std::jthread saving_;  // last: its end waits for the save
    std::map<std::string, std::shared_ptr<const BookIndex>> byTitle_;
    std::vector<std::shared_ptr<const BookIndex>> books_;  // null for a skipped book
};

}  // namespace app
