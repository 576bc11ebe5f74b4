// The quiz menu driven as a student would: the filters and their count, the
// class dots, the ten-word minimum at its edge and the start of each mode.
#include <gtest/gtest.h>

#include "quizScreens.h"

namespace quiz_screens {
namespace {

double modeAlpha(const Harness& h, int mode) {
    auto b = button(h, "mode" + std::to_string(mode));
    return b ? b->parent()->alpha : -1;
}

std::string countLine(const Harness& h) {
    return textOf(h, "rangeCount");
}

TEST(Quiz0, FirstUseShowsEveryWordWithNoFilterAndTheFirstMode) {
    Harness h;
    openMenu(h, records(numbered(12)));
    EXPECT_TRUE(h.shows("QUIZ"));
    EXPECT_EQ(countLine(h), "範圍內的單字: 12");
    EXPECT_TRUE(h.findNamed("bookmarkFilterTick").empty());
    EXPECT_TRUE(h.findNamed("familiarityFilterTick").empty());
    EXPECT_EQ(h.findNamed("classDot1").size(), 1u);
    EXPECT_EQ(modeAlpha(h, 1), 1);
    for (int mode : {2, 3, 4}) EXPECT_DOUBLE_EQ(modeAlpha(h, mode), 0.505);
    EXPECT_FALSE(h.shows("單字量應大於10個才可測驗英翻中、中翻英"));
}

// Nine words close the four-choice modes, ten open them; a stored
// four-choice mode moves to spelling, which the start then writes.
TEST(Quiz0, TenWordMinimumAtItsEdge) {
    struct Case {
        int words;
        bool open;
    };
    for (Case c : {Case{9, false}, {10, true}}) {
        SCOPED_TRACE(c.words);
        HarnessOptions o;
        o.documents["quizMode"] = "1";
        Harness h(o);
        openMenu(h, records(numbered(c.words)));
        EXPECT_EQ(button(h, "mode1")->enabled(), c.open);
        EXPECT_EQ(button(h, "mode2")->enabled(), c.open);
        EXPECT_EQ(h.shows("單字量應大於10個才可測驗英翻中、中翻英"), !c.open);
        EXPECT_EQ(h.app->state.quiz.quizMode, c.open ? 1 : 3);
        h.tapNamed("mode2");
        EXPECT_EQ(h.app->state.quiz.quizMode, c.open ? 2 : 3);
        h.tapNamed("startButton");
        h.advance(400);
        EXPECT_EQ(h.scene(), c.open ? "gameplay" : "gameplay1");
        EXPECT_EQ(h.document("quizMode"), c.open ? "2" : "3");
    }
}

TEST(Quiz0, FiltersNarrowTheRangeAndMoveTheModeOnlyOneWay) {
    HarnessOptions o;
    o.documents["saveWords.json"] = R"({"w1": 1, "w2": 1, "w3": 1, "w4": 1})";
    o.documents["memory.json"] = R"({"w1": 1, "w2": 2, "w3": 3, "w5": 1})";
    Harness h(o);
    openMenu(h, records(numbered(12)));
    h.tapNamed("mode2");

    h.tapNamed("bookmarkFilter");
    EXPECT_EQ(h.document("customSave"), "1");
    EXPECT_EQ(countLine(h), "範圍內的單字: 4");
    EXPECT_EQ(h.app->state.quiz.quizMode, 3);
    EXPECT_FALSE(button(h, "mode2")->enabled());

    h.tapNamed("bookmarkFilter");
    EXPECT_EQ(h.document("customSave"), "0");
    EXPECT_EQ(countLine(h), "範圍內的單字: 12");
    EXPECT_TRUE(button(h, "mode2")->enabled());
    EXPECT_EQ(h.app->state.quiz.quizMode, 3);

    // The class steps with the filter off too, without changing the count.
    h.tapNamed("familiarityClass");
    EXPECT_EQ(h.document("customMemoryColor"), "2");
    EXPECT_EQ(countLine(h), "範圍內的單字: 12");
    EXPECT_EQ(h.findNamed("classDot2").size(), 1u);

    h.tapNamed("familiarityFilter");
    EXPECT_EQ(h.document("customMemory"), "1");
    EXPECT_EQ(countLine(h), "範圍內的單字: 1");  // w2 "中"

    struct Step {
        const char* stored;
        const char* count;
    };
    // 3 "高": w3; 4 not rated: w4, w6 to w12; 5 all but "高"; then 1 "低".
    for (Step s : {Step{"3", "範圍內的單字: 1"},
                   {"4", "範圍內的單字: 8"},
                   {"5", "範圍內的單字: 11"},
                   {"1", "範圍內的單字: 2"}}) {
        h.tapNamed("familiarityClass");
        EXPECT_EQ(h.document("customMemoryColor"), s.stored);
        EXPECT_EQ(countLine(h), s.count);
    }
    EXPECT_EQ(h.findNamed("classDot1").size(), 1u);

    // Both filters: bookmarked words rated "低".
    h.tapNamed("bookmarkFilter");
    EXPECT_EQ(countLine(h), "範圍內的單字: 1");
    h.tapNamed("startButton");
    h.advance(400);
    ASSERT_EQ(h.scene(), "gameplay1");
    ASSERT_EQ(h.app->state.study.showWords.size(), 1u);
    EXPECT_EQ(h.app->state.study.showWords[0]->A, "w1");
}

TEST(Quiz0, StoredFiltersHoldOnTheNextVisit) {
    HarnessOptions o;
    o.documents["customSave"] = "1";
    o.documents["customMemory"] = "1";
    o.documents["customMemoryColor"] = "5";
    o.documents["quizMode"] = "4";
    Harness h(o);
    openMenu(h, records(numbered(3)));
    EXPECT_EQ(h.findNamed("bookmarkFilterTick").size(), 1u);
    EXPECT_EQ(h.findNamed("familiarityFilterTick").size(), 1u);
    for (const char* dot : {"classDot5", "classDot1", "classDot2"})
        EXPECT_EQ(h.findNamed(dot).size(), 1u) << dot;
    EXPECT_EQ(countLine(h), "範圍內的單字: 0");
    EXPECT_EQ(modeAlpha(h, 4), 1);
}

TEST(Quiz0, NothingInRangeAlertsAndWritesNothing) {
    HarnessOptions o;
    o.documents["customSave"] = "1";
    Harness h(o);
    openMenu(h, records(numbered(5)));
    h.tapNamed("mode4");
    h.tapNamed("startButton");
    h.advance(400);
    EXPECT_EQ(h.scene(), "quiz0");
    ASSERT_NE(h.alerts.open(), nullptr);
    EXPECT_EQ(h.alerts.open()->request.title, "提示");
    EXPECT_EQ(h.alerts.open()->request.message, "目前範圍內沒有單字");
    // Read, so made holding "0", but never written.
    EXPECT_EQ(h.document("quizMode"), "0");
}

// The run gets the list's words in order, twice where the list holds a word
// twice; a record without a word is never asked.
TEST(Quiz0, RunTakesTheListInOrderWithoutWordlessRecords) {
    Harness h;
    // A stand-in, since the quiz shuffles the run as it builds.
    testing_support::addTestScreen(h, "gameplay1", std::string("quiz0"));
    app::WordList words = records({{"b", "1"}, {"a", "2"}, {"", "3"}, {"b", "1"}});
    openMenu(h, words);
    EXPECT_EQ(countLine(h), "範圍內的單字: 3");
    h.tapNamed("mode3");
    h.tapNamed("startButton");
    EXPECT_EQ(h.app->state.study.showWords, (app::WordList{words[0], words[1], words[3]}));
}

TEST(Quiz0, BackArrowGoesToTheWordListInUseAndKeepsNoMode) {
    Harness h;
    testing_support::addTestScreen(h, "words2", std::string("level"));
    h.app->state.study.wordList = "words2";
    openMenu(h, records(numbered(12)));
    h.tapNamed("mode4");
    h.tapNamed("quizMenuBack");
    h.advance(10);
    EXPECT_EQ(h.scene(), "words2");
    // Read, so made holding "0", but never written.
    EXPECT_EQ(h.document("quizMode"), "0");
}

// At every shape each mode button and "開 始" take touches over their whole
// box inside the content area, and the class dots are round on the device
// (as high as wide once stretched: their height is multiplied by a).
TEST(Quiz0, ModesStartAndDotsHoldTheirShapeAtEveryShape) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name());
        Harness h(shaped(shape));
        h.app->saveRecord("customMemoryColor", "5");
        openMenu(h, records(numbered(12)));
        const double foot = 480 - h.app->state.layout.bottomHeight;
        for (const char* name : {"mode1", "mode2", "mode3", "mode4", "startButton"}) {
            auto found = h.findNamed(name).at(0);
            EXPECT_LE(found->contentBounds().yMax, foot) << name;
            EXPECT_EQ(missedPoint(h, found), std::nullopt)
                << name << " missed at " << where(missedPoint(h, found));
        }
        for (const char* name : {"classDot5", "classDot1", "classDot2"}) {
            auto found = h.findNamed(name);
            ASSERT_EQ(found.size(), 1u) << name;
            const engine::Bounds b = found[0]->contentBounds();
            EXPECT_NEAR(b.height(), b.width() * h.app->state.layout.a, 0.01) << name;
        }
    }
}

}  // namespace
}  // namespace quiz_screens
