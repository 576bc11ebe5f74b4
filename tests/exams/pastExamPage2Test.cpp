// The paper list: which papers it lists, the bookmark counts, the row it
// tints, the runs its rows start, and the statistics icon.
#include <gtest/gtest.h>

#include <set>

#include "examScreens.h"
#include "exams/examQuestion.h"
#include "support/listDrags.h"

using namespace exam_screens;
using app::exams::examState;

namespace {

// 學測's main set: vocabulary papers of 109 (12 questions, the last never
// asked), 110 (one question) and 111 (15), and a 112 paper of two, one of
// them never asked.
json vocabularySet() {
    json set = json::array();
    addPaper(set, 109, 1, 12);
    set.back()["R"] = "#";
    addPaper(set, 110, 1, 1);
    addPaper(set, 111, 1, 15);
    addPaper(set, 112, 1, 2);
    set.back()["R"] = "#";
    return set;
}

testing_support::HarnessOptions withDocuments(std::map<std::string, std::string> documents) {
    testing_support::HarnessOptions o;
    o.documents = std::move(documents);
    return o;
}

// The texts of the row whose label is `label`.
std::vector<std::string> rowTexts(const Harness& h, const std::string& label) {
    for (const Row& row : rows(h))
        if (!row.texts.empty() && row.texts.front() == label) return row.texts;
    return {};
}

std::set<std::string> idSet(const app::exams::QuestionList& questions) {
    const std::vector<std::string> all = ids(questions);
    return {all.begin(), all.end()};
}

}  // namespace

TEST(PastExamPage2, ListsPapersOfTwoQuestionsOrMoreUnderTheRandomTest) {
    Harness h;
    useSet(h, "exam1", vocabularySet());
    openPapers(h, "學測", "詞彙題");
    EXPECT_EQ(labels(h),
              (std::vector<std::string>{"隨機試題", "109年考古題", "111年考古題", "112年考古題"}));
    EXPECT_TRUE(h.shows("學測 - 詞彙題"));
    EXPECT_EQ(h.app->state.shell.previousPage, "pastExamPage1");
    // Without a stored row the random test is tinted.
    EXPECT_EQ(tintedRows(h), std::vector<size_t>{0});
}

TEST(PastExamPage2, ATitleTooWideShrinksInHalfStepsDownToTen) {
    Harness h;
    openPapers(h, "國中教育會考", std::string(40, 'W'));
    auto title = h.findNamed("paperListTitle");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(std::static_pointer_cast<engine::Text>(title.front())->size(), 10);
    EXPECT_EQ(labels(h), std::vector<std::string>{"隨機試題"});
}

TEST(PastExamPage2, CountsTheBookmarkedAskedQuestionsOfListedPapers) {
    // Counted: three of 109 and one of 111. Not counted: 109's never-asked
    // question, the one-question paper 110, 112's never-asked question, a
    // value other than 1 and an id of no question.
    const json marks = {{"109_1_1", 1}, {"109_1_5", 1},  {"109_1_11", 1}, {"109_1_12", 1},
                        {"110_1_1", 1}, {"111_1_15", 1}, {"111_1_2", 0},  {"111_1_3", "1"},
                        {"112_1_2", 1}, {"999_1_1", 1}};
    Harness h(withDocuments({{"pastExam.json", marks.dump()}}));
    useSet(h, "exam1", vocabularySet());
    addStandIns(h);
    openPapers(h, "學測", "詞彙題");
    EXPECT_EQ(rowTexts(h, "隨機試題"), (std::vector<std::string>{"隨機試題", "x4"}));
    EXPECT_EQ(rowTexts(h, "109年考古題"), (std::vector<std::string>{"109年考古題", "x3"}));
    EXPECT_EQ(rowTexts(h, "111年考古題"), (std::vector<std::string>{"111年考古題", "x1"}));
    EXPECT_EQ(rowTexts(h, "112年考古題"), std::vector<std::string>{"112年考古題"});
    ASSERT_EQ(h.findNamed("bookmarkRun").size(), 3u);

    // The marker of 109 starts a run of its bookmarked questions only.
    ASSERT_TRUE(h.tapNamed("bookmarkRun", 1));
    ASSERT_EQ(h.scene(), "pastExamQuiz");
    auto& es = examState(*h.app);
    EXPECT_EQ(idSet(es.quizArray), (std::set<std::string>{"109_1_1", "109_1_5", "109_1_11"}));
    EXPECT_EQ(es.select2, app::exams::FieldValue{109.0});

    // Back on the list, 109's row is the one tinted; the random test's
    // marker runs the bookmarks of every listed paper.
    h.backKey();
    h.advance(10);
    ASSERT_EQ(h.scene(), "pastExamPage2");
    EXPECT_EQ(tintedRows(h), std::vector<size_t>{1});
    EXPECT_EQ(json::parse(h.document("pastExamSelect2.json").value()), json({{"學測詞彙題", 1}}));
    ASSERT_TRUE(h.tapNamed("bookmarkRun", 0));
    EXPECT_EQ(idSet(es.quizArray),
              (std::set<std::string>{"109_1_1", "109_1_5", "109_1_11", "111_1_15"}));
    EXPECT_EQ(es.select2, app::exams::FieldValue{std::string("隨機試題")});
}

