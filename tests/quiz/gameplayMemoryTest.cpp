// The familiarity run driven as a student would: the reveal, the ratings
// saved at once into memory.json beside what it held, and the tally.
#include <gtest/gtest.h>

#include "quizScreens.h"

namespace quiz_screens {
namespace {

void rateShown(Harness& h, int level) {
    // The rating buttons don't exist until the reveal, so the order matters. The rating itself
    // moves on to the next word, or to the results after the last one.
    h.tapNamed("reveal");
    h.tapNamed("rate" + std::to_string(level));
    h.advance(10);
}

TEST(GameplayMemory, RatingsAreSavedBesideOtherKeysAndTallied) {
    HarnessOptions o;
    o.documents["memory.json"] = R"({"kept": 2, "w1": 3})";
    Harness h(o);
    openMenu(h, records(numbered(4)));
    startMode(h, 4);
    ASSERT_EQ(h.scene(), "gameplayMemory");
    EXPECT_EQ(h.app->state.quiz.quizMode, 1);
    EXPECT_TRUE(h.findNamed("memoryBtn").empty());
    EXPECT_EQ(h.findNamed("saveBtn").at(0)->x, 305);

    // No rating before the reveal; a second reveal adds no second set.
    json expected = {{"kept", 2}};
    EXPECT_TRUE(h.findNamed("rate1").empty());
    h.tapNamed("reveal");
    h.tapNamed("reveal");
    EXPECT_EQ(h.findNamed("rate1").size(), 1u);
    expected[textOf(h, "word")] = 1;
    h.tapNamed("rate1");
    h.advance(10);
    for (int level : {1, 2, 3}) {
        if (level == 3) {
            EXPECT_EQ(textOf(h, "questionCounter"), "4/4");
        }
        expected[textOf(h, "word")] = level;
        rateShown(h, level);
    }

    EXPECT_EQ(h.scene(), "gameover");
    EXPECT_EQ(h.app->state.quiz.quizMode, 4);
    // Each word holds the level it was given ("w1" its new one), beside the
    // key that was there.
    ASSERT_EQ(expected.size(), 5u) << "four different words were rated";
    EXPECT_EQ(json::parse(*h.document("memory.json")), expected);
    EXPECT_EQ(textOf(h, "tally1"), "2");
    EXPECT_EQ(textOf(h, "tally2"), "1");
    EXPECT_EQ(textOf(h, "tally3"), "1");
    EXPECT_TRUE(h.findNamed("reviewButton").empty());
    EXPECT_TRUE(h.findNamed("accuracyRing").empty());
}

TEST(GameplayMemory, LeftEarlyKeepsItsRatingsAndMode) {
    Harness h;
    openMenu(h, records(numbered(5)));
    startMode(h, 4);
    for (int k = 0; k < 3; ++k) rateShown(h, 2);
    h.tapNamed("quizBack");
    h.advance(400);
    EXPECT_EQ(h.scene(), "quiz0");
    // Three different words were rated, and their ratings are in the file though the run didn't
    // reach its end.
    EXPECT_EQ(json::parse(*h.document("memory.json")).size(), 3u);
    EXPECT_EQ(h.app->state.quiz.quizMode, 4);
}

TEST(GameplayMemory, BoxTintFollowsTheStoredLevelAndPhoneticsShowOnlyWhenGiven) {
    struct Case {
        const char* memory;
        const char* phonetics;
        bool tinted, showsPhonetics;
    };
    // A word without a stored level gets no tint. Both "." and an empty string stand for no
    // phonetics, and then the line is left out entirely, brackets too.
    for (Case c : {Case{R"({"w": 3})", "wɜː", true, true},
                   {"{}", ".", false, false},
                   {"{}", "", false, false}}) {
        SCOPED_TRACE(c.phonetics);
        HarnessOptions o;
        o.documents["memory.json"] = c.memory;
        Harness h(o);
        openMenu(h, records({{"w", "字", c.phonetics}}));
        startMode(h, 4);
        auto box = h.findNamed("questionBox").at(0);
        const auto& high = h.app->state.theme.memoryRgb[3];
        // The tint is the colour of the stored level, 3, at an opacity of 0.22. Both must match
        // for the box to count as tinted.
        EXPECT_EQ(box->fill->r == high.r && box->fill->a == 0.22, c.tinted);
        EXPECT_EQ(h.findNamed("phonetics").size(), c.showsPhonetics ? 1u : 0u);
        if (c.showsPhonetics) {
            EXPECT_EQ(textOf(h, "phonetics"), "[wɜː]");
        }
    }
}

// At every shape, once revealed, the reveal button, the three ratings and
// "結 束" each take touches over their whole box, inside the content area
// above the bottom inset, and no touch area lies over the ratings' labels;
// a meaning of two lines shows both.
TEST(GameplayMemory, RevealRatingsAndEndButtonTakeTheirWholeBoxAtEveryShape) {
    std::vector<Entry> run = numbered(3);
    run[0].c = run[1].c = run[2].c = "兩行的意思兩行的意思兩行的意思兩行的意思";
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name());
        Harness h(shaped(shape));
        const double line = lineHeight(h);
        openMenu(h, records(run));
        startMode(h, 4);
        h.tapNamed("reveal");
        const double foot = 480 - h.app->state.layout.bottomHeight;
        for (const char* name : {"reveal", "rate1", "rate2", "rate3", "endButton"}) {
            auto found = h.findNamed(name);
            ASSERT_EQ(found.size(), 1u) << name;
            const engine::Bounds b = found[0]->contentBounds();
            EXPECT_GE(b.yMin, 0) << name;
            EXPECT_LE(b.yMax, foot) << name;
            EXPECT_EQ(missedPoint(h, found[0]), std::nullopt)
                << name << " missed at " << where(missedPoint(h, found[0]));
        }
        for (const auto& text : h.visibleTexts()) {
            if (text->text() == "低" || text->text() == "中" || text->text() == "高") {
                EXPECT_EQ(controlDrawnOver(h, text), "") << text->text();
            }
        }
        auto meaning = named(h, "meaning");
        EXPECT_FALSE(meaning->parent()->clip.has_value());
        EXPECT_NEAR(meaning->height(), 2 * line, 0.5);
        const engine::Bounds m = meaning->contentBounds(), r = button(h, "reveal")->contentBounds();
        EXPECT_TRUE(m.yMin >= r.yMin && m.yMax <= r.yMax)
            << m.yMin << "-" << m.yMax << " in " << r.yMin << "-" << r.yMax;
    }
}

}  // namespace
}  // namespace quiz_screens
