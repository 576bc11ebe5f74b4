// The results screen's rules: accuracy, ring, texts, what shows after each
// kind of run, where "確 認" goes, and the second screen's counters.
#include <gtest/gtest.h>

#include "lib/progressRing.h"
#include "quiz/quizResults.h"
#include "words.h"

namespace quiz_test {
namespace {

using json = nlohmann::json;

TEST(QuizResults, AccuracyRoundsUpButNeverToAPerfectRunWithAMistake) {
    struct Case {
        int right, wrong, accuracy, segments;
        const char* line;
    };
    // The segment counts fit a ring of 361 segments times the share, rounded up: 99% is 357.39 and
    // so 358, 50% is 180.5 and so 181.
    for (Case c : {Case{0, 0, 0, 0, "繼續加油！"},
                   {1, 0, 100, 361, "太棒了！"},
                   {1, 1, 50, 181, "繼續加油！"},
                   {1, 2, 34, 123, "繼續加油！"},
                   {2, 1, 67, 242, "繼續加油！"},
                   {9, 1, 90, 325, "繼續加油！"},
                   {99, 1, 99, 358, "繼續加油！"},
                   {100, 1, 99, 358, "繼續加油！"},
                   {1000, 1, 99, 358, "繼續加油！"},
                   {0, 5, 0, 0, "繼續加油！"},
                   {12, 0, 100, 361, "太棒了！"}}) {
        SCOPED_TRACE(std::to_string(c.right) + " right, " + std::to_string(c.wrong) + " wrong");
        // Ring and cheer line both work from this rounded figure, not from the raw counts. That is
        // why the cap at 99 matters: without it, 1000 right and 1 wrong would fill the ring and
        // earn the line of a perfect run.
        const int p = app::quiz::accuracy(c.right, c.wrong);
        EXPECT_EQ(p, c.accuracy);
        EXPECT_EQ(app::progressRing::litCount(p / 100.0), c.segments);
        EXPECT_EQ(app::quiz::cheerLine(p), c.line);
    }
    EXPECT_EQ(app::quiz::percentText(34), "34%");
}

// A mode without a line of its own, such as 4 or the unset 0, gives an empty text and not a
// fallback to another mode's name.
TEST(QuizResults, TheModeLineSpellsTheSpellingQuizItsOwnWay) {
    EXPECT_EQ(app::quiz::modeLine(1), "英翻中");
    EXPECT_EQ(app::quiz::modeLine(2), "中翻英");
    EXPECT_EQ(app::quiz::modeLine(3), "拚字");
    EXPECT_EQ(app::quiz::modeLine(4), "");
    EXPECT_EQ(app::quiz::modeLine(0), "");
}

TEST(QuizResults, WhatShowsAfterEachKindOfRun) {
    const app::WordList missed = {word("apple")};
    struct Case {
        const char* what;
        int quizMode;
        const char* previous;
        // Absent and empty are different states of the list, but the review is hidden for both.
        std::optional<app::WordList> wrong;
        bool accuracy, tally, review, clears;
        const char* confirm;
    };
    // Accuracy follows the quiz mode, while the tally follows the screen the run came from, so
    // mode 4 reached from "words" shows neither. The review needs missed words and is also refused
    // after "gameplayMemory" and "pastExam", whatever the list holds. Only "pastExam" clears the
    // list and confirms to "pastExam0"; the other rows return to the word list passed in.
    for (const Case& c : {
             Case{"four-choice with mistakes", 1, "gameplay", missed, true, false, true, false,
                  "words"},
             Case{"spelling without mistakes", 3, "gameplay1", app::WordList{}, true, false, false,
                  false, "words"},
             Case{"missed words absent", 2, "gameplay", std::nullopt, true, false, false, false,
                  "words"},
             Case{"familiarity run", 4, "gameplayMemory", missed, false, true, false, false,
                  "words"},
             Case{"old bank", 1, "pastExam", missed, true, false, false, true, "pastExam0"},
             Case{"back from the review", 1, "words", missed, true, false, true, false, "words"},
             Case{"mode 4 from elsewhere", 4, "words", app::WordList{}, false, false, false, false,
                  "words"},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(app::quiz::showsAccuracy(c.quizMode), c.accuracy);
        EXPECT_EQ(app::quiz::showsTally(c.previous), c.tally);
        EXPECT_EQ(app::quiz::showsReview(c.wrong, c.previous), c.review);
        EXPECT_EQ(app::quiz::clearsWrongWords(c.previous), c.clears);
        EXPECT_EQ(app::quiz::confirmTarget(c.previous, "words"), c.confirm);
    }
    // The word list the study state holds, not always "words".
    EXPECT_EQ(app::quiz::confirmTarget("gameplay", "words2"), "words2");
}

// The third argument is the length of the run and serves as the divisor, so 3 right of 10 is 30
// even with no mistake yet, where `accuracy(3, 0)` would be 100. Rounding up and the cap at 99
// work as in `accuracy`: 5 of 12 is 41.7 and gives 42.
TEST(QuizResults, TheSecondScreensShareIsOfTheWholeRun) {
    EXPECT_EQ(app::quiz::runShare(3, 0, 10), 30);
    EXPECT_EQ(app::quiz::runShare(10, 0, 10), 100);
    EXPECT_EQ(app::quiz::runShare(5, 0, 12), 42);
    EXPECT_EQ(app::quiz::runShare(1000, 1, 1001), 99);
    EXPECT_EQ(app::quiz::runShare(0, 0, 0), 0);
    EXPECT_EQ(app::quiz::wrongCountersFile(3), "wrong_words3.json");
}

TEST(QuizResults, WrongWordCountersClimbToFourAndMissesStartAgain) {
    // Keys are the word numbers as text. Values may be text or a plain number, as with "5", but
    // are written back as text.
    json counters = {{"1", "1"}, {"2", "3"}, {"3", "4"}, {"4", "x"},
                     {"5", 2},   {"6", "2"}, {"9", "1"}, {"7", "-3"}};
    app::WordList run = {word("a", "", 1), word("b", "", 2), word("c", "", 3), word("d", "", 4),
                         word("e", "", 5), word("f", "", 6), word("g", "", 7), word("h", "", 8)};
    // Indexes start at 0, so these are the words numbered 6 and 8: one has a counter and one has
    // none, and both end at "1".
    app::WordList missed = {run[5], run[7]};
    app::quiz::updateWrongCounters(counters, run, missed);
    // A word that was not missed goes up by one and stops at 4. Text that is no usable counter,
    // "x" or "-3", gives 4 at once.
    EXPECT_EQ(counters, (json{{"1", "2"},
                              {"2", "4"},
                              {"3", "4"},
                              {"4", "4"},  // no counter text: as never counted
                              {"5", "3"},
                              {"6", "1"},
                              {"7", "4"},
                              {"8", "1"},
                              {"9", "1"}}));  // not in this run: untouched
}

}  // namespace
}  // namespace quiz_test
