// The results screen: the accuracy with its ring and line, what shows after
// each kind of run, where the buttons go, and the mistake review road.
#include <gtest/gtest.h>

#include "app/studyFixture.h"
#include "lib/progressRing.h"
#include "quizScreens.h"

namespace quiz_screens {
namespace {

// The results of a run set by hand, entered from a stand-in scene `from`.
void showResults(Harness& h, const std::string& from, int mode, int right, int wrong,
                 std::optional<app::WordList> missed = app::WordList{}) {
    testing_support::addTestScreen(h, from, std::string("quiz0"));
    // The run's scene is entered before "gameover" because the results depend on where the player
    // came from: "pastExam" and "gameplay" give different screens for the same numbers.
    h.engine->scenes().gotoScene(from);
    h.advance(10);
    // The quiz state has to be complete before the results scene opens, since the tests read the
    // screen right after entry. An empty list of missed words and no list at all are separate
    // cases here.
    app::QuizState& q = h.app->state.quiz;
    q.quizMode = mode;
    q.rightNum = right;
    q.wrongNum = wrong;
    q.wrongWordsArray = std::move(missed);
    h.engine->scenes().gotoScene("gameover");
    h.advance(10);
}

// Returns -1 when there is no ring, so a missing ring can't pass for a ring with nothing lit,
// which gives 0.
int litSegments(const Harness& h) {
    auto found = h.findNamed("accuracyRing");
    if (found.empty()) return -1;
    return std::dynamic_pointer_cast<app::progressRing::Ring>(found[0])->lit();
}

TEST(Gameover, AccuracyRingAndLine) {
    struct Case {
        int right, wrong;
        const char* percent;
        int lit;
        const char* line;
    };
    // The percent is rounded up: 1 of 3 is 33.3 and shows 34%. The lit count fits 361 segments
    // times the shown percent, again rounded up: 0.34 * 361 = 122.74 gives 123, and 0.99 * 361 =
    // 357.39 gives 358. The raw third would light only 121. A run without answers must give 0%,
    // not a division by zero, and the special cheer needs a full 100%.
    for (Case c : {Case{0, 0, "0%", 0, "繼續加油！"},
                   {1, 0, "100%", 361, "太棒了！"},
                   {1, 2, "34%", 123, "繼續加油！"},
                   {2, 1, "67%", 242, "繼續加油！"},
                   {99, 1, "99%", 358, "繼續加油！"},
                   // Rounded up to 100 with a mistake: shown as 99.
                   {100, 1, "99%", 358, "繼續加油！"}}) {
        // The trace reads right/wrong, not right/total: "1/2" is one right out of three.
        SCOPED_TRACE(std::to_string(c.right) + "/" + std::to_string(c.wrong));
        Harness h;
        showResults(h, "gameplay", 1, c.right, c.wrong);
        EXPECT_TRUE(h.shows("結算"));
        EXPECT_EQ(textOf(h, "accuracy"), c.percent);
        EXPECT_EQ(litSegments(h), c.lit);
        EXPECT_EQ(textOf(h, "cheer"), c.line);
        EXPECT_EQ(textOf(h, "rightCount"), std::to_string(c.right));
        EXPECT_EQ(textOf(h, "wrongCount"), std::to_string(c.wrong));
        EXPECT_TRUE(h.shows("正確率"));
    }
}

TEST(Gameover, ModeLineAndRingColours) {
    struct Case {
        int mode;
        const char* line;
    };
    for (Case c : {Case{1, "英翻中"}, {2, "中翻英"}, {3, "拚字"}}) {
        Harness h;
        showResults(h, "gameplay", c.mode, 1, 0);
        EXPECT_EQ(textOf(h, "modeLine"), c.line);
    }
    for (double bg : {1.0, 0.1}) {
        Harness h;
        // Set before the results are entered, so that the ring is built under this theme.
        h.app->state.theme.mainBgColor = bg;
        showResults(h, "gameplay", 1, 1, 1);
        auto back = std::dynamic_pointer_cast<engine::Image>(h.findNamed("ringBackground").at(0));
        auto inner = std::dynamic_pointer_cast<engine::Image>(h.findNamed("ringInner").at(0));
        // The ring's background has two fixed shades, chosen at 0.5: a theme value of 0.1 gives
        // 0.3, and 1.0 gives 0.89. The inner part takes the theme value itself.
        EXPECT_EQ(back->tint->r, bg < 0.5 ? 0.3 : 0.89);
        EXPECT_EQ(inner->tint->r, bg);
        // 540 across, shown at a fifth.
        EXPECT_NEAR(back->contentBounds().width(), 108, 0.5);
    }
}

TEST(Gameover, ReviewShowsOnlyAfterMissedWordsOfAWordQuiz) {
    const app::WordList missed = records(numbered(2));
    struct Case {
        const char* from;
        int mode;
        std::optional<app::WordList> wrong;
        bool review, tally;
    };
    // The first and last cases differ only in the scene they come from, so mode and missed words
    // alone can't decide whether the review is offered. Mode 4 shows the tally in place of the
    // ring, even with missed words.
    for (const Case& c : {Case{"gameplay", 1, missed, true, false},
                          Case{"gameplay", 1, app::WordList{}, false, false},
                          Case{"gameplay1", 3, std::nullopt, false, false},
                          Case{"gameplayMemory", 4, missed, false, true},
                          Case{"pastExam", 1, missed, false, false}}) {
        SCOPED_TRACE(c.from);
        Harness h;
        showResults(h, c.from, c.mode, 1, 1, c.wrong);
        EXPECT_EQ(h.findNamed("reviewButton").size(), c.review ? 1u : 0u);
        EXPECT_EQ(h.shows("熟悉度"), c.tally);
        EXPECT_EQ(h.findNamed("accuracyRing").size(), c.mode == 4 ? 0u : 1u);
        // A hidden "錯誤複習" takes no taps.
        if (!c.review) {
            // The tap's own result is left unchecked, as there may be nothing to hit; what counts
            // is that the scene stays.
            h.tapText("錯誤複習");
            EXPECT_EQ(h.scene(), "gameover");
        }
    }
}

// After the old bank's quiz the missed words are cleared and "確 認" returns
// to its year list; after a word quiz it goes to the word list in use.
TEST(Gameover, ConfirmGoesBackWhereTheRunCameFrom) {
    struct Case {
        const char* from;
        const char* target;
    };
    for (Case c : {Case{"pastExam", "pastExam0"}, {"gameplay", "words"}}) {
        SCOPED_TRACE(c.from);
        Harness h;
        testing_support::addTestScreen(h, "pastExam0", std::nullopt);
        testing_support::addTestScreen(h, "words", std::string("level"));
        // Starts as true so that the check for false at the end proves the flag was reset on the
        // way.
        h.app->state.study.reviewMode = true;
        showResults(h, c.from, 1, 2, 1, records(numbered(1)));
        // Checked before "確 認" is tapped: the old bank's missed words are already dropped when the
        // results open, not by the button.
        EXPECT_EQ(h.app->state.quiz.wrongWordsArray.has_value(), std::string(c.from) != "pastExam");
        ASSERT_TRUE(h.tapText("確 認"));
        h.advance(10);
        EXPECT_EQ(h.scene(), c.target);
        EXPECT_FALSE(h.app->state.study.reviewMode);
    }
}

// Word list, quiz, results, the review of the missed words and back.
TEST(Gameover, MistakeReviewRoadAndBack) {
    using namespace study_fixture;
    json book = json::array();
    for (int k = 1; k <= 10; ++k) book.push_back(word(1, k, "w" + std::to_string(k)));
    HarnessOptions o;
    o.documents["data/Book.json"] = book.dump();
    Harness h(o);
    openBook(h, {"Book"});
    ASSERT_TRUE(h.tapText("Unit 1"));
    ASSERT_EQ(h.scene(), "words");
    ASSERT_TRUE(h.tapNamed("quizButton"));
    h.advance(10);
    ASSERT_EQ(h.scene(), "quiz0");
    startMode(h, 3);
    ASSERT_EQ(h.scene(), "gameplay1");

    // Two words missed, the others right.
    std::vector<std::string> missed;
    for (int n = 1; n <= 10; ++n) {
        // Answers are taken from the word list by position, so this relies on the run asking the
        // words in the list's order.
        const std::string a = h.app->state.study.showWords[n - 1]->A;
        // "x" is wrong for each word, as they read "w1" to "w10".
        h.lastTextInput()->type(n <= 2 ? "x" : a);
        h.lastTextInput()->submit();
        if (n <= 2) {
            missed.push_back(a);
            // After a miss the run goes on by the button; after a right answer it goes on by
            // itself once time has passed.
            h.tapNamed("nextWord");
        } else {
            h.advance(1400);
        }
    }
    endRun(h);
    ASSERT_EQ(h.scene(), "gameover");
    EXPECT_EQ(textOf(h, "accuracy"), "80%");

    ASSERT_TRUE(h.tapNamed("reviewButton"));
    h.advance(10);
    ASSERT_EQ(h.scene(), "words");
    EXPECT_TRUE(h.shows("錯誤複習"));
    // The review lists just the missed words, in the order they were missed.
    EXPECT_EQ(rowTexts(h, 15), missed);

    ASSERT_TRUE(h.tapNamed("backBtn"));
    h.advance(10);
    ASSERT_EQ(h.scene(), "gameover");
    // Coming back from the review must not lose the run: 8 of 10 is still 80%, and the missed
    // words can be reviewed again.
    EXPECT_EQ(textOf(h, "accuracy"), "80%");
    EXPECT_EQ(h.findNamed("reviewButton").size(), 1u);

    ASSERT_TRUE(h.tapText("確 認"));
    h.advance(10);
    ASSERT_EQ(h.scene(), "words");
    // Confirming ends the review, so the list holds all ten words again, not the two missed ones.
    EXPECT_EQ(rowTexts(h, 15).size(), 10u);
}

// At every shape the cheer line lies clear of "錯誤複習": a tap on it opens
// nothing, and both buttons take touches over their whole box.
TEST(Gameover, CheerLineLiesClearOfTheButtonsAtEveryShape) {
    for (const Shape& shape : kShapes) {
        // The missed words are passed by hand for both pairs, so the review button is there even
        // at 0/0.
        for (auto [right, wrong] : {std::pair{1, 2}, {0, 0}}) {
            SCOPED_TRACE(shape.name() + " " + std::to_string(right) + "/" + std::to_string(wrong));
            Harness h(shaped(shape));
            showResults(h, "gameplay", 1, right, wrong, records(numbered(2)));
            ASSERT_EQ(h.findNamed("reviewButton").size(), 1u);
            auto cheer = named(h, "cheer");
            const engine::Bounds c = cheer->contentBounds();
            std::string touched;
            // Probes a grid of 5 by 5 points, edges included; steps of 0.25 are exact in binary,
            // so the loop does reach 1.
            for (double fx = 0; fx <= 1; fx += 0.25)
                for (double fy = 0; fy <= 1; fy += 0.25)
                    if (auto o = touchedAt(h, {c.xMin + fx * c.width(), c.yMin + fy * c.height()}))
                        touched = o->name;
            EXPECT_EQ(touched, "");
            for (const char* name : {"reviewButton", "confirmButton"}) {
                auto found = h.findNamed(name).at(0);
                EXPECT_EQ(missedPoint(h, found), std::nullopt) << name;
                // The content is 480 high with y growing downwards, so a button's lower edge must
                // end above the strip of bottomHeight at the foot.
                EXPECT_LE(found->contentBounds().yMax, 480 - h.app->state.layout.bottomHeight);
            }
        }
    }
}

}  // namespace
}  // namespace quiz_screens
