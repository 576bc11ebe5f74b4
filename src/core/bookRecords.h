// A word book's text read record by record, with the rules of the book
// decoder (wordBook.h): which elements are records, what each field holds,
// where a file broken part way ends. The word lookup indexes a book by its
// headwords alone and decodes a record from its own text when a row needs
// it; the word pool decodes whole books into records of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/wordRecord.h"

namespace app {

// A text followed by the spare bytes that the JSON parser reads ahead into.
class PaddedText {
public:
    explicit PaddedText(std::string_view text);

    // The whole file at `path` or of the open file `fd`; absent when it
    // cannot be read.
    static std::optional<PaddedText> readFile(const std::string& path);
    static std::optional<PaddedText> readFile(int fd);
    // `size` bytes from `offset` of the open file `fd`; absent when fewer
    // are there.
    static std::optional<PaddedText> readAt(int fd, uint64_t offset, size_t size);

    std::string_view text() const { return {bytes_.get(), size_}; }
    size_t capacity() const { return capacity_; }

private:
    explicit PaddedText(size_t size);
    // The text, then the padding. Not a std::string: a book's bytes are
    // read straight into it, not first set to zero.
    std::unique_ptr<char[]> bytes_;
    size_t size_ = 0, capacity_ = 0;
};

// One record of a book's text: its "A", and where its JSON object lies.
struct RecordSpan {
    std::string A;
    uint64_t offset = 0;
    uint32_t size = 0;
};

// The records of a book's text in book order, reading nothing but their "A";
// absent when the text is no JSON array.
std::optional<std::vector<RecordSpan>> recordSpans(const PaddedText& book);

// The records of a book's text in book order, each a new record; absent when
// the text is no JSON array.
std::optional<WordList> decodeRecords(const PaddedText& book);

// The record that one record's text (a span of recordSpans) decodes to;
// null when that text is not a record of a book.
WordPtr decodeRecord(const PaddedText& record);

}  // namespace app
