// How both readers of word books (wordBook for the unit list, bookRecords for
// the lookup and the word pool) read the parts of a book text that decide
// what a record is, so that they always agree.
#pragma once

#include <simdjson.h>

#include <optional>
#include <string_view>

namespace app {

// Editors on some systems start a UTF-8 file with a byte-order mark; a book
// is read from after it.
inline size_t byteOrderMarkLength(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    return text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
}

// The key of a field. Most keys are read where they stand in the file; one
// written with escapes ("\u0041" for "A") is unescaped, so that it names the
// same field. Absent when the escapes are broken.
inline std::optional<std::string_view> bookKey(simdjson::ondemand::field& field) {
    const char* start = field.key().raw();
    const char* end = start;
    // A raw key ends at its first quote that no backslash escapes; stopping
    // at an escaped one still leaves the backslash in what is seen.
    while (*end != '"') ++end;
    std::string_view raw(start, static_cast<size_t>(end - start));
    if (raw.find('\\') == std::string_view::npos) return raw;
    std::string_view unescaped;
    if (field.unescaped_key().get(unescaped)) return std::nullopt;
    return unescaped;
}

}  // namespace app
