/*
 * Tests text laid out as one Text object per character, and the UTF-8 functions for counting and
 * cutting by whole characters. The fixture's lay() calls label2 with a fixed start of x 20, y 100,
 * and the tests check font, position and line of the objects returned. Malformed input is run
 * through the text functions and through the layout as well.
 */
#include <gtest/gtest.h>

#include "lib/label.h"
#include "support/harness.h"

using testing_support::Harness;

namespace {

struct Label : ::testing::Test {
    std::vector<std::shared_ptr<engine::Text>> lay(const std::string& text, double width = 200,
                                                   bool centre = false) {
        return app::label2(*h.app, text, 20, 100, width, centre);
    }
    static std::string joined(const std::vector<std::shared_ptr<engine::Text>>& chars) {
        std::string out;
        for (const auto& c : chars) out += c->text();
        return out;
    }
    Harness h;
};

TEST_F(Label, StarsSwitchBoldAndTakeNoRoom) {
    auto chars = lay("成*功*地");
    ASSERT_EQ(joined(chars), "成功地");
    EXPECT_EQ(chars[0]->font(), engine::Font::system());
    EXPECT_EQ(chars[0]->alpha, 0.7);
    EXPECT_EQ(chars[1]->font(), engine::Font::systemBold());
    EXPECT_EQ(chars[1]->alpha, 1);
    EXPECT_EQ(chars[2]->alpha, 0.7);
    for (const auto& c : chars) {
        EXPECT_FALSE(c->parent());
        EXPECT_EQ(c->fill, (engine::Color{0, 0, 0, 1}));
        EXPECT_EQ(c->y, 100);
    }
    // Each follows the one before it, overlapping it by a unit.
    EXPECT_DOUBLE_EQ(chars[0]->x - chars[0]->width() / 2, 16);
    // x is a centre, so half of each width is added and one unit taken off. With widths 14 and 10
    // the first centre is 16 + 7 = 23 and the second 23 + 7 + 5 - 1 = 34, whose left edge, 29,
    // lies one unit inside the first's right edge, 30.
    EXPECT_DOUBLE_EQ(chars[1]->x, chars[0]->x + chars[0]->width() / 2 + chars[1]->width() / 2 - 1);
    // An odd number of stars leaves bold on to the end.
    auto odd = lay("a*bc");
    EXPECT_EQ(odd[2]->font(), engine::Font::systemBold());
    EXPECT_TRUE(lay("").empty());
    EXPECT_TRUE(lay("***").empty());
}

TEST_F(Label, LinesBreakBetweenAnyTwoCharactersAndCentreOnTheirMiddle) {
    auto chars = lay("abcdefghijklmnopqrstuvwxyz", 40);
    double lastY = 100;
    for (const auto& c : chars) {
        // The left edge is 16, so a width of 40 puts the limit at 56; the small extra absorbs
        // rounding.
        EXPECT_LE(c->x + c->width() / 2, 16 + 40 + 1e-9);
        EXPECT_GE(c->y, lastY);
        lastY = c->y;
    }
    // Lines are 20 apart: a last y of 140 means (140 - 100) / 20 + 1 = 3 lines.
    const double lines = (lastY - 100) / 20 + 1;
    EXPECT_GE(lines, 3);
    auto centred = lay("abcdefghijklmnopqrstuvwxyz", 40, true);
    // Centring moves every character up by half the distance between first and last line, 20 for
    // three lines, and must not change where the lines break.
    for (size_t i = 0; i < chars.size(); ++i)
        EXPECT_DOUBLE_EQ(centred[i]->y, chars[i]->y - (lastY - 100) / 2);
}

TEST_F(Label, TextFunctionsCountWholeCharacters) {
    const std::string mixed = "aé中";  // one, two and three bytes
    EXPECT_EQ(app::utfstrlen(mixed), 3u);
    // Positions count from 1 and the third argument is a number of characters, so (2, 2) takes the
    // second and third. A start of 0 acts like 1, a count beyond the end is cut short, and a start
    // beyond the end gives an empty text.
    EXPECT_EQ(app::subUTF8String(mixed, 2, 2), "é中");
    EXPECT_EQ(app::subUTF8String(mixed, 0, 1), "a");
    EXPECT_EQ(app::subUTF8String(mixed, 3, 9), "中");
    EXPECT_EQ(app::subUTF8String(mixed, 4, 1), "");
    EXPECT_EQ(app::subUTF8String("😀x", 1, 1), "😀");
    EXPECT_EQ(app::utfstrlen(""), 0u);
}

TEST_F(Label, AMalformedTextNeverReadsPastItsEnd) {
    // A lone continuation byte, then a three-byte lead with one byte after
    // it at the very end.
    const std::string cut = "a\x80\xE4\xB8";
    // The pieces are "a", the lone \x80, and the cut-off \xE4\xB8, which counts as one character
    // although its lead byte announces three.
    EXPECT_EQ(app::utfstrlen(cut), 3u);
    EXPECT_EQ(app::subUTF8String(cut, 2, 1), "\x80");
    EXPECT_EQ(app::subUTF8String(cut, 3, 5), "\xE4\xB8");
    // \xFC is the last byte, so whatever length it might announce, the piece must end with the
    // text.
    EXPECT_EQ(app::subUTF8String("b\xFC", 1, 5), "b\xFC");
    EXPECT_EQ(app::utf8Characters("x\xF0\x9F"), (std::vector<std::string>{"x", "\xF0\x9F"}));
    EXPECT_EQ(lay(cut).size(), 3u);
}

}  // namespace
