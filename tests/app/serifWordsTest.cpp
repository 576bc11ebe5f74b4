// Sentences as serif words: the cutting, the styling, the lines and what a tap looks up.
#include <gtest/gtest.h>

#include "lib/serifWords.h"

namespace {

using namespace app::serifWords;

// Holds the parts of a piece that the tables compare, in the order text, red, italic, line feed.
// The defaulted comparison lets whole vectors be checked at once.
struct Shown {
    std::string text;
    bool red, italic, lineFeed;
    bool operator==(const Shown&) const = default;
};

std::vector<Shown> shown(const std::string& text) {
    std::vector<Shown> out;
    for (const Piece& p : pieces(text)) out.push_back({p.text, p.red, p.italic, p.lineFeed});
    return out;
}

TEST(SerifWords, PiecesAreCutAfterSpacesAndStyled) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<Shown> pieces;
    };
    // A parenthesis starts a new piece even without a space before it. A star removes the comma
    // from "big" but "cat." keeps its stop. From "Vol." onward the pieces are italic and stars no
    // longer colour. A line feed becomes a piece of its own, with empty text, only when spaces set
    // it apart.
    const Case cases[] = {
        {"blank and bracket",
         "Go _(now)",
         {{"Go ", false, false, false},
          {"_____ ", false, false, false},
          {"(now) ", false, false, false}}},
        {"starred word loses its stops and commas",
         "A *big,* cat.",
         {{"A ", false, false, false},
          {"big ", true, false, false},
          {"cat. ", false, false, false}}},
        {"full-width semicolon",
         "tired；still",
         {{"tired; ", false, false, false}, {"still ", false, false, false}}},
        {"line feeds alone",
         "A: hi \n B: yo \n",
         {{"A: ", false, false, false},
          {"hi ", false, false, false},
          {"", false, false, true},
          {"B: ", false, false, false},
          {"yo ", false, false, false},
          {"", false, false, true}}},
        {"Vol. turns the rest italic and stars are only removed",
         "See Vol. 2 *of* it, *now*",
         {{"See ", false, false, false},
          {"Vol. ", false, true, false},
          {"2 ", false, true, false},
          {"of ", false, true, false},
          {"it, ", false, true, false},
          {"now ", false, true, false}}},
        {"a line feed inside a piece stays in it",
         "key?\nB: ok",
         {{"key?\nB: ", false, false, false}, {"ok ", false, false, false}}},
    };
    for (const Case& c : cases) EXPECT_EQ(shown(c.text), c.pieces) << c.name;
}

// Pieces without text are enough here, since place is handed the widths separately. The indices in
// lineFeeds must be below n.
std::vector<Piece> words(size_t n, std::vector<size_t> lineFeeds = {}) {
    std::vector<Piece> pieces(n);
    for (size_t k : lineFeeds) pieces[k].lineFeed = true;
    return pieces;
}

TEST(SerifWords, FullLinesAreJustifiedAndTheLastIsNot) {
    // left 10, width 100: a piece may end at 115 at most.
    const auto places = place(words(5), {40, 40, 30, 20, 20}, 10, 50, 100, 20);
    ASSERT_EQ(places.size(), 5u);
    // Line 1: 40 + 40 from 8 (ends 88), the 30 would end at 118.
    EXPECT_DOUBLE_EQ(places[0].x, 8);
    // The second piece moves from 48 to 68 and so ends at 108, which is the line's start of 8 plus
    // the width of 100.
    EXPECT_DOUBLE_EQ(places[1].x, 8 + 40 + 20) << "100 - 80 spread over one gap";
    EXPECT_DOUBLE_EQ(places[1].y, 50);
    EXPECT_DOUBLE_EQ(places[2].x, 8);
    EXPECT_DOUBLE_EQ(places[2].y, 70);
    // The 30 wide piece starts the line at 8, so the next one follows directly at 38 and the last
    // at 58.
    EXPECT_DOUBLE_EQ(places[3].x, 38) << "the last line keeps its natural spacing";
    EXPECT_DOUBLE_EQ(places[4].x, 58);
}

