// The same rules as the book decoder of wordBook.cpp, walked with the same
// simdjson on-demand calls: an element that is no object is skipped, so is
// an object without a text "A"; a document that breaks off ends the book
// before the broken record; a text without escapes is taken as it stands in
// the file. The lookup's tests compare these records with that decoder's.
#include "core/bookRecords.h"

#include <fcntl.h>
#include <simdjson.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "core/bookKeys.h"
#include "core/fileStamp.h"

namespace app {

namespace ondemand = simdjson::ondemand;

PaddedText::PaddedText(size_t size)
    : bytes_(std::make_unique_for_overwrite<char[]>(size + simdjson::SIMDJSON_PADDING)),
      size_(size),
      capacity_(size + simdjson::SIMDJSON_PADDING) {
    std::fill(bytes_.get() + size, bytes_.get() + capacity_, '\0');
}

PaddedText::PaddedText(std::string_view text) : PaddedText(text.size()) {
    std::copy(text.begin(), text.end(), bytes_.get());
}

std::optional<PaddedText> PaddedText::readFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<PaddedText> text = readFile(fd);
    ::close(fd);
    return text;
}

std::optional<PaddedText> PaddedText::readFile(int fd) {
    std::optional<FileStamp> stamp = fileStamp(fd);
    if (!stamp || stamp->size < 0) return std::nullopt;
    return readAt(fd, 0, static_cast<size_t>(stamp->size));
}

std::optional<PaddedText> PaddedText::readAt(int fd, uint64_t offset, size_t size) {
    PaddedText out(size);
    size_t done = 0;
    while (done < size) {
        ssize_t n =
            ::pread(fd, out.bytes_.get() + done, size - done, static_cast<off_t>(offset + done));
        if (n <= 0) return std::nullopt;
        done += static_cast<size_t>(n);
    }
    return out;
}

namespace {

simdjson::padded_string_view viewOf(const PaddedText& text) {
    return simdjson::padded_string_view(text.text().data(), text.text().size(), text.capacity());
}

// A book's text from after a byte-order mark, as wordBook reads it.
simdjson::padded_string_view bookView(const PaddedText& text) {
    const size_t skip = byteOrderMarkLength(text.text());
    return simdjson::padded_string_view(text.text().data() + skip, text.text().size() - skip,
                                        text.capacity() - skip);
}

// A string value's text; absent for any other value. A string without
// escapes is read where it stands, which spares the parser's unescaping.
std::optional<std::string_view> textOf(ondemand::value& value) {
    ondemand::json_type type;
    if (value.type().get(type) || type != ondemand::json_type::string) return std::nullopt;
    std::string_view raw = value.raw_json_token();
    size_t close = raw.rfind('"');
    std::string_view text = close > 0 ? raw.substr(1, close - 1) : std::string_view();
    if (text.find('\\') == std::string_view::npos) return text;
    if (value.get_string().get(text)) return std::nullopt;
    return text;
}

// The text fields of a record but "A" and "Unit", by key.
std::string* textField(WordRecord& w, std::string_view key) {
    static const std::pair<std::string_view, std::string WordRecord::*> kNamed[] = {
        {"B", &WordRecord::B}, {"C", &WordRecord::C},           {"CCC", &WordRecord::CCC},
        {"M", &WordRecord::M}, {"title0", &WordRecord::title0}, {"title", &WordRecord::title},
    };
    for (const auto& [name, member] : kNamed)
        if (key == name) return &(w.*member);
    // "s1" to "s6" and "ss1" to "ss6".
    if (key.empty() || key.back() < '1' || key.back() > '6') return nullptr;
    const auto n = static_cast<size_t>(key.back() - '1');
    std::string_view stem = key.substr(0, key.size() - 1);
    return stem == "s" ? &w.s[n] : stem == "ss" ? &w.ss[n] : nullptr;
}

enum class Fields { Broken, NoHeadword, Record };

// Reads a record's "A" into `A` and, when `whole` is given, every other field
// into it. A value that is no text leaves its text field empty; a "No" that is
// no number, and a "Unit" that is neither, leave theirs as they were.
Fields readFields(ondemand::object& object, std::string& A, WordRecord* whole) {
    bool hasA = false;
    for (auto entry : object) {
        ondemand::field field;
        if (std::move(entry).get(field)) return Fields::Broken;
        std::optional<std::string_view> found = bookKey(field);
        if (!found) return Fields::Broken;
        std::string_view key = *found;
        ondemand::value& value = field.value();
        if (key == "A") {
            std::optional<std::string_view> text = textOf(value);
            hasA = text.has_value();
            A = text.value_or("");
            continue;
        }
        if (!whole) continue;
        if (key == "No") {
            double no;
            if (!value.get_double().get(no)) whole->No = no;
        } else if (key == "Unit") {
            double number;
            if (!value.get_double().get(number)) {
                whole->Unit = number;
            } else if (std::optional<std::string_view> text = textOf(value)) {
                whole->Unit = std::string(*text);
            }
        } else if (std::string* target = textField(*whole, key)) {
            *target = textOf(value).value_or("");
        }
    }
    return hasA ? Fields::Record : Fields::NoHeadword;
}

// Calls `onObject(object, start)` for each element of the book's array that
// is an object, `start` pointing at its "{", until it returns false. False
// when the text is no JSON array.
template <typename OnObject>
bool walkBook(const PaddedText& book, OnObject&& onObject) {
    ondemand::parser parser;
    ondemand::document doc;
    ondemand::array array;
    if (parser.iterate(bookView(book)).get(doc) || doc.get_array().get(array)) return false;
    for (auto element : array) {
        ondemand::value value;
        if (std::move(element).get(value)) break;
        const char* start = value.raw_json_token().data();
        ondemand::object object;
        if (value.get_object().get(object)) continue;
        if (!onObject(object, start, doc)) break;
    }
    return true;
}

}  // namespace

