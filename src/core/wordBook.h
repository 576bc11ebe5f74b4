// Word books: the JSON arrays of word records in data/<title>.json of the
// documents directory, and their division into units.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/wordRecord.h"

namespace app {

class App;
struct PackedBook;

// The units of a book as one visit of the unit list sees it: maximal runs of
// consecutive records with equal "Unit", in book order, each holding at
// least one record. A unit's records are made when the unit is first asked
// for and stay the same objects for the life of this object, so screens
// share them; the next visit opens the book into new records.
class BookUnits {
public:
    BookUnits() = default;

    size_t size() const { return units_.size(); }
    bool empty() const { return units_.empty(); }

    // The first record of unit `index` (from 0), whose "Unit", "title0" and
    // "title" are the unit's, made without the rest of the unit.
    const WordRecord& first(size_t index) const { return *units_.at(index).records.front(); }
    // All records of unit `index` in book order; the first is `first`.
    const WordList& unit(size_t index);

private:
    friend BookUnits openWordBook(App& app, const std::string& title);
    struct Unit {
        size_t begin = 0, end = 0;  // records [begin, end) of the book
        WordList records;           // the first alone until the unit is asked for
    };
    std::shared_ptr<const PackedBook> book_;
    std::vector<Unit> units_;
};

// Whether `text` reads as a word book: one whole JSON array, as the unit list
// decodes it (a leading byte-order mark skipped, escaped keys read as keys).
// The sync stores a downloaded book only when it does, so that a book it
// keeps is one the unit list opens.
bool isWordBook(std::string_view text);

// What that decoder makes of a text: no book; a book without a word record
// (no element with a non-empty "A": "[]", "[1,2,3]", an array of error
// objects), which opens with no units; or a book with words.
enum class BookText { NoBook, NoWords, Words };
BookText judgeBook(std::string_view text);

// Opens the book `title` from its file. A file that is missing, holds no
// JSON array or breaks off has no units; elements that are no objects and
// records without a text "A" are skipped; a file malformed part way keeps
// the records before the fault.
BookUnits openWordBook(App& app, const std::string& title);

}  // namespace app
