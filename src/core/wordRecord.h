// A word of a word book, as decoded from data/<title>.json. Screens share the
// records themselves (the unit list, the word list, the word card and the
// quizzes hold the same objects); the lists they hand on are new lists of the
// same records.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace app {

// A record's "Unit": a number or a text, and a number never equals a text.
// Absent when the file gives neither; records without one form runs of their
// own like any other value.
using UnitValue = std::variant<std::monostate, double, std::string>;

// "5" for the number 5, the text as it is, "" when absent.
std::string unitText(const UnitValue& unit);

struct WordRecord {
    // The book file's fields. A text the file leaves out (or gives as no
    // text) is empty; a "No" that is no number is 0.
    UnitValue Unit;
    std::string title0;  // the unit's title, read from its first record
    std::string title;   // the unit's subtitle, read from its first record
    double No = 0;
    // The word exactly as the book spells it: the key of every per-word map.
    std::string A;
    std::string B;                  // phonetics
    std::string C;                  // the meaning
    std::string CCC;                // the meaning the card shows instead of "C" when given
    std::string M;                  // an extra note on the word, shown by the combined list
    std::array<std::string, 6> s;   // "s1" to "s6": examples in sentence markup
    std::array<std::string, 6> ss;  // "ss1" to "ss6": their translations

    // Set by the screens at run time; never read from or written to a file.
    int memory = 4;  // the familiarity level 1 to 3, 4 when not rated
    int save = 0;    // 1 when bookmarked
    int Num = 0;     // the position (from 1) in the list handed to the quizzes
};

using WordPtr = std::shared_ptr<WordRecord>;
using WordList = std::vector<WordPtr>;

}  // namespace app
