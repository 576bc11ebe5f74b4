/*
 * Prepares a record's phonetics and meaning for display, as new strings that leave the record's
 * own text unchanged.
 */
#include "lookup/meaningRow.h"

#include <algorithm>

namespace app {

std::string meaningRowPhonetics(const std::string& phonetics) {
    if (phonetics.empty() || phonetics == ".") return "";
    return "[" + phonetics + "]";
}

std::string meaningRowMeaning(const std::string& meaning) {
    std::string text = meaning;
    std::erase(text, '*');
    return text;
}

}  // namespace app
