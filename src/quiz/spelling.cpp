/*
 * Judges what a student types against a word and builds the hints for it. Parameters named `typed`
 * expect the result of typedForm, because a curly apostrophe takes three bytes and would not match
 * a plain one. characterLength keeps multi-byte characters whole for firstCharacter and
 * letterHint, whereas missingLength counts bytes. onSubmit only names the next action; the caller
 * carries it out.
 */
#include "quiz/spelling.h"

#include <algorithm>

namespace app::quiz {

namespace {

const std::string kCurlyApostrophe = "\xE2\x80\x99";  // ’

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Bytes of the character that starts at `at`: 1 for a byte that starts no
// well-formed sequence.
size_t characterLength(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms, which UTF-8
    // forbids.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    // Keeps the loop below inside the text when a sequence is cut off at its end. The result is at
    // least 1, so letterHint's loop moves on.
    if (at + length > text.size()) return 1;
    for (size_t i = 1; i < length; ++i)
        if (!isContinuation(static_cast<unsigned char>(text[at + i]))) return 1;
    return length;
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string typedForm(const std::string& word) {
    std::string out;
    out.reserve(word.size());
    for (size_t at = 0; at < word.size();) {
        if (word.compare(at, kCurlyApostrophe.size(), kCurlyApostrophe) == 0) {
            out += '\'';
            at += kCurlyApostrophe.size();
        } else {
            out += word[at++];
        }
    }
    return out;
}

std::string firstCharacter(const std::string& text) {
    return text.empty() ? "" : text.substr(0, characterLength(text, 0));
}

int missingLength(const std::string& typed, const std::string& field) {
    // Cast before subtracting, as unsigned sizes would wrap: 3 typed bytes against 5 in the field
    // give -2.
    return static_cast<int>(typed.size()) - static_cast<int>(field.size());
}

std::string hintText(int missing) {
    return "(" + std::to_string(missing) + ")";
}

engine::Color hintColor(int missing) {
    return missing == 0 ? engine::Color{0.4502, 0.6588, 0.4255, 1}
                        : engine::Color{1, 0.43, 0.43, 1};
}

bool isRightSpelling(const std::string& typed, const std::string& field) {
    // Given both ends, std::equal is false for different lengths, so an extra or missing byte is
    // wrong.
    return std::equal(typed.begin(), typed.end(), field.begin(), field.end(),
                      [](char a, char b) { return lowerAscii(a) == lowerAscii(b); });
}

Submit onSubmit(const std::string& field, std::optional<bool> isRight, bool lastWord,
                const std::string& typed) {
    if (field.empty()) return Submit::Nothing;
    // Compared exactly, unlike the judgement: after a mistake "apple" does not move on from
    // "Apple".
    if (!isRight) return Submit::Judge;
    // After a mistake, the word typed again exactly as it is spelt moves on.
    if (!*isRight && !lastWord && field == typed) return Submit::NextWord;
    return Submit::Nothing;
}

std::string letterHint(const std::string& typed, bool tipOn) {
    if (!tipOn || typed.empty()) return "";
    std::string hint;
    for (size_t at = 0; at < typed.size();) {
        const size_t length = characterLength(typed, at);
        // "cat" gives "c _ _".
        hint += at == 0 ? typed.substr(0, length) : " _";
        at += length;
    }
    return hint;
}

}  // namespace app::quiz
