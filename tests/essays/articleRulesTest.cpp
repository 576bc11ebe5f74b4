/*
 * Checks the small functions behind the essay screens, from tab and record names to titles,
 * picture paths and paging. Rows, groups and essays are numbered from 1 here although the vectors
 * start at 0, so most tables test the edges of those ranges.
 */
#include <gtest/gtest.h>

#include "essays/articleRules.h"

TEST(ArticleRules, TabsAndTheirRecords) {
    EXPECT_EQ(app::currentTab(std::nullopt), 1);
    EXPECT_EQ(app::currentTab(2), 2);
    EXPECT_EQ(app::lastOpenedRecord(1), "articles1");
    EXPECT_EQ(app::lastOpenedRecord(2), "articles2");
    // Any tab other than 1 shares the second set's record.
    EXPECT_EQ(app::lastOpenedRecord(5), "articles2");
}

TEST(ArticleRules, TheRowTintedIsTheOneTheRecordHolds) {
    struct Case {
        const char* record;
        size_t row;
        bool tinted;
    };
    // The record is text and tints a row if it reads as that same whole number: "2.5" is not cut
    // down to 2, and "x" or an empty record tints nothing.
    const Case cases[] = {
        {"0", 1, false},   {"1", 1, true},  {"3", 3, true}, {"3", 2, false},
        {"2.5", 2, false}, {"x", 1, false}, {"", 1, false}, {"-1", 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::isLastOpened(c.row, c.record), c.tinted) << c.record << " " << c.row;
}

TEST(ArticleRules, TitlesPicturesAndTheGroupOpened) {
    const app::YearGroup year = {{112, "提示", "a", "", "articles1_112.png"},
                                 {112, "另一個", "b", "", "other.png"}};
    EXPECT_EQ(app::yearTitle(year), "112年作文佳作");
    EXPECT_EQ(app::promptPicture(year), "articleImage/articles1_112.png");
    // The first essay alone decides the year's picture, so x.png on the second is not used.
    EXPECT_EQ(app::promptPicture({{111, "", "", "", ""}, {111, "", "", "", "x.png"}}),
              std::nullopt);

    const std::vector<app::YearGroup> groups = {year, {{111, "", "c", "", ""}}};
    EXPECT_EQ(app::yearGroupAt(groups, 1), &groups[0]);
    EXPECT_EQ(app::yearGroupAt(groups, 2), &groups[1]);
    for (int outside : {0, 3, -1}) EXPECT_EQ(app::yearGroupAt(groups, outside), nullptr);
}

TEST(ArticleRules, PagingWrapsAround) {
    struct Case {
        size_t n, m, next, previous;
    };
    // Next from 5 of 5 is 1 and previous from 1 is 5. With no essays both stay at 0.
    const Case cases[] = {
        {1, 5, 2, 5}, {3, 5, 4, 2}, {5, 5, 1, 4}, {1, 1, 1, 1}, {1, 2, 2, 2}, {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::nextEssay(c.n, c.m), c.next) << c.n << "/" << c.m;
        EXPECT_EQ(app::previousEssay(c.n, c.m), c.previous) << c.n << "/" << c.m;
    }
    EXPECT_EQ(app::essayCounter(1, 5), "1/5");
    EXPECT_EQ(app::essayCounter(1, 1), "1/1");
}
