// What the three quiz screens share: askable records, the shuffle, shown
// texts, the counter, the box tint and the list of missed words.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "quiz/quizRun.h"
#include "words.h"

namespace quiz_test {
namespace {

TEST(QuizRun, OnlyRecordsWithAWordAreAskable) {
    EXPECT_TRUE(app::quiz::isAskable(word("apple")));
    EXPECT_FALSE(app::quiz::isAskable(word("", "蘋果")));
    EXPECT_FALSE(app::quiz::isAskable(nullptr));
}

// Each of the six orders of three words comes about as often as the others,
// and the shuffle keeps the very records.
TEST(QuizRun, TheShuffleMakesEveryOrderEquallyLikely) {
    const app::WordList words = {word("a"), word("b"), word("c")};
    std::mt19937 random(42);
    std::map<std::vector<std::string>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        app::WordList run = words;
        app::quiz::shuffleWords(run, random);
        ASSERT_TRUE(std::is_permutation(run.begin(), run.end(), words.begin()));
        ++orders[spelled(run)];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 150);

    app::WordList none, one = {word("x")};
    app::quiz::shuffleWords(none, random);
    app::quiz::shuffleWords(one, random);
    EXPECT_EQ(spelled(one), (std::vector<std::string>{"x"}));
}

TEST(QuizRun, ShownTextsLoseTheirRedWordMarks) {
    EXPECT_EQ(app::quiz::withoutStars("*dog*"), "dog");
    EXPECT_EQ(app::quiz::withoutStars("(n.) 狗*；犬"), "(n.) 狗；犬");
    EXPECT_EQ(app::quiz::withoutStars("***"), "");
    EXPECT_EQ(app::quiz::questionCounter(3, 12), "3/12");
}

TEST(QuizRun, MarkersTakeTheirPlacesInTheTitleBar) {
    struct Case {
        const char* mode10;
        const char* mode4;
        bool familiarityRun;
        std::optional<double> familiarity, heart;
    };
    const std::optional<double> none;
    for (Case c : {Case{"0", "0", false, 305, 275},
                   {"2", "0", false, none, 305},
                   {"0", "2", false, 305, none},
                   {"2", "2", false, none, none},
                   {"1", "3", false, 305, 275},
                   {"0", "0", true, none, 305},
                   {"2", "0", true, none, 305},
                   {"0", "2", true, none, none}}) {
        SCOPED_TRACE(std::string(c.mode10) + " " + c.mode4 + (c.familiarityRun ? " run" : ""));
        auto places = app::quiz::markerPlaces(c.mode10, c.mode4, c.familiarityRun);
        EXPECT_EQ(places.familiarity, c.familiarity);
        EXPECT_EQ(places.heart, c.heart);
    }
}

// A text that is 4 units taller for each unit of size, against 96 units.
TEST(QuizRun, QuestionsShrinkInHalfStepsUpToALimit) {
    auto height = [](double size) { return 4 * size; };
    EXPECT_EQ(app::quiz::shrinkToFit(24, 96, 15, height), 24);
    EXPECT_EQ(app::quiz::shrinkToFit(26, 96, 15, height), 24);
    EXPECT_EQ(app::quiz::shrinkToFit(40, 96, 15, height), 32.5) << "15 steps at most";
    EXPECT_EQ(app::quiz::shrinkToFit(15, 27.5, 20, [](double) { return 60.0; }), 5);
}

TEST(QuizRun, TheBoxTintIsTheThemeColoursSquareRoots) {
    const engine::Color tint = app::quiz::themeTint(0.25, 0.64, 1, 0.2);
    EXPECT_NEAR(tint.r, 0.5, 1e-12);
    EXPECT_NEAR(tint.g, 0.8, 1e-12);
    EXPECT_NEAR(tint.b, 1, 1e-12);
    EXPECT_EQ(tint.a, 0.2);
}

// A run that follows an old-bank run finds the list absent.
TEST(QuizRun, MissedWordsAreKeptInTheOrderOfTheMistakes) {
    std::optional<app::WordList> wrong;
    int wrongNum = 0;
    auto apple = word("apple"), bread = word("bread");
    app::quiz::countWrong(wrongNum, wrong, apple);
    app::quiz::countWrong(wrongNum, wrong, bread);
    app::quiz::countWrong(wrongNum, wrong, apple);
    EXPECT_EQ(wrongNum, 3);
    ASSERT_TRUE(wrong);
    EXPECT_EQ(*wrong, (app::WordList{apple, bread, apple}));
}

}  // namespace
}  // namespace quiz_test