TEST(SerifWords, ALineFeedStartsAnUnjustifiedLineFurtherLeft) {
    // The feed at index 1 has no width and already belongs to the new line. That line starts at 10
    // - 7 = 3, so the piece after the feed also sits at 3 and the next at 33.
    const auto places = place(words(4, {1}), {30, 0, 30, 30}, 10, 50, 100, 20);
    EXPECT_DOUBLE_EQ(places[0].x, 8);
    EXPECT_DOUBLE_EQ(places[1].x, 3);
    EXPECT_DOUBLE_EQ(places[1].y, 70);
    EXPECT_DOUBLE_EQ(places[2].x, 3);
    EXPECT_DOUBLE_EQ(places[3].x, 33);
    EXPECT_DOUBLE_EQ(places[3].y, 70);
}

TEST(SerifWords, APieceTooLongForAnyLineTakesALineOfItsOwn) {
    // 200 exceeds any line, yet no break comes before the first piece; the break comes after it
    // and sends the second one down to 70.
    const auto places = place(words(3), {200, 20, 20}, 10, 50, 100, 20);
    EXPECT_DOUBLE_EQ(places[0].y, 50) << "the first line is not left empty";
    EXPECT_DOUBLE_EQ(places[1].y, 70);
    EXPECT_DOUBLE_EQ(places[1].x, 8);
}

// A line feed piece has no text to show, so a visible marker stands in for it.
std::vector<std::string> labels(const std::vector<Piece>& cut) {
    std::vector<std::string> out;
    for (const auto& p : cut) out.push_back(p.lineFeed ? "<br>" : p.text);
    return out;
}

TEST(SerifWords, PiecesKeepTheirSpaceAndParenthesesBeginOne) {
    using V = std::vector<std::string>;
    // A bracket that follows a space leaves a lone blank piece before it, where "_(now)" in the
    // earlier table gives none.
    EXPECT_EQ(labels(pieces("Silence is gold (old saying)")),
              (V{"Silence ", "is ", "gold ", " ", "(old ", "saying) "}));
    EXPECT_EQ(labels(pieces("Speech is silver；silence _.")),
              (V{"Speech ", "is ", "silver; ", "silence ", "_____. "}));
    EXPECT_EQ(labels(pieces("rise, \n makes")), (V{"rise, ", "<br>", "makes "}));
}

TEST(SerifWords, StarsMakeRedWithoutStopsUntilTheSourceInItalics) {
    // "makes," and "waste." are starred before the source begins, so they turn red and lose their
    // punctuation. "(Almanack," still comes before "Vol." and stays upright. The starred "7.)"
    // comes after it, so it keeps its stop and isn't red.
    auto cut = pieces("Haste *makes, *waste. Wise. (Almanack, Vol. *7.) *end");
    struct Look {
        std::string label;
        bool red, italic;
    };
    std::vector<Look> expected = {
        {"Haste ", false, false}, {"makes ", true, false}, {"waste ", true, false},
        {"Wise. ", false, false}, {" ", false, false},     {"(Almanack, ", false, false},
        {"Vol. ", false, true},   {"7.) ", false, true},   {"end ", false, true},
    };
    // Stops here on a different count, because the loop indexes both lists by the same position.
    ASSERT_EQ(cut.size(), expected.size());
    for (size_t i = 0; i < cut.size(); ++i) {
        SCOPED_TRACE(expected[i].label);
        EXPECT_EQ(cut[i].text, expected[i].label);
        EXPECT_EQ(cut[i].red, expected[i].red);
        EXPECT_EQ(cut[i].italic, expected[i].italic);
    }
}

TEST(SerifWords, YearsBlanksAndParenthesesAreNotLookedUp) {
    struct Case {
        const char* word;
        bool opens;
    } cases[] = {
        {"gold", true},    {"silver;", true}, {"(old", false},        {"1735年)", false},
        {"_____.", false}, {"", false},       {"(107年學測)", false}, {"fox", true},
        {"dogs.", true},   {"it,", true},     {"(now)", false},
    };
    for (const Case& c : cases) EXPECT_EQ(opensDictionary(c.word), c.opens) << c.word;
}

}  // namespace
