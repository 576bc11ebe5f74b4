// Books are decoded with simdjson's on-demand parser into a packed form: the
// file's text itself, with where each record's texts lie in it, which a
// 5,000-word book gives within a frame. Record objects are made from it unit
// by unit, as the screens ask for them, so opening a book makes no more than
// the first record of each unit. The packed form of the last book opened is
// kept while its file is unchanged, so a later visit does not decode it
// again.
#include "core/wordBook.h"

#include <simdjson.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <optional>

#include "core/app.h"
#include "core/bookKeys.h"

namespace app {

namespace ondemand = simdjson::ondemand;

namespace {

// The text fields of a record, in the order of the packed form.
enum Field : uint8_t {
    kUnit,
    kTitle0,
    kTitle,
    kA,
    kB,
    kC,
    kCCC,
    kM,
    kS1,
    kSs1 = kS1 + 6,
    kFieldCount = kSs1 + 6,
    kNo = kFieldCount,
    kUnknown,
};

Field fieldOf(std::string_view key) {
    auto numbered = [](std::string_view digit, Field first) {
        char d = digit[0];
        return d >= '1' && d <= '6' ? static_cast<Field>(first + (d - '1')) : kUnknown;
    };
    switch (key.size()) {
        case 1:
            return key == "A" ? kA : key == "B" ? kB : key == "C" ? kC : key == "M" ? kM : kUnknown;
        case 2:
            if (key == "No") return kNo;
            return key[0] == 's' ? numbered(key.substr(1), kS1) : kUnknown;
        case 3:
            if (key == "CCC") return kCCC;
            return key.starts_with("ss") ? numbered(key.substr(2), kSs1) : kUnknown;
        case 4:
            return key == "Unit" ? kUnit : kUnknown;
        case 5:
            return key == "title" ? kTitle : kUnknown;
        case 6:
            return key == "title0" ? kTitle0 : kUnknown;
        default:
            return kUnknown;
    }
}

}  // namespace

// A decoded book without its record objects.
struct PackedBook {
    // Where a text lies: in the file, or in `unescaped` when the file writes
    // it with escapes.
    struct Span {
        static constexpr uint32_t kUnescaped = 1u << 31;  // a flag of offset
        uint32_t offset = 0, size = 0;
    };
    enum class UnitKind : uint8_t { Absent, Number, Text };
    struct Record {
        std::array<Span, kFieldCount> texts{};
        double no = 0;
        double unitNumber = 0;
        UnitKind unitKind = UnitKind::Absent;
    };
    simdjson::padded_string file;
    std::string unescaped;
    // A deque grows without moving what it holds: no second copy at a peak.
    std::deque<Record> records;
    // The units: runs [begin, end) of records with equal "Unit".
    std::vector<std::pair<size_t, size_t>> units;