// A touch on a paper or on its marker that moves more than 10 units,
// sideways too, goes to the list: it scrolls and starts no run.
TEST(PastExamPage2, ATouchThatMovesMoreThanTenUnitsIsTheListsAndStartsNoRun) {
    json set = json::array(), marks = json::object();
    for (int year = 80; year < 110; ++year) {
        addPaper(set, year, 1, 2);
        marks[std::to_string(year) + "_1_1"] = 1;
    }
    for (const auto& drag : testing_support::tapCancellingDrags()) {
        SCOPED_TRACE(drag.name);
        for (bool onMarker : {false, true}) {
            SCOPED_TRACE(onMarker ? "on the marker" : "on the row");
            Harness h(withDocuments({{"pastExam.json", marks.dump()}}));
            useSet(h, "exam1", set);
            addStandIns(h);
            openPapers(h, "學測", "詞彙題");
            engine::TableView* list =
                testing_support::findTable(h.engine->scenes().current()->view());
            ASSERT_TRUE(list);
            const engine::Bounds b = onMarker ? h.findNamed("bookmarkRun").at(2)->contentBounds()
                                              : h.findText("81年考古題")->contentBounds();
            testing_support::dragAlong(h, {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2}, drag,
                                       [list] { return list->contentOffsetY(); });
            EXPECT_EQ(h.scene(), drag.opens ? "pastExamQuiz" : "pastExamPage2");
        }
    }
}

TEST(PastExamPage2, ARowRunsItsPaperWithoutTheNeverAskedQuestionsNumberedInPaperOrder) {
    Harness h;
    useSet(h, "exam1", vocabularySet());
    addStandIns(h);
    openPapers(h, "學測", "詞彙題");
    auto& es = examState(*h.app);

    ASSERT_TRUE(h.tapText("112年考古題"));
    ASSERT_EQ(h.scene(), "pastExamQuiz");
    EXPECT_EQ(ids(es.quizArray), std::vector<std::string>{"112_1_1"});
    EXPECT_EQ(es.select2, app::exams::FieldValue{112.0});

    h.backKey();
    h.advance(10);
    EXPECT_TRUE(es.quizArray.empty());
    ASSERT_TRUE(h.tapText("109年考古題"));
    ASSERT_EQ(es.quizArray.size(), 11u);
    for (const auto& q : es.quizArray) {
        // "109_1_<n>" holds place n of the paper.
        EXPECT_EQ(q->id(), "109_1_" + std::to_string(q->NN));
        EXPECT_FALSE(q->neverAsked());
    }
    // The random test joins 109 and 111 (and 112's asked question).
    h.backKey();
    h.advance(10);
    ASSERT_TRUE(h.tapText("隨機試題"));
    EXPECT_EQ(es.quizArray.size(), 11u + 15u + 1u);
    EXPECT_EQ(es.select2, app::exams::FieldValue{std::string("隨機試題")});
}

