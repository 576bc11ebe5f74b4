// The old question bank's year list: rows, bookmark counts and hearts, the
// runs they start, and the scroll offset of each bank.
#include <gtest/gtest.h>

#include "oldBankFixture.h"
#include "support/findTable.h"

namespace {

using namespace old_bank;
using testing_support::HarnessOptions;

// Puts the map into the harness's options as the text of "pastExam.json", so the file exists
// before the app reads it. A key is bank, year and place in the year set: "1_110_3" is the third
// question of bank 1's set 110.
HarnessOptions withBookmarks(const json& map) {
    HarnessOptions o;
    o.documents["pastExam.json"] = map.dump();
    return o;
}

// Looks the table up anew on each call, since openYearList rebuilds the scene and a reference kept
// from before would belong to the old view. It throws because a fatal gtest assertion can only be
// used in a function that returns void.
engine::TableView& list(Harness& h) {
    auto* table = testing_support::findTable(h.engine->scenes().current()->view());
    if (!table) throw std::runtime_error("no list");
    return *table;
}

// The cast is unchecked, so the name must belong to text objects only. The order is the one
// findNamed gives, which the tests compare with the rows from the top.
std::vector<std::string> shownTexts(Harness& h, const std::string& name) {
    std::vector<std::string> out;
    for (const auto& o : h.findNamed(name))
        out.push_back(std::static_pointer_cast<engine::Text>(o)->text());
    return out;
}

// Three of the six keys count: "1_110_1" and "1_110_3" make "x2" for 110, and "1_111_2" makes "x1"
// for 111.
TEST(PastExam0, RowsOfTheBankWithCountsOfTheirBookmarksOnly) {
    // Another value than 1, a question id and other banks' keys count nothing.
    Harness h(withBookmarks({{"1_110_1", 1},
                             {"1_110_3", 1},
                             {"1_110_2", 2},
                             {"1_111_2", 1},
                             {"e1_110_1_1", 1},
                             {"2_112_9", 1}}));
    useBank(h, smallBank());
    openYearList(h, 1);
    EXPECT_EQ(h.scene(), "pastExam0");
    EXPECT_TRUE(h.shows("學測字彙題庫"));
    EXPECT_TRUE(h.shows("隨機測驗"));
    EXPECT_EQ(shownTexts(h, "yearLabel"), (std::vector<std::string>{"110 學年度", "111 學年度"}));
    EXPECT_EQ(shownTexts(h, "bookmarkCount"), (std::vector<std::string>{"x2", "x1"}));
    EXPECT_EQ(h.findNamed("bookmarkRun").size(), 2u);
    EXPECT_EQ(h.app->state.shell.previousPage, "level0");

    // Bank 2 opens on 111, bank 1's last year, as a year set of its own.
    openYearList(h, 2);
    EXPECT_TRUE(h.shows("指考字彙題庫"));
    EXPECT_EQ(shownTexts(h, "yearLabel"), (std::vector<std::string>{"111 學年度", "112 學年度"}));
    // "2_112_9" does name bank 2 and a year it holds, but that set has a single question, so place
    // 9 matches nothing and the row gets no heart.
    EXPECT_TRUE(h.findNamed("bookmarkRun").empty());
}

TEST(PastExam0, WithoutTheBookmarkFileNoRowHasAHeart) {
    Harness h;
    useBank(h, smallBank());
    openYearList(h, 1);
    EXPECT_TRUE(h.findNamed("bookmarkCount").empty());
    EXPECT_TRUE(h.findNamed("bookmarkRun").empty());
    EXPECT_FALSE(h.document("pastExam.json")) << "the year list writes nothing but its record";
}

TEST(PastExam0, BankFourLabelsItsSixthAndLaterRowsAsTheOlderExam) {
    json bank = json::array();
    // Years run down from 112 to 106, so the sixth and seventh rows are 107 and 106. The suffix
    // hangs on the row's place, not on the year.
    for (int y = 0; y < 7; ++y) bank.push_back(question(4, 112 - y, "q" + std::to_string(y)));
    // Each insert goes to the front, so the finished data runs through banks 1, 2, 3 and 4 in that
    // order.
    bank.insert(bank.begin(), question(3, 100, "other"));
    bank.insert(bank.begin(), question(2, 100, "other"));
    bank.insert(bank.begin(), question(1, 100, "other"));
    Harness h;
    useBank(h, bank);
    openYearList(h, 4);
    EXPECT_TRUE(h.shows("國中教育會考"));
    EXPECT_EQ(shownTexts(h, "yearLabel"),
              (std::vector<std::string>{"112 學年度", "111 學年度", "110 學年度", "109 學年度",
                                        "108 學年度", "107 學年度 (基測)", "106 學年度 (基測)"}));
}

TEST(PastExam0, RowHeartAndRandomTestStartTheirRuns) {
    struct Case {
        const char* name;
        std::function<bool(Harness&)> tap;
        // The number of the year set, counted from 1 in the order of the rows; 0 stands for the
        // random test.
        size_t selectYear;
        bool saveMode;
        // The size of the run: three for all of 110, one for its single bookmark, and fifteen for
        // the random test although the bank has only five questions.
        int wordsCount;
    };
    const Case cases[] = {
        {"row with bookmarks", [](Harness& h) { return h.tapText("110 學年度"); }, 1, false, 3},
        {"row without bookmarks", [](Harness& h) { return h.tapText("111 學年度"); }, 2, false, 2},
        {"heart", [](Harness& h) { return h.tapNamed("bookmarkRun"); }, 1, true, 1},
        {"random test", [](Harness& h) { return h.tapText("隨機測驗"); }, 0, false, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(withBookmarks({{"1_110_2", 1}}));
        useBank(h, smallBank());
        openYearList(h, 1);
        ASSERT_TRUE(c.tap(h));
        h.advance(20);
        EXPECT_EQ(h.scene(), "pastExam");
        // A reference to the app's own state, so the check after the way back reads the value as
        // it is then.
        const auto& ob = app::exams::oldBankState(*h.app);
        EXPECT_EQ(ob.selectYear, c.selectYear);
        EXPECT_EQ(ob.saveMode, c.saveMode);
        EXPECT_EQ(h.app->state.quiz.wordsCount, c.wordsCount);
        EXPECT_EQ(h.engine->scenes().find("pastExam0"), nullptr);

        // Back on the list, the row starts a run of the whole year set again.
        ASSERT_TRUE(h.tapNamed("backBtn"));
        h.advance(20);
        ASSERT_EQ(h.scene(), "pastExam0");
        // This matters most after the heart, which set it to true. Were it kept, the tap on 110
        // below would run the one bookmarked question instead of three.
        EXPECT_FALSE(ob.saveMode);
        ASSERT_TRUE(h.tapText("110 學年度"));
        h.advance(20);
        EXPECT_EQ(h.app->state.quiz.wordsCount, 3);
    }
}

TEST(PastExam0, ADragThatStartsOnARowOrItsHeartScrollsAndStartsNothing) {
    for (bool onHeart : {false, true}) {
        SCOPED_TRACE(onHeart ? "heart" : "row");
        // Years start at 100, so this key puts the only heart on the fourth row.
        Harness h(withBookmarks({{"1_103_1", 1}}));
        useBank(h, longBank(20));
        openYearList(h, 1);
        auto hearts = h.findNamed("bookmarkRun");
        ASSERT_EQ(hearts.size(), 1u);
        const engine::Point start = onHeart
                                        ? engine::Point{290, hearts[0]->contentBounds().yMin + 5}
                                        : engine::Point{160, 300};
        h.drag(start, {start.x, start.y - 150});
        h.advance(600);
        EXPECT_EQ(h.scene(), "pastExam0");
        // The offset turns negative as the content moves up, so more than 100 of the 150 dragged
        // must have reached the list.
        EXPECT_LT(list(h).contentOffsetY(), -100);
    }
}

// openYearList changes selectType before it reloads the scene. The list being left must therefore
// save its offset under the bank it was showing, not under the one just selected, or bank 1's -300
// would land in "pastExam02".
TEST(PastExam0, EachBankKeepsItsOwnScrollOffset) {
    json bank = longBank(20);
    for (int y = 0; y < 20; ++y) bank.push_back(question(2, 100 + y, "b"));
    Harness h;
    useBank(h, bank);
    openYearList(h, 1);
    list(h).setContentOffsetY(-300);
    openYearList(h, 2);
    EXPECT_EQ(h.app->records.number("pastExam01"), -300);
    EXPECT_DOUBLE_EQ(list(h).contentOffsetY(), 0) << "bank 2 starts at the top";
    list(h).setContentOffsetY(-120);
    openYearList(h, 1);
    EXPECT_DOUBLE_EQ(list(h).contentOffsetY(), -300);
    EXPECT_EQ(h.app->records.number("pastExam02"), -120);
}

}  // namespace
