// The quiz menu's rules: stored choices, filters and their count, the
// ten-word minimum and the screen of each mode.
#include <gtest/gtest.h>

#include "quiz/quizMenu.h"
#include "words.h"

namespace quiz_test {
namespace {

using app::quiz::Filters;
using json = nlohmann::json;

// "0" is what a record never written reads; anything out of range reads as
// the default too.
TEST(QuizMenu, StoredChoicesOutOfRangeReadAsTheirDefault) {
    // Both readers get the same record, so one row shows where they part: "5" is a class but no
    // mode, since modes end at 4 and classes at 5.
    struct Case {
        const char* record;
        int mode, familiarityClass;
    };
    // A record counts only if the whole of it is a number in range. "2.5" falls back to 1 instead
    // of being cut to 2, and "1e400", too large for a double, gives the default as well. Blanks
    // around the number do no harm, so " 3 " is still 3.
    for (Case c : {Case{"0", 1, 1},
                   {"1", 1, 1},
                   {"2", 2, 2},
                   {"4", 4, 4},
                   {"5", 1, 5},
                   {"6", 1, 1},
                   {"-1", 1, 1},
                   {"2.5", 1, 1},
                   {"", 1, 1},
                   {"three", 1, 1},
                   {"1e400", 1, 1},
                   {" 3 ", 3, 3}}) {
        EXPECT_EQ(app::quiz::storedMode(c.record), c.mode) << c.record;
        EXPECT_EQ(app::quiz::storedClass(c.record), c.familiarityClass) << c.record;
    }
}

// From the unset record the first tap shows class 2; the tap after 5 shows 1.
TEST(QuizMenu, TheDotsGoRoundTheFiveClasses) {
    int shown = app::quiz::storedClass("0");
    std::vector<int> taps;
    // Each result is stored back in `shown` before it is pushed, so every tap steps on from the
    // one before. Six taps are one more than the classes, which proves that the step after the
    // wrap goes on from 1 to 2.
    for (int i = 0; i < 6; ++i) taps.push_back(shown = app::quiz::nextClass(shown));
    EXPECT_EQ(taps, (std::vector<int>{2, 3, 4, 5, 1, 2}));
}

// A class is a filter choice and a level is a word's own rating; the two number ranges overlap but
// are not the same thing. Classes 1 to 3 each take the level of their own number, 4 takes words
// without a level, and 5 takes everything except level 3, unrated words included.
TEST(QuizMenu, ClassesTakeTheirLevels) {
    // `unrated` is left empty, which is how a word without a rating is passed; it is not a level
    // 0.
    const std::optional<int> unrated, low = 1, mid = 2, high = 3;
    struct Case {
        int familiarityClass;
        bool unrated, low, mid, high;
    };
    for (Case c : {Case{1, false, true, false, false},
                   {2, false, false, true, false},
                   {3, false, false, false, true},
                   {4, true, false, false, false},
                   {5, true, true, true, false}}) {
        SCOPED_TRACE(c.familiarityClass);
        EXPECT_EQ(app::quiz::inClass(c.familiarityClass, unrated), c.unrated);
        EXPECT_EQ(app::quiz::inClass(c.familiarityClass, low), c.low);
        EXPECT_EQ(app::quiz::inClass(c.familiarityClass, mid), c.mid);
        EXPECT_EQ(app::quiz::inClass(c.familiarityClass, high), c.high);
    }
}

TEST(QuizMenu, FiltersAreOnOnlyAtOne) {
    // The arguments are the bookmark flag, the familiarity flag and the class. All three are
    // texts, so a swapped pair would still compile.
    Filters f = app::quiz::storedFilters("1", "0", "3");
    EXPECT_TRUE(f.bookmarks);
    EXPECT_FALSE(f.familiarity);
    EXPECT_EQ(f.familiarityClass, 3);
    // "2" leaves the bookmark filter off, so a flag is not simply "anything but zero". The class
    // falls back to 1 on its own, without switching off the familiarity filter beside it.
    f = app::quiz::storedFilters("2", "1", "0");
    EXPECT_FALSE(f.bookmarks);
    EXPECT_TRUE(f.familiarity);
    EXPECT_EQ(f.familiarityClass, 1);
}

// A word list in display order: rated and bookmarked words, one word twice,
// one record without a word, and a rating that is no level.
class WordsInRange : public ::testing::Test {
protected:
    // The odd entries each carry a rule. "eggs" has a rating of 7, which must count as unrated,
    // and a bookmark of 0, which must count as none. "figs" is bookmarked but has no rating at
    // all. The empty word and the null record must be left out without being read as words.
    WordsInRange() {
        for (const char* a : {"apple", "bread", "", "cheese", "apple", "dates", "eggs", "figs"})
            list.push_back(word(a));
        list.push_back(nullptr);
        familiarity = {{"apple", 1}, {"bread", 2}, {"cheese", 3}, {"dates", 2}, {"eggs", 7}};
        bookmarks = {{"bread", 1}, {"cheese", 1}, {"figs", 1}, {"eggs", 0}};
    }
    // Bookmarks come before ratings here. Both maps are plain json, so passing them the other way
    // round compiles and just yields wrong ranges.
    std::vector<std::string> range(Filters f, const json& saved, const json& memory) {
        return spelled(app::quiz::wordsInRange(list, f, saved, memory));
    }
    app::WordList list;
    json familiarity, bookmarks;
};

TEST_F(WordsInRange, FollowTheFiltersInListOrder) {
    using V = std::vector<std::string>;
    struct Case {
        const char* what;
        Filters filters;
        V expected;
    };
    // Nine records go in and seven come out with no filter: the empty and the null one drop, while
    // the second "apple" stays, as repeats are not merged. With both filters on, a word must pass
    // each of them. Of the bookmarked "bread", "cheese" and "figs", class 5 turns away "cheese"
    // for its level 3, which leaves two.
    for (const Case& c : {
             Case{"no filter", {}, {"apple", "bread", "cheese", "apple", "dates", "eggs", "figs"}},
             Case{"bookmarks", {.bookmarks = true}, {"bread", "cheese", "figs"}},
             Case{"低", {.familiarity = true, .familiarityClass = 1}, {"apple", "apple"}},
             Case{"中", {.familiarity = true, .familiarityClass = 2}, {"bread", "dates"}},
             Case{"高", {.familiarity = true, .familiarityClass = 3}, {"cheese"}},
             Case{"not rated", {.familiarity = true, .familiarityClass = 4}, {"eggs", "figs"}},
             Case{"all but 高",
                  {.familiarity = true, .familiarityClass = 5},
                  {"apple", "bread", "apple", "dates", "eggs", "figs"}},
             Case{"both", {true, true, 5}, {"bread", "figs"}},
             // The class counts only while its filter is on.
             Case{"class without its filter",
                  {.familiarityClass = 3},
                  {"apple", "bread", "cheese", "apple", "dates", "eggs", "figs"}},
         }) {
        EXPECT_EQ(range(c.filters, bookmarks, familiarity), c.expected) << c.what;
    }
}

// Missing maps are empty: no bookmark, no word rated.
TEST_F(WordsInRange, MissingMapsCountAsEmpty) {
    const json none = json::object();
    EXPECT_TRUE(range({.bookmarks = true}, none, none).empty());
    // Classes 1 to 3 need a level, so without ratings they find nothing. Classes 4 and 5 accept
    // unrated words and therefore return the full seven, the repeated "apple" included.
    for (int c : {1, 2, 3}) EXPECT_TRUE(range({false, true, c}, none, none).empty()) << c;
    for (int c : {4, 5}) EXPECT_EQ(range({false, true, c}, none, none).size(), 7u) << c;
}

TEST(QuizMenu, TheTenWordMinimum) {
    struct Case {
        int mode;
        size_t inRange;
        int mode_after;
        bool open;
    };
    // Below ten words, modes 1 and 2 become 3, while 3 and 4 stay as they are. `open` depends on
    // the count alone, so it is false for mode 4 with 5 words even though that mode may still run.
    // An empty range follows the same rule as any other short one.
    for (Case c : {Case{1, 9, 3, false},
                   {2, 3, 3, false},
                   {2, 0, 3, false},
                   {4, 5, 4, false},
                   {3, 9, 3, false},
                   {1, 10, 1, true},
                   {2, 10, 2, true},
                   {3, 10, 3, true},
                   {4, 200, 4, true}}) {
        auto choice = app::quiz::applyMinimum(c.mode, c.inRange);
        EXPECT_EQ(choice.mode, c.mode_after) << c.mode << " with " << c.inRange;
        EXPECT_EQ(choice.fourChoiceOpen, c.open) << c.mode << " with " << c.inRange;
    }
}

// Modes 1 and 2 share a scene, so the scene's name alone does not tell which direction is being
// asked.
TEST(QuizMenu, EachModeStartsItsScreen) {
    EXPECT_EQ(app::quiz::sceneForMode(1), "gameplay");
    EXPECT_EQ(app::quiz::sceneForMode(2), "gameplay");
    EXPECT_EQ(app::quiz::sceneForMode(3), "gameplay1");
    EXPECT_EQ(app::quiz::sceneForMode(4), "gameplayMemory");
}

}  // namespace
}  // namespace quiz_test