TEST(PastExamPage2, TheRandomTestTakesFiftyQuestionsOfAVocabularySectionAndWholePassagesElsewhere) {
    struct Case {
        const char* name;
        const char* section;
        int type;
        std::vector<std::vector<int>> papers;  // the passages of each paper
        size_t randomTest, firstPaper;
    };
    const Case cases[] = {
        // Three papers of 30 questions: the random test stops at 50; a
        // paper of 60 keeps all of them.
        {"vocabulary", "詞彙題", 1, {{60}, {30}, {30}}, 50, 60},
        // Passages of 12, 20, 18 and 10: whatever their order, the first
        // three come to 50 at most, so the fourth joins too.
        {"passages of 60", "閱讀測驗", 4, {{12, 20}, {18, 10}}, 60, 32},
        // Two passages of 30 pass 50, and the rest is left out.
        {"passages of 30", "閱讀測驗", 4, {{30}, {30}, {30}}, 60, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json set = json::array();
        for (size_t p = 0; p < c.papers.size(); ++p) {
            if (c.type == 1) {
                addPaper(set, 100 + p, c.type, c.papers[p][0]);
            } else {
                addPassagePaper(set, 100 + p, c.type, c.papers[p]);
            }
        }
        Harness h;
        useSet(h, "exam1", set);
        addStandIns(h);
        openPapers(h, "學測", c.section);
        auto& es = examState(*h.app);
        ASSERT_TRUE(h.tapText("隨機試題"));
        EXPECT_EQ(es.quizArray.size(), c.randomTest);
        h.backKey();
        h.advance(10);
        ASSERT_TRUE(h.tapText("100年考古題"));
        EXPECT_EQ(es.quizArray.size(), c.firstPaper);
    }
}

TEST(PastExamPage2, APassagePaperRunsItsPassagesShuffledEachInItsOwnOrder) {
    json set = json::array();
    addPassagePaper(set, 108, 2, {3, 4, 2, 5, 3, 4});
    Harness h;
    useSet(h, "exam1", set);
    addStandIns(h);
    openPapers(h, "學測", "綜合測驗(克漏字)");
    auto& es = examState(*h.app);
    ASSERT_TRUE(h.tapText("108年考古題"));
    ASSERT_EQ(es.quizArray.size(), 21u);
    std::vector<std::string> passages;
    for (size_t i = 0; i < es.quizArray.size(); ++i) {
        const auto& q = *es.quizArray[i];
        const std::string passage = app::exams::fieldText(q.QQ);
        if (passages.empty() || passages.back() != passage) {
            passages.push_back(passage);
        } else {
            EXPECT_EQ(q.NN, es.quizArray[i - 1]->NN + 1) << q.id();
        }
    }
    EXPECT_EQ(passages.size(), 6u);
    EXPECT_FALSE(std::is_sorted(passages.begin(), passages.end()));
}

TEST(PastExamPage2, StartsWithinOneSecondComeOutInTheSameOrder) {
    json set = json::array();
    addPaper(set, 105, 1, 30);
    Harness h;
    useSet(h, "exam1", set);
    addStandIns(h);
    auto& es = examState(*h.app);
    auto start = [&] {
        openPapers(h, "學測", "詞彙題");
        h.tapText("105年考古題");
        return ids(es.quizArray);
    };
    const auto first = start();
    const auto again = start();
    EXPECT_EQ(first, again);
    h.system.wallClock += 1;
    EXPECT_NE(start(), first);
}

// Each launch starts its engine clock at 0: two launches that start a run
// the same time after launch still shuffle by the wall clock.
TEST(PastExamPage2, LaunchesShuffleByTheWallClock) {
    json set = json::array();
    addPaper(set, 105, 1, 30);
    auto launchAndStart = [&](int64_t second) {
        Harness h;
        h.system.wallClock = second;
        useSet(h, "exam1", set);
        addStandIns(h);
        openPapers(h, "學測", "詞彙題");
        h.tapText("105年考古題");
        return ids(examState(*h.app).quizArray);
    };
    const auto first = launchAndStart(1'800'000'000);
    EXPECT_EQ(launchAndStart(1'800'000'000), first);
    EXPECT_NE(launchAndStart(1'800'086'400), first);
}

TEST(PastExamPage2, ARunWithNothingToAskShowsAToastAndKeepsNoChoice) {
    json set = json::array();
    addPaper(set, 101, 1, 1);
    addPaper(set, 102, 1, 1);
    addPaper(set, 103, 2, 3);
    for (json& q : set)
        if (q["ZZ"] == 103) q["R"] = "#";
    Harness h;
    useSet(h, "exam1", set);
    addStandIns(h);

    // A section without a listed paper offers only the random test.
    openPapers(h, "學測", "詞彙題");
    EXPECT_EQ(labels(h), std::vector<std::string>{"隨機試題"});
    ASSERT_TRUE(h.tapText("隨機試題"));
    EXPECT_EQ(h.scene(), "pastExamPage2");
    EXPECT_TRUE(h.shows("沒有可作答的題目"));
    EXPECT_FALSE(h.document("pastExamSelect2.json"));

    // A paper of never-asked questions alone.
    h.advance(2000);
    openPapers(h, "學測", "綜合測驗(克漏字)");
    for (const char* row : {"103年考古題", "隨機試題"}) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(h.tapText(row));
        EXPECT_EQ(h.scene(), "pastExamPage2");
        EXPECT_TRUE(h.shows("沒有可作答的題目"));
        h.advance(2000);
    }
    EXPECT_FALSE(h.document("pastExamSelect2.json"));
}

TEST(PastExamPage2, TheStoredRowIsTintedAndOneBeyondTheListTintsNone) {
    struct Case {
        const char* stored;
        std::vector<size_t> tinted;
    };
    const Case cases[] = {
        {R"({"學測詞彙題": 2})", {2}},   {R"({"學測詞彙題": 4})", {}},
        {R"({"學測詞彙題": 0})", {0}},   {R"({"學測文意選填": 2})", {0}},
        {R"({"學測詞彙題": "2"})", {0}}, {R"({"學測詞彙題": -1})", {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Harness h(withDocuments({{"pastExamSelect2.json", c.stored}}));
        useSet(h, "exam1", vocabularySet());
        openPapers(h, "學測", "詞彙題");
        EXPECT_EQ(tintedRows(h), c.tinted);
    }
}

TEST(PastExamPage2, TheStatisticsIconOpensTheAttemptsOfTheSectionOrSaysThereAreNone) {
    const std::string attempt = R"({"n": 109, "w": 1, "r": 2, "t": "2027-01-02 03:04"})";
    struct Case {
        const char* name;
        std::optional<std::string> history;
        bool opens;
    };
    const Case cases[] = {
        {"no file", std::nullopt, false},
        {"another section", R"({"學測_文意選填": [)" + attempt + "]}", false},
        {"an emptied list", R"({"學測_詞彙題": []})", false},
        {"an unreadable file", "{", false},
        {"an attempt", R"({"學測_詞彙題": [)" + attempt + "]}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::HarnessOptions options;
        if (c.history) options.documents["pastExamStatistics.json"] = *c.history;
        Harness h(options);
        useSet(h, "exam1", vocabularySet());
        addStandIns(h);
        openPapers(h, "學測", "詞彙題");
        std::shared_ptr<engine::DisplayObject> icon;
        for (const auto& o : h.engine->scenes().current()->view().children())
            if (auto image = std::dynamic_pointer_cast<engine::Image>(o);
                image && image->path == "images/statisticsIcon.png")
                icon = image;
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->alpha, c.opens ? 0.9 : 0.4);
        ASSERT_TRUE(h.tapNamed("statisticsIcon"));
        EXPECT_EQ(h.scene(), c.opens ? "pastExamStatistics" : "pastExamPage2");
        EXPECT_EQ(h.shows("目前沒有紀錄"), !c.opens);
    }
}