std::optional<std::vector<RecordSpan>> recordSpans(const PaddedText& book) {
    std::vector<RecordSpan> spans;
    const char* text = book.text().data();
    bool isArray =
        walkBook(book, [&](ondemand::object& object, const char* start, ondemand::document& doc) {
            RecordSpan span;
            Fields read = readFields(object, span.A, nullptr);
            if (read == Fields::Broken) return false;
            if (read == Fields::NoHeadword) return true;
            // The object ends at the last "}" before the token that follows it.
            const char* next = nullptr;
            if (doc.current_location().get(next)) next = text + book.text().size();
            std::string_view rest(start, static_cast<size_t>(next - start));
            span.offset = static_cast<uint64_t>(start - text);
            span.size = static_cast<uint32_t>(rest.rfind('}') + 1);
            spans.push_back(std::move(span));
            return true;
        });
    if (!isArray) return std::nullopt;
    return spans;
}

std::optional<WordList> decodeRecords(const PaddedText& book) {
    WordList words;
    bool isArray = walkBook(book, [&](ondemand::object& object, const char*, ondemand::document&) {
        auto w = std::make_shared<WordRecord>();
        Fields read = readFields(object, w->A, w.get());
        if (read == Fields::Record) words.push_back(std::move(w));
        return read != Fields::Broken;
    });
    if (!isArray) return std::nullopt;
    return words;
}

WordPtr decodeRecord(const PaddedText& record) {
    // One parser for every record this thread decodes: a row's record is
    // small, and its buffers are made once.
    thread_local ondemand::parser parser;
    ondemand::document doc;
    ondemand::object object;
    if (parser.iterate(viewOf(record)).get(doc) || doc.get_object().get(object)) return nullptr;
    auto w = std::make_shared<WordRecord>();
    if (readFields(object, w->A, w.get()) != Fields::Record) return nullptr;
    return w;
}

}  // namespace app
