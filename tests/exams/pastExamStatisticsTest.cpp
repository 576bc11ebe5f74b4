// The attempt statistics: the rows of the section's attempts, and clearing
// them with YES and NO.
#include <gtest/gtest.h>

#include "examScreens.h"

using namespace exam_screens;

namespace {

// In each record r counts the right answers and w the wrong ones. A row shows the name, the time,
// r, w and the share r / (r + w), so r 0 and w 3 read "0", "3", "0%". A number in n becomes
// "111年考古題", while a text in n is shown as it stands.
const char* kHistory = R"({"學測_詞彙題": [
    {"n": 111, "w": 3, "r": 0, "t": "2027-01-02 08:05"},
    {"n": "隨機試題", "w": 0, "r": 3, "t": "2026-12-31 23:59"},
    {"n": 110, "w": 1, "r": 100, "t": "2026-12-30 07:00"}],
  "指考_詞彙題": [{"n": 108, "w": 2, "r": 2, "t": "2026-11-01 10:10"}]})";

// The screen finds its attempts under select0, an underscore and select1, as in "學測_詞彙題", so both
// are set before it opens. The builder below keeps a reference to h, which must therefore outlive
// the scene.
Harness& openStatistics(Harness& h, const std::string& kind, const std::string& section) {
    auto& es = app::exams::examState(*h.app);
    es.select0 = kind;
    es.select1 = section;
    // Like the paper list, the stand-in removes the screen it came from.
    testing_support::addTestScreen(h, "pastExamPage2", "pastExamPage1", [&h](engine::Scene&) {
        h.engine->scenes().removeScene("pastExamStatistics");
    });
    go(h, "pastExamStatistics");
    return h;
}

// The text goes in as it stands, so a case can also pass a history that does not parse.
testing_support::HarnessOptions withHistory(const std::string& history) {
    testing_support::HarnessOptions o;
    o.documents["pastExamStatistics.json"] = history;
    return o;
}

}  // namespace

TEST(PastExamStatistics, ListsTheSectionsAttemptsNewestFirst) {
    Harness h(withHistory(kHistory));
    openStatistics(h, "學測", "詞彙題");
    EXPECT_TRUE(h.shows("成績統計"));
    EXPECT_EQ(h.app->state.shell.previousPage, "pastExamPage2");
    // The history is already stored newest first, so the rows are expected in the order of the
    // file.
    const std::vector<Row> shown = rows(h);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].texts,
              (std::vector<std::string>{"111年考古題", "2027-01-02 08:05", "0", "3", "0%"}));
    EXPECT_EQ(shown[1].texts,
              (std::vector<std::string>{"隨機試題", "2026-12-31 23:59", "3", "0", "100%"}));
    // 100 right and one wrong rounds up to 100, and shows 99.
    EXPECT_EQ(shown[2].texts.back(), "99%");

    h.backKey();
    h.advance(10);
    EXPECT_EQ(h.scene(), "pastExamPage2");
}

TEST(PastExamStatistics, OddRecordsAreShownAsFarAsTheyReadAndOtherShapesShowNoRows) {
    struct Case {
        const char* name;
        const char* history;
        std::vector<std::vector<std::string>> rows;
    };
    // One right and one wrong give 1 / 2, or 50%. With both counts read as 0 there is nothing to
    // divide by, and the share shows 0%.
    const Case cases[] = {
        {"entries that are no objects are skipped",
         R"({"學測_詞彙題": [7, {"n": 109, "r": 1, "w": 1, "t": "2027-01-01 00:00"}, "x"]})",
         {{"109年考古題", "2027-01-01 00:00", "1", "1", "50%"}}},
        {"counts that are no whole numbers read as 0",
         R"({"學測_詞彙題": [{"n": 109, "r": "5", "w": -2, "t": 7}]})",
         {{"109年考古題", "", "0", "0", "0%"}}},
        {"a value that is no list", R"({"學測_詞彙題": {"n": 109}})", {}},
        {"no history", "[]", {}},
        {"an unreadable file", R"({"學測_詞彙題": [)", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(withHistory(c.history));
        openStatistics(h, "學測", "詞彙題");
        std::vector<std::vector<std::string>> shown;
        for (const Row& row : rows(h)) shown.push_back(row.texts);
        EXPECT_EQ(shown, c.rows);
    }
}

TEST(PastExamStatistics, YesClearsOnlyThisSectionsAttemptsAndNoChangesNothing) {
    Harness h(withHistory(kHistory));
    openStatistics(h, "學測", "詞彙題");

    ASSERT_TRUE(h.tapNamed("clearRecords"));
    ASSERT_NE(h.alerts.open(), nullptr);
    const engine::AlertRequest& asked = h.alerts.open()->request;
    EXPECT_EQ(asked.title, "提示");
    EXPECT_EQ(asked.message, "是否要清除紀錄 ?");
    EXPECT_EQ(asked.buttons, (std::vector<std::string>{"YES", "NO"}));
    // Answers are indexes into the buttons: 1 is NO and 0 is YES. After NO the file must be the
    // same text, byte for byte.
    h.alerts.answer(1);
    EXPECT_EQ(h.document("pastExamStatistics.json"), kHistory);
    EXPECT_EQ(rows(h).size(), 3u);

    ASSERT_TRUE(h.tapNamed("clearRecords"));
    h.alerts.answer(0);
    EXPECT_FALSE(h.shows("111年考古題"));
    const std::string cleared = h.document("pastExamStatistics.json").value();
    // Clearing removes the section's key altogether and leaves no empty list behind. Parsed values
    // are compared, since a rewritten file need not keep the spacing of kHistory.
    json expected = json::parse(kHistory);
    expected.erase("學測_詞彙題");
    EXPECT_EQ(json::parse(cleared), expected);

    // A second YES on the emptied screen leaves the history as it was.
    ASSERT_TRUE(h.tapNamed("clearRecords"));
    h.alerts.answer(0);
    EXPECT_EQ(h.document("pastExamStatistics.json"), cleared);
    EXPECT_EQ(h.scene(), "pastExamStatistics");
}

// The alert can outlive the screen that opened it. Its YES must then change nothing, although the
// attempts are still in the file.
TEST(PastExamStatistics, AnAnswerAfterTheScreenHasGoneClearsNothing) {
    Harness h(withHistory(kHistory));
    openStatistics(h, "學測", "詞彙題");
    ASSERT_TRUE(h.tapNamed("clearRecords"));
    h.backKey();
    h.advance(10);
    ASSERT_EQ(h.scene(), "pastExamPage2");
    h.alerts.answer(0);
    EXPECT_EQ(h.document("pastExamStatistics.json"), kHistory);
}
