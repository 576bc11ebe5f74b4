/*
 * Drives the "words - 複製 (3)" scene through the test harness and checks its title, its rows, its
 * sorting and what it passes on to the card and the quiz. The fixture loads a three-word book,
 * goes straight to the scene by name and reads the outcome from the shared study state.
 * Familiarity marks reach the records while the rows are made, after the sort of that same build,
 * so a first and a second build under one stored order can give different lists.
 */
#include <gtest/gtest.h>

#include "lib/saveBtn.h"
#include "study/wordsCopy3.h"
#include "studyFixture.h"

using namespace study_fixture;
using testing_support::HarnessOptions;

namespace {

const char* kScene = "words - 複製 (3)";

// A unit whose records come out of "No" order, with a title and a subtitle
// on its first record.
HarnessOptions book() {
    json b = json::array();
    for (int no : {3, 1, 2})
        b.push_back(word(7, no, "w" + std::to_string(no), {{"title0", "第七課"}, {"title", "家"}}));
    HarnessOptions o;
    o.documents["data/Book.json"] = b.dump();
    o.documents["memory.json"] = R"({"w3": 2, "w1": 3, "w2": 1})";
    o.documents["saveWords.json"] = R"({"w2": 1})";
    return o;
}

struct WordListVariant : ::testing::Test {
    WordListVariant() : h(book()) {
        addStandIn(h, "words1", "words", kScene);
        addStandIn(h, "quiz0", "words", kScene);
    }
    // levelSelect1 is a position, not the unit's own number: 1 picks the single unit here, whose
    // records carry 7. It must be set before gotoScene, which builds the list from it.
    void open() {
        openBook(h, {"Book"});
        h.app->state.study.levelSelect1 = 1;
        h.engine->scenes().gotoScene(kScene);
        h.advance(10);
    }
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        for (const auto& w : h.app->state.study.showWords) out.push_back(w->A);
        return out;
    }
    Harness h;
};

TEST_F(WordListVariant, ItsTitleIgnoresTheUnitTitleAndNoRowKeepsAHeart) {
    open();
    EXPECT_TRUE(h.shows("Unit 7"));
    EXPECT_TRUE(h.shows("家"));
    EXPECT_FALSE(h.shows("第七課"));
    EXPECT_TRUE(h.findNamed("saveBtn").empty());
    EXPECT_EQ(h.findNamed("memoryBtn").size(), 3u);
    // saveWords.json bookmarks w2, yet its record stays at 0 too: this scene does not copy
    // bookmarks into the records.
    for (const auto& w : h.app->state.study.showWords) EXPECT_EQ(w->save, 0) << w->A;
    EXPECT_EQ(h.app->state.study.wordList, kScene);
    EXPECT_EQ(shown(), (std::vector<std::string>{"w3", "w1", "w2"}));
}

TEST_F(WordListVariant, TheStoredOrderSortsOnceAndRebuildsOnce) {
    h.writeDocument("sequence", "3");
    open();
    // The first build sorted by the marks its records had: none yet, so the
    // list stays; the rows made then set them.
    EXPECT_EQ(shown(), (std::vector<std::string>{"w3", "w1", "w2"}));
    EXPECT_EQ(h.app->state.study.reloadTime, 1);
    EXPECT_EQ(h.app->state.study.showWords[0]->memory, 2);

    // Back from the card the marks are set: the list sorts by them alone.
    ASSERT_TRUE(h.tapText("w1"));
    ASSERT_EQ(h.scene(), "words1");
    h.engine->scenes().gotoScene(kScene);
    h.advance(10);
    // By the marks from memory.json: w2 has 1, w3 has 2, w1 has 3.
    EXPECT_EQ(shown(), (std::vector<std::string>{"w2", "w3", "w1"}));
    EXPECT_EQ(h.document("sequence"), "3");
}

TEST_F(WordListVariant, OrdersSortByTheirOwnKeyAlone) {
    app::WordList words;
    for (auto [no, save, memory] : {std::tuple{3.0, 0, 4}, {1.0, 1, 2}, {2.0, 0, 2}, {4.0, 1, 1}}) {
        auto w = std::make_shared<app::WordRecord>();
        w->A = "w" + std::to_string(static_cast<int>(no));
        w->No = no;
        w->save = save;
        w->memory = memory;
        words.push_back(w);
    }
    auto order = [&](int n) {
        app::WordList sorted = words;
        app::sortByKey(sorted, n);
        std::vector<std::string> out;
        for (const auto& w : sorted) out.push_back(w->A);
        return out;
    };
    EXPECT_EQ(order(1), (std::vector<std::string>{"w1", "w2", "w3", "w4"}));
    // Equal keys keep the order they had, not "No" order.
    EXPECT_EQ(order(2), (std::vector<std::string>{"w1", "w4", "w3", "w2"}));
    // w1 and w2 both have memory 2 and stay as they came; w4 with 1 goes first, w3 with 4 last.
    EXPECT_EQ(order(3), (std::vector<std::string>{"w4", "w1", "w2", "w3"}));
    EXPECT_EQ(order(0), (std::vector<std::string>{"w3", "w1", "w2", "w4"}));
}

TEST_F(WordListVariant, APopupChoiceRebuildsOnceInItsOrder) {
    open();
    ASSERT_TRUE(h.tapNamed("sortButton"));
    ASSERT_TRUE(h.shows("排序方式"));
    EXPECT_EQ(h.findText("排序方式")->size(), 18);
    EXPECT_EQ(h.findText("基本排序")->size(), 17);
    ASSERT_TRUE(h.tapText("依熟悉度排序"));
    EXPECT_EQ(h.scene(), kScene);
    // Unlike the stored order at a first build, a choice in the popup sorts at once, because the
    // rows already on screen have set the marks.
    EXPECT_EQ(shown(), (std::vector<std::string>{"w2", "w3", "w1"}));
    EXPECT_EQ(h.document("sequence"), "3");
    EXPECT_FALSE(h.shows("排序方式"));
}

TEST_F(WordListVariant, ItHandsTheCardAndTheQuizWhatTheWordListDoes) {
    open();
    ASSERT_TRUE(h.tapText("w2"));
    EXPECT_EQ(h.scene(), "words1");
    // w2 is the third row in book order, and levelSelect2 counts rows from 1.
    EXPECT_EQ(h.app->state.study.levelSelect2, 3);
    h.engine->scenes().gotoScene(kScene);
    h.advance(10);
    ASSERT_TRUE(h.tapNamed("quizButton"));
    EXPECT_EQ(h.scene(), "quiz0");
    ASSERT_EQ(h.app->state.study.quizWords.size(), 3u);
    EXPECT_EQ(h.app->state.study.quizWords[2]->Num, 3);
    // Review mode is read when the scene is built, so it has to be set before gotoScene; it
    // changes both the title and the page to go back to.
    h.app->state.study.reviewMode = true;
    h.engine->scenes().gotoScene(kScene);
    h.advance(10);
    EXPECT_TRUE(h.shows("錯誤複習"));
    EXPECT_EQ(h.app->state.shell.previousPage, "gameover");
}

}  // namespace
