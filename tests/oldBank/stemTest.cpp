// The old-bank quiz's stem words: the cutting, the styling and the lines.
#include <gtest/gtest.h>

#include "exams/oldBankStem.h"

namespace {

using namespace app::exams::oldBank;

// The fields of a StemPiece that these tests check, in a plain struct. The defaulted operator==
// compares member by member, which lets EXPECT_EQ compare whole vectors.
struct Shown {
    std::string text;
    bool red, italic, lineFeed;
    bool operator==(const Shown&) const = default;
};

// Flattens the pieces in order, so one comparison covers the cutting, the styling and the line
// feeds together.
std::vector<Shown> shown(const std::string& text) {
    std::vector<Shown> out;
    for (const StemPiece& p : stemPieces(text))
        out.push_back({p.text, p.red, p.italic, p.lineFeed});
    return out;
}

TEST(OldBankStem, PiecesAreCutAfterSpacesAndStyled) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<Shown> pieces;
    };
    // Each piece ends in one space even when the text does not: "cat." gives "cat. ". A full-width
    // semicolon becomes "; " and cuts there, so "tired；still" is two pieces. A starred "big,"
    // turns red and loses its comma, but after "Vol." the stars are only dropped: "it," keeps its
    // comma and "now" is italic, not red.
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

// Makes n pieces with no text, as the widths are passed to placePieces separately. Each index in
// lineFeeds must be below n.
std::vector<StemPiece> words(size_t n, std::vector<size_t> lineFeeds = {}) {
    std::vector<StemPiece> pieces(n);
    for (size_t k : lineFeeds) pieces[k].lineFeed = true;
    return pieces;
}

TEST(OldBankStem, FullLinesAreJustifiedAndTheLastIsNot) {
    // left 10, width 100: a piece may end at 115 at most.
    const auto places = placePieces(words(5), {40, 40, 30, 20, 20}, 10, 50, 100, 20);
    ASSERT_EQ(places.size(), 5u);
    // Line 1: 40 + 40 from 8 (ends 88), the 30 would end at 118.
    EXPECT_DOUBLE_EQ(places[0].x, 8);
    EXPECT_DOUBLE_EQ(places[1].x, 8 + 40 + 20) << "100 - 80 spread over one gap";
    EXPECT_DOUBLE_EQ(places[1].y, 50);
    // The line ended by the 30 starts again at 8. Its pieces of 30, 20 and 20 end at 38, 58 and
    // 78, well short of the limit, and are not stretched.
    EXPECT_DOUBLE_EQ(places[2].x, 8);
    EXPECT_DOUBLE_EQ(places[2].y, 70);
    EXPECT_DOUBLE_EQ(places[3].x, 38) << "the last line keeps its natural spacing";
    EXPECT_DOUBLE_EQ(places[4].x, 58);
}

TEST(OldBankStem, ALineFeedStartsAnUnjustifiedLineFurtherLeft) {
    // Piece 1 is the line feed, with width 0. It is itself placed on the new line, at 3 instead of
    // 8, and the next piece starts at the same 3 because nothing has been used up.
    const auto places = placePieces(words(4, {1}), {30, 0, 30, 30}, 10, 50, 100, 20);
    EXPECT_DOUBLE_EQ(places[0].x, 8);
    EXPECT_DOUBLE_EQ(places[1].x, 3);
    EXPECT_DOUBLE_EQ(places[1].y, 70);
    EXPECT_DOUBLE_EQ(places[2].x, 3);
    EXPECT_DOUBLE_EQ(places[3].x, 33);
    EXPECT_DOUBLE_EQ(places[3].y, 70);
}

TEST(OldBankStem, APieceTooLongForAnyLineTakesALineOfItsOwn) {
    // 8 + 200 is far past 115, but the line is still empty, so the piece stays there and the next
    // one moves down to 70.
    const auto places = placePieces(words(3), {200, 20, 20}, 10, 50, 100, 20);
    EXPECT_DOUBLE_EQ(places[0].y, 50) << "the first line is not left empty";
    EXPECT_DOUBLE_EQ(places[1].y, 70);
    EXPECT_DOUBLE_EQ(places[1].x, 8);
}

TEST(OldBankStem, TheYearSuffixAndTheBlankOpenNoDictionary) {
    // A trailing stop or comma does not keep a word from opening the dictionary.
    for (const char* word : {"(107年學測)", "_____", "(now)"}) EXPECT_FALSE(opensDictionary(word));
    for (const char* word : {"fox", "dogs.", "it,"}) EXPECT_TRUE(opensDictionary(word));
}

}  // namespace
