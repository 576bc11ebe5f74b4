// The road through the old question bank: the "more" menu, the year list,
// a run, its results and back to the year list where it was.
#include <gtest/gtest.h>

#include "oldBankFixture.h"
#include "support/findTable.h"

namespace {

using namespace old_bank;

TEST(OldBankRoad, MenuYearListQuizResultsAndBackAtTheSameOffset) {
    Harness h;
    useBank(h, longBank(20, 1));
    h.engine->scenes().gotoScene("level0");
    h.advance(20);
    h.engine->scenes().gotoScene("more");
    h.advance(20);
    ASSERT_TRUE(h.tapText("學測字彙題庫"));
    h.advance(20);
    ASSERT_EQ(h.scene(), "pastExam0");

    h.drag({160, 400}, {160, 150}, 10);
    h.advance(1000);
    auto* list = testing_support::findTable(h.engine->scenes().current()->view());
    ASSERT_TRUE(list);
    const double offset = list->contentOffsetY();
    ASSERT_LT(offset, -100);

    ASSERT_TRUE(h.tapText("110 學年度"));
    h.advance(20);
    ASSERT_EQ(h.scene(), "pastExam");
    ASSERT_TRUE(h.tapText("right"));
    ASSERT_TRUE(h.tapNamed("finish"));
    h.advance(500);
    ASSERT_EQ(h.scene(), "gameover");
    EXPECT_EQ(h.app->state.quiz.rightNum, 1);
    EXPECT_FALSE(h.shows("錯誤複習") && h.findText("錯誤複習")->alpha > 0);
    ASSERT_TRUE(h.tapText("確 認"));
    h.advance(500);
    ASSERT_EQ(h.scene(), "pastExam0");
    list = testing_support::findTable(h.engine->scenes().current()->view());
    ASSERT_TRUE(list);
    EXPECT_DOUBLE_EQ(list->contentOffsetY(), offset);
}

}  // namespace
