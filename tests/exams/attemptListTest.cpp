// The accuracy of an attempt and how the lists name its paper.
#include <gtest/gtest.h>

#include "exams/attemptList.h"

using namespace app::exams;

TEST(AttemptList, AccuracyRoundsUpAndShowsNinetyNineWhileAnAnswerWasWrong) {
    struct Case {
        int r, w, percent;
    };
    // The last case adds up to more than a 32-bit int holds, so the sum must not be taken in one.
    // 5000 of 5001 is 99.98, which would round up to 100 but stays at 99.
    const Case cases[] = {
        {0, 0, 0},  {3, 0, 100},  {0, 3, 0},     {1, 2, 34},  {2, 1, 67},
        {1, 1, 50}, {100, 1, 99}, {5000, 1, 99}, {1, 0, 100}, {2147483647, 2147483647, 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(accuracy(c.r, c.w), c.percent) << c.r << " right, " << c.w << " wrong";
}

TEST(AttemptList, APaperIsNamedByItsYearAndTheRandomTestByItself) {
    // A paper comes as a number or as text; digits given as text still get the year's ending.
    EXPECT_EQ(paperTitle(109.0), "109年考古題");
    EXPECT_EQ(paperTitle(std::string("隨機試題")), "隨機試題");
    EXPECT_EQ(paperTitle(std::string("110")), "110年考古題");
    EXPECT_EQ(historyKey("學測", "綜合測驗(克漏字)"), "學測_綜合測驗(克漏字)");
}
