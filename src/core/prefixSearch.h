// The prefix search that the lookup screens and the dictionary panel share:
// how a typed query becomes the text that headwords are compared with, and
// the comparison itself.
#pragma once

#include <string>
#include <string_view>

namespace app {

// The query as headwords are compared with it: every "%" becomes a space.
// An apostrophe stays as typed, so "can'" finds "can't".
std::string searchText(std::string_view query);

// Whether a query takes the prefix search: it is not empty and its first
// byte is below 180, so it begins with an ASCII character.
bool takesPrefixSearch(std::string_view query);

// Whether a query takes the search of the meanings instead: its first byte
// is 180 or more (it begins with a Chinese or any other non-ASCII character).
bool takesMeaningSearch(std::string_view query);

// The text with the ASCII letters A to Z lower-cased and every other byte as
// it is: the comparison key of a headword.
std::string lowerAscii(std::string_view text);

// How many bytes of a headword a row shows in red for a query of
// `queryBytes` bytes: that many, less any part of a character they would cut.
size_t redBytes(std::string_view headword, size_t queryBytes);

}  // namespace app
