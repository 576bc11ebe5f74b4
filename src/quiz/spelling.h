// The spelling quiz's rules: the typed form of a word, the pre-filled first
// letter, the hint of how many letters are missing, the judgement, and what
// the return key does in each state of a word.
#pragma once

#include <optional>
#include <string>

#include "engine/color.h"

namespace app::quiz {

// The word as a student types it: every "’" (right single quotation mark)
// made a plain "'". A copy: the record keeps the book's "A", the key of the
// word maps.
std::string typedForm(const std::string& word);

// The first character of the text, whole even when it takes several bytes
// of UTF-8; "" for "". A byte that starts no valid character comes alone.
std::string firstCharacter(const std::string& text);

// How many bytes of the typed form the field still lacks (negative when it
// holds more), and the hint that shows it: "(4)", red until it reads (0),
// then green.
int missingLength(const std::string& typed, const std::string& field);
std::string hintText(int missing);
engine::Color hintColor(int missing);

// The field's text is right when it equals the typed form with the letters
// A to Z in either case; nothing else is forgiven (a trailing space is
// wrong).
bool isRightSpelling(const std::string& typed, const std::string& field);

// The return key. `isRight` is the judgement of the word on show: absent
// until judged.
enum class Submit { Nothing, Judge, NextWord };
Submit onSubmit(const std::string& field, std::optional<bool> isRight, bool lastWord,
                const std::string& typed);

// The letter hint of the variant with the bulb: the first character, then
// " _" for every further character; "" with the hint off ("tipMode" not 1).
std::string letterHint(const std::string& typed, bool tipOn);

}  // namespace app::quiz
