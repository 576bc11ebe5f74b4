// The results screen with per-book counters of missed words.
#include <gtest/gtest.h>

#include "quizScreens.h"

namespace quiz_screens {
namespace {

TEST(Gameover11, CountsTheRunIntoTheBooksFileAndShowsItsShare) {
    HarnessOptions o;
    o.documents["wrong_words3.json"] = R"({"1": "2", "2": "4", "9": "3"})";
    Harness h(o);
    testing_support::addTestScreen(h, "words", std::string("level"));
    h.app->state.shell.levelSelect = 3;
    app::WordList run = records(numbered(3));
    h.app->state.study.showWords = run;
    app::QuizState& q = h.app->state.quiz;
    q.wordsCount = 3;
    q.rightNum = 2;
    q.wrongNum = 1;
    q.wrongWordsArray = app::WordList{run[2]};
    h.engine->scenes().gotoScene("gameover11");
    h.advance(10);

    EXPECT_EQ(textOf(h, "rightLine"), "答對數 :  2/3");
    EXPECT_EQ(textOf(h, "shareLine"), "正確率 :  67%");
    EXPECT_EQ(json::parse(*h.document("wrong_words3.json")),
              json({{"1", "3"}, {"2", "4"}, {"3", "1"}, {"9", "3"}}));

    // "錯誤複習" hands over no words of its own, and leaves with a fade.
    ASSERT_TRUE(h.tapNamed("reviewButton"));
    h.advance(400);
    EXPECT_EQ(h.scene(), "words");
    EXPECT_TRUE(h.app->state.study.reviewMode);
    EXPECT_EQ(h.app->state.study.showWords, run);
}

}  // namespace
}  // namespace quiz_screens
