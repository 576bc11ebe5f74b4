/*
 * Tests the rules behind the quote screens without any screen: which numbers name a quote, how one
 * is picked, how the list is decoded and spoken, and how the favourites are changed and read.
 * Quote numbers start at 1 and are checked against the size of the list, so damaged or outdated
 * numbers are turned away there. Favourites stay raw JSON: entries that name no quote are skipped
 * on reading but kept on a toggle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "lookup/mottoFavourites.h"
#include "lookup/quotes.h"

using json = nlohmann::json;

namespace {

TEST(QuoteNumbers, OnlyWholeNumbersOfTheListNameAQuote) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Both ends of the range are tried: with 5 quotes, 1 and 5 pass while 0 and 6 do not. NaN,
    // infinity and 1e300 have no int value, so they have to be refused before a conversion.
    struct Case {
        std::optional<double> number;
        size_t count;
        std::optional<int> expected;
    } cases[] = {
        {std::nullopt, 5, std::nullopt},
        {0, 5, std::nullopt},
        {1, 5, 1},
        {5, 5, 5},
        {6, 5, std::nullopt},
        {-1, 5, std::nullopt},
        {2.5, 5, std::nullopt},
        {nan, 5, std::nullopt},
        {inf, 5, std::nullopt},
        {1, 0, std::nullopt},
        {1e300, 5, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number ? std::to_string(*c.number) : "none");
        EXPECT_EQ(app::quoteNumber(c.number, c.count), c.expected);
    }
}

TEST(QuoteNumbers, TheBuildTakesTheTappedRowThenTheLastShownThenADraw) {
    struct Case {
        std::optional<double> selected, shownLast;
        std::optional<int> expected;  // none: a draw
    } cases[] = {
        {3, 4, 3},
        {std::nullopt, 4, 4},
        {99, 4, 4},  // a row of another list's number
        {std::nullopt, 0, std::nullopt},
        {-2, 4.5, std::nullopt},
    };
    for (const Case& c : cases) {
        // Two generators with one seed: where a draw is expected, the choice must equal the first
        // draw of the untouched twin.
        std::mt19937 random(7), same(7);
        auto chosen = app::chooseQuote(c.selected, c.shownLast, 10, random);
        EXPECT_EQ(chosen, c.expected ? c.expected : app::drawQuote(10, same));
    }
    std::mt19937 random(1);
    EXPECT_EQ(app::chooseQuote(1, 1, 0, random), std::nullopt) << "an empty list draws nothing";
}

TEST(QuoteNumbers, DrawsCoverTheWholeListAndStayInIt) {
    // The fixed seed makes the run repeatable. With 2000 draws from 7 numbers, missing one by
    // chance is practically impossible.
    std::mt19937 random(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        auto n = app::drawQuote(7, random);
        ASSERT_TRUE(n);
        ASSERT_GE(*n, 1);
        ASSERT_LE(*n, 7);
        seen.insert(*n);
    }
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(app::drawQuote(0, random), std::nullopt);
}

TEST(QuoteList, DecodesInOrderAndKeepsEveryPlace) {
    // A field that is missing or is not text reads as an empty string, and the bare 7 still takes
    // a place, so "four" remains quote 4.
    auto quotes = app::decodeQuotes(R"([{"A": "one", "B": "一"}, 7, {"A": 3, "B": "三"},
                                        {"A": "four"}])");
    ASSERT_EQ(quotes.size(), 4u) << "an element that is no quote keeps the numbers after it";
    EXPECT_EQ(quotes[0].A, "one");
    EXPECT_EQ(quotes[0].B, "一");
    EXPECT_EQ(quotes[1].A, "");
    EXPECT_EQ(quotes[2].A, "");
    EXPECT_EQ(quotes[2].B, "三");
    EXPECT_EQ(quotes[3].B, "");
    EXPECT_TRUE(app::decodeQuotes(R"({"A": "x"})").empty());
    EXPECT_TRUE(app::decodeQuotes("[{").empty());
}

// The shipped list is a collection of its own, and holds every mark the
// quote screen reads, so that each is seen on screen.
TEST(QuoteList, TheCompiledInListHoldsEveryMarkTheScreenReads) {
    auto quotes = app::quoteList();
    EXPECT_GE(quotes.size(), 200u);
    std::set<std::string> texts;
    for (const app::Quote& q : quotes) {
        EXPECT_FALSE(q.A.empty());
        EXPECT_FALSE(q.B.empty()) << q.A;
        EXPECT_TRUE(texts.insert(q.A).second) << "twice: " << q.A;
    }
    for (const char* mark :
         {"*", "Vol. ", "(", "年", "_", " \n ", "；", "…", "+", "[", "]", "’", "\""}) {
        bool found = false;
        for (const app::Quote& q : quotes) found = found || q.A.find(mark) != std::string::npos;
        EXPECT_TRUE(found) << "no quote holds " << mark;
    }
}

TEST(QuoteSpeech, LeavesOutTheMarksSpeechWouldRead) {
    // Marks are removed but the spaces around them stay, which is why two spaces follow "comes"
    // and "its".
    EXPECT_EQ(app::spokenQuote("[Old] \"Tomorrow\" never… comes + it’s _ here"),
              "Old Tomorrow never comes  its  here");
    EXPECT_EQ(app::spokenQuote("Keep *this* (1735年)."), "Keep *this* (1735年).");
}

TEST(Favourites, ToggleRemovesEveryCopyOrPutsFirstAndKeepsTheRest) {
    struct Case {
        const char* before;
        int number;
        const char* after;
    } cases[] = {
        {"[]", 4, "[4]"},
        {"[3, 5]", 5, "[3]"},
        {"[3, 5]", 7, "[7, 3, 5]"},
        {R"([5, "x", 5.0, 2])", 5, R"(["x", 2])"},
        {R"({"no": "list"})", 4, "[4]"},
    };
    // Numbers are compared by value, so 5 also removes 5.0. A document that is no array counts as
    // an empty list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        EXPECT_EQ(app::toggledQuote(json::parse(c.before), c.number), json::parse(c.after));
    }
}

TEST(Favourites, RowsAreTheQuotesOfTheListInFileOrderEachOnce) {
    // With 10 quotes, 10 is the last valid number and 11 is out; the repeated 3 is listed once, at
    // its first place.
    const json list = json::parse(R"([3, 3, 999, "2", 2.5, 0, null, 1, -4, 10, 11])");
    EXPECT_EQ(app::favouriteQuotes(list, 10), (std::vector<int>{3, 1, 10}));
    EXPECT_TRUE(app::holdsQuote(list, 3));
    EXPECT_FALSE(app::holdsQuote(list, 2)) << "a text is no number";
    EXPECT_TRUE(app::favouriteQuotes(json::array(), 10).empty());
}

}  // namespace