    std::string_view text(const Record& r, Field f) const {
        const Span& span = r.texts[f];
        if (span.offset & Span::kUnescaped)
            return std::string_view(unescaped).substr(span.offset & ~Span::kUnescaped, span.size);
        return std::string_view(file.data(), file.size()).substr(span.offset, span.size);
    }
    bool sameUnit(const Record& a, const Record& b) const {
        if (a.unitKind != b.unitKind) return false;
        if (a.unitKind == UnitKind::Number) return a.unitNumber == b.unitNumber;
        return a.unitKind == UnitKind::Absent || text(a, kUnit) == text(b, kUnit);
    }
    void splitUnits() {
        for (size_t i = 0; i < records.size(); ++i) {
            if (units.empty() || !sameUnit(records[i - 1], records[i])) units.push_back({i, i});
            units.back().second = i + 1;
        }
    }
    WordPtr make(size_t index) const;
};

namespace {

// Notes where a text value lies. A string without escapes is used where it
// stands in the file, which spares the parser's own string buffer (the
// largest part of its memory) and any copy.
bool readText(ondemand::value& value, PackedBook& book, PackedBook::Span& span) {
    ondemand::json_type type;
    if (value.type().get(type) || type != ondemand::json_type::string) return false;
    std::string_view raw = value.raw_json_token();
    size_t close = raw.rfind('"');
    std::string_view text = close > 0 ? raw.substr(1, close - 1) : std::string_view();
    if (text.find('\\') == std::string_view::npos) {
        span = {static_cast<uint32_t>(text.data() - book.file.data()),
                static_cast<uint32_t>(text.size())};
        return true;
    }
    if (value.get_string().get(text)) return false;
    span = {static_cast<uint32_t>(book.unescaped.size()) | PackedBook::Span::kUnescaped,
            static_cast<uint32_t>(text.size())};
    book.unescaped.append(text);
    return true;
}

// Reads one record's fields; false when the document breaks off inside it.
bool decodeRecord(ondemand::object& object, PackedBook& book, PackedBook::Record& r) {
    for (auto entry : object) {
        ondemand::field field;
        if (std::move(entry).get(field)) return false;
        std::optional<std::string_view> key = bookKey(field);
        if (!key) return false;
        Field f = fieldOf(*key);
        ondemand::value& value = field.value();
        if (f == kNo) {
            double no;
            if (!value.get_double().get(no)) r.no = no;
        } else if (f == kUnit) {
            double number;
            if (!value.get_double().get(number)) {
                r.unitNumber = number;
                r.unitKind = PackedBook::UnitKind::Number;
            } else if (readText(value, book, r.texts[kUnit])) {
                r.unitKind = PackedBook::UnitKind::Text;
            }
        } else if (f != kUnknown && !readText(value, book, r.texts[f])) {
            // A value that is no text leaves the field empty, "A" included
            // (and a record without "A" is skipped).
            r.texts[f] = {};
            if (f == kA) r.texts[kA].offset = UINT32_MAX;
        }
    }
    return true;
}

// Decodes the records of `book.file` and splits them into units. True when
// the whole text is one JSON array: that is what makes a text a word book,
// for the unit list and for the sync that stores books alike. A text that
// breaks off or goes wrong part way keeps the records before the fault.
bool decode(PackedBook& book) {
    const size_t skip = byteOrderMarkLength(std::string_view(book.file.data(), book.file.size()));
    simdjson::padded_string_view text(book.file.data() + skip, book.file.size() - skip,
                                      book.file.size() - skip + simdjson::SIMDJSON_PADDING);
    ondemand::parser parser;
    ondemand::document doc;
    ondemand::array array;
    if (parser.iterate(text).get(doc) || doc.get_array().get(array)) return false;
    bool whole = true;
    for (auto element : array) {
        ondemand::value value;
        if (std::move(element).get(value)) {
            whole = false;
            break;
        }
        ondemand::object object;
        if (value.get_object().get(object)) continue;
        PackedBook::Record r;
        r.texts[kA].offset = UINT32_MAX;  // no "A" yet
        if (!decodeRecord(object, book, r)) {
            whole = false;
            break;
        }
        if (r.texts[kA].offset != UINT32_MAX) book.records.push_back(r);
    }
    book.splitUnits();
    // Past the array's end there must be nothing but white space ("[1][2]"
    // is no book); at the end the parser has no location left to give.
    return whole && doc.current_location().error() == simdjson::OUT_OF_BOUNDS;
}

// What tells one version of a file from another. The app never rewrites a
// book in place (downloads are renamed into place, which gives a new inode).
struct FileStamp {
    std::string path;
    int64_t size = -1, mtimeSec = 0, mtimeNsec = 0;
    uint64_t inode = 0;
    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> stampOf(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileStamp{path, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_ino};
}

std::shared_ptr<const PackedBook> packedBook(App& app, const std::string& title) {
    // One book at a time: the unit list opens one book per visit.
    static FileStamp cachedStamp;
    static std::shared_ptr<const PackedBook> cached;
    const std::string path = app.documentsPath("data/" + title + ".json");
    std::optional<FileStamp> stamp = stampOf(path);
    if (stamp && cached && cachedStamp == *stamp) return cached;

    cached.reset();
    auto book = std::make_shared<PackedBook>();
    if (!stamp) {
        app.log("Book not found: " + title);
    } else if (simdjson::padded_string::load(path).get(book->file) ||
               book->file.size() >= PackedBook::Span::kUnescaped) {
        // Offsets in a book are below 2 GB.
        app.log("Could not read book: " + title);
        book = std::make_shared<PackedBook>();
    } else {
        decode(*book);
        if (book->records.empty()) app.log("No words in book: " + title);
        cachedStamp = *stamp;
        cached = book;
    }
    return book;
}

}  // namespace

WordPtr PackedBook::make(size_t index) const {
    const Record& r = records[index];
    auto w = std::make_shared<WordRecord>();
    if (r.unitKind == UnitKind::Number) w->Unit = r.unitNumber;
    if (r.unitKind == UnitKind::Text) w->Unit = std::string(text(r, kUnit));
    w->No = r.no;
    w->title0 = text(r, kTitle0);
    w->title = text(r, kTitle);
    w->A = text(r, kA);
    w->B = text(r, kB);
    w->C = text(r, kC);
    w->CCC = text(r, kCCC);
    w->M = text(r, kM);
    for (int i = 0; i < 6; ++i) {
        w->s[i] = text(r, static_cast<Field>(kS1 + i));
        w->ss[i] = text(r, static_cast<Field>(kSs1 + i));
    }
    return w;
}

BookText judgeBook(std::string_view text) {
    PackedBook book;
    book.file = simdjson::padded_string(text);
    if (book.file.size() >= PackedBook::Span::kUnescaped || !decode(book)) return BookText::NoBook;
    const bool words =
        std::any_of(book.records.begin(), book.records.end(),
                    [](const PackedBook::Record& r) { return r.texts[kA].size > 0; });
    return words ? BookText::Words : BookText::NoWords;
}

bool isWordBook(std::string_view text) {
    return judgeBook(text) != BookText::NoBook;
}

BookUnits openWordBook(App& app, const std::string& title) {
    BookUnits opened;
    opened.book_ = packedBook(app, title);
    for (auto [begin, end] : opened.book_->units)
        opened.units_.push_back({begin, end, {opened.book_->make(begin)}});
    return opened;
}

const WordList& BookUnits::unit(size_t index) {
    Unit& u = units_.at(index);
    for (size_t i = u.begin + u.records.size(); i < u.end; ++i) u.records.push_back(book_->make(i));
    return u.records;
}

}  // namespace app
