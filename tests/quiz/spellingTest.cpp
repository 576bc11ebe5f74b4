// The spelling quiz's rules: typed form, pre-fill, hint, judgement and the
// return key.
#include <gtest/gtest.h>

#include "quiz/spelling.h"

namespace quiz_test {
namespace {

using app::quiz::Submit;

// Only the right single quote is replaced, at every place it occurs. The left one stays, so
// "‘quote’" changes at its end alone, and accented letters are kept.
TEST(Spelling, TheTypedFormHasPlainApostrophes) {
    struct Case {
        const char* word;
        const char* typed;
    };
    for (Case c : {Case{"don’t", "don't"},
                   {"rock’n’roll", "rock'n'roll"},
                   {"’", "'"},
                   {"o'clock", "o'clock"},
                   {"café", "café"},
                   {"‘quote’", "‘quote'"},
                   {"", ""}}) {
        EXPECT_EQ(app::quiz::typedForm(c.word), c.typed) << c.word;
    }
}

// The pre-fill is a whole character, never the first byte of one.
TEST(Spelling, TheFirstCharacterIsWhole) {
    struct Case {
        std::string text, first;
    };
    // The last three rows are broken UTF-8, where one byte comes back and nothing is read past the
    // end. "\xE4\xB8" announces three bytes but has two, "\x80" cannot begin a character, and
    // "\xC3" is not followed by a continuation byte, so the "z" must not be swallowed with it.
    for (const Case& c : {Case{"apple", "a"},
                          {"éclair", "é"},
                          {"中文", "中"},
                          {"😀x", "😀"},
                          {"'tis", "'"},
                          {"", ""},
                          {"\xE4\xB8", "\xE4"},
                          {"\x80z", "\x80"},
                          {"\xC3z", "\xC3"}}) {
        EXPECT_EQ(app::quiz::firstCharacter(c.text), c.first) << c.text;
    }
}

// A five-letter word pre-filled with its first letter: (4) in red, (0) in
// green once typed, (-1) in red with one letter too many. The hint counts
// bytes.
TEST(Spelling, TheHintCountsWhatIsMissing) {
    // The colours are compared exactly, so these numbers must match the ones `hintColor` returns
    // to the last digit.
    const engine::Color red{1, 0.43, 0.43, 1}, green{0.4502, 0.6588, 0.4255, 1};
    struct Case {
        const char* typed;
        const char* field;
        const char* hint;
        engine::Color colour;
    };
    // The number is the word's length minus the field's, and it may go below zero: "apples"
    // against "apple" is 5 - 6 = -1. Only 0 is green. "café" takes five bytes, so after "c" the
    // hint says 4 although three letters are left.
    for (Case c : {Case{"apple", "a", "(4)", red},
                   {"apple", "apple", "(0)", green},
                   {"apple", "apples", "(-1)", red},
                   {"apple", "", "(5)", red},
                   {"café", "c", "(4)", red}}) {
        const int missing = app::quiz::missingLength(c.typed, c.field);
        EXPECT_EQ(app::quiz::hintText(missing), c.hint) << c.field;
        EXPECT_EQ(app::quiz::hintColor(missing), c.colour) << c.field;
    }
}

TEST(Spelling, OnlyTheCaseOfTheLettersAToZIsForgiven) {
    struct Case {
        const char* typed;
        const char* field;
        bool right;
    };
    // The field is compared as it stands, with no trimming, so a blank before or after the word
    // makes it wrong. Letters outside A to Z must match exactly: "CAFé" passes, "CAFÉ" does not.
    for (Case c : {Case{"apple", "apple", true},
                   {"apple", "APPLE", true},
                   {"Paris", "paris", true},
                   {"don't", "DON'T", true},
                   {"apple", "apple ", false},
                   {"apple", " apple", false},
                   {"apple", "appl", false},
                   {"café", "CAFÉ", false},
                   {"café", "CAFé", true},
                   {"ice cream", "Ice Cream", true}}) {
        EXPECT_EQ(app::quiz::isRightSpelling(c.typed, c.field), c.right)
            << c.typed << " / " << c.field;
    }
}

TEST(Spelling, TheReturnKeyByTheStateOfTheWord) {
    // The empty optional means not judged yet and must stay apart from `false`: the first leads to
    // judging, the second to the retyping step.
    const std::optional<bool> unjudged, right = true, wrong = false;
    struct Case {
        const char* what;
        const char* field;
        std::optional<bool> isRight;
        bool last;
        Submit result;
    };
    // Before judgement any text that is not empty is judged, on the last word too. After a mistake
    // the key moves on only if the word is retyped exactly. "Apple" for "apple" does nothing here,
    // though `isRightSpelling` would accept it. On the last word even an exact retyping does
    // nothing, and neither does the key after a right answer.
    for (const Case& c : {
             Case{"empty field", "", unjudged, false, Submit::Nothing},
             Case{"not judged yet", "aple", unjudged, false, Submit::Judge},
             Case{"last, not judged yet", "apple", unjudged, true, Submit::Judge},
             Case{"retyped after a mistake", "apple", wrong, false, Submit::NextWord},
             Case{"retyped in other capitals", "Apple", wrong, false, Submit::Nothing},
             Case{"retyped on the last word", "apple", wrong, true, Submit::Nothing},
             Case{"wrong again", "appel", wrong, false, Submit::Nothing},
             Case{"right, waiting", "apple", right, false, Submit::Nothing},
             Case{"empty after a mistake", "", wrong, false, Submit::Nothing},
         }) {
        EXPECT_EQ(app::quiz::onSubmit(c.field, c.isRight, c.last, "apple"), c.result) << c.what;
    }
}

// This hint counts characters, unlike the missing-length hint, which counts bytes: "中文" is six
// bytes long but gets a single mark after its first character. A space inside the word is marked
// like a letter, so "é t" shows two marks.
TEST(Spelling, TheLetterHintMarksEveryFurtherCharacter) {
    EXPECT_EQ(app::quiz::letterHint("apple", true), "a _ _ _ _");
    EXPECT_EQ(app::quiz::letterHint("é t", true), "é _ _");
    EXPECT_EQ(app::quiz::letterHint("中文", true), "中 _");
    // With the flag off the text is empty whatever the word; an empty word gives an empty text
    // even with the flag on.
    EXPECT_EQ(app::quiz::letterHint("apple", false), "");
    EXPECT_EQ(app::quiz::letterHint("", true), "");
}

}  // namespace
}  // namespace quiz_test
