// The texts of a row of the online dictionary's search of the meanings: the
// headword in red, its phonetics beside it, the meaning under them.
#pragma once

#include <string>

namespace app {

// The phonetics "B" in square brackets; nothing when "B" is empty or ".",
// the mark of a record without phonetics.
std::string meaningRowPhonetics(const std::string& phonetics);

// The meaning "C" with every "*" (the books' mark of a word in red) removed.
std::string meaningRowMeaning(const std::string& meaning);

}  // namespace app
