/*
 * Routes a query by its first byte to one of two searches, an empty one to neither, and prepares
 * what comparing and highlighting headwords need.
 */
#include "core/prefixSearch.h"

#include <algorithm>

namespace app {

namespace {

constexpr unsigned char kFirstNonAsciiByte = 180;

}  // namespace

std::string searchText(std::string_view query) {
    std::string text(query);
    std::replace(text.begin(), text.end(), '%', ' ');
    return text;
}

bool takesPrefixSearch(std::string_view query) {
    // Without the cast, a signed char would make bytes from 128 up negative and let them pass.
    return !query.empty() && static_cast<unsigned char>(query[0]) < kFirstNonAsciiByte;
}

bool takesMeaningSearch(std::string_view query) {
    return !query.empty() && !takesPrefixSearch(query);
}

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

size_t redBytes(std::string_view headword, size_t queryBytes) {
    // With a three-byte first character and queryBytes 2, the cut moves back from 2 to 0.
    size_t n = std::min(queryBytes, headword.size());
    // A UTF-8 continuation byte (10xxxxxx) at the cut belongs to the
    // character before it.
    while (n > 0 && n < headword.size() && (static_cast<unsigned char>(headword[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

}  // namespace app
