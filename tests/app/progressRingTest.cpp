// The progress ring: its arc for a position, its diameters and pictures, its
// moves one segment a millisecond under a tag of its own, and what it
// paints.
#include <gtest/gtest.h>

#include <QImage>

#include "lib/progressRing.h"
#include "platform/qtImageSource.h"
#include "platform/renderer.h"
#include "support/harness.h"

namespace {

namespace ring = app::progressRing;
using testing_support::Harness;
using testing_support::HarnessOptions;

// With start false the ring under test has the engine to itself, so a test can require that no
// timer at all is left pending. The device size matches the picture painted in the last test.
HarnessOptions unstarted() {
    HarnessOptions o;
    o.deviceWidth = 320;
    o.deviceHeight = 480;
    o.start = false;
    return o;
}

class ProgressRing : public ::testing::Test {
protected:
    ProgressRing() : h(unstarted()) {}

    // The scene layer takes the ring as a child, while the returned pointer keeps it usable after
    // it is removed from the stage.
    std::shared_ptr<ring::Ring> make(ring::Options options) {
        auto r = ring::newRing(*h.engine, std::move(options));
        h.engine->stage().sceneLayer()->insert(r);
        return r;
    }
    // Looks at direct children only and gives null when none has the name, which the diameters
    // test uses to show that no stroke disc was made. segments() needs its group to exist.
    static std::shared_ptr<engine::DisplayObject> part(const engine::Group& g,
                                                       const std::string& name) {
        for (const auto& child : g.children())
            if (child->name == name) return child;
        return nullptr;
    }
    static const engine::Group& segments(const ring::Ring& r) {
        return static_cast<const engine::Group&>(*part(r, "ringSegments"));
    }
    // Counts the segments that are visible instead of asking the ring, so that lit() and the
    // display can be checked against each other.
    static int shown(const ring::Ring& r) {
        int n = 0;
        for (const auto& s : segments(r).children()) n += s->isVisible ? 1 : 0;
        return n;
    }

    Harness h;
};

struct PositionCase {
    double position;
    int lit;
};

class Positions : public ProgressRing, public ::testing::WithParamInterface<PositionCase> {};

// Segments 1 to the lit count are shown; each leans into the next but the
// last, which ends the arc square.
TEST_P(Positions, LightTheirSegmentsFromTwelveOClock) {
    auto r = make({.position = GetParam().position});
    const int lit = GetParam().lit;
    EXPECT_EQ(r->lit(), lit);
    EXPECT_EQ(shown(*r), lit);
    const auto& all = segments(*r).children();
    // Segments are turned 0 to 360 degrees, one degree apart, so the last lies on the first and a
    // full ring closes.
    ASSERT_EQ(all.size(), 361u);
    for (int k = 1; k <= 361; ++k) {
        const auto& segment = static_cast<const engine::Rect&>(*all[k - 1]);
        ASSERT_EQ(segment.rotation, k - 1);
        ASSERT_EQ(segment.isVisible, k <= lit) << k;
        const engine::Point lean = segment.cornerOffset(engine::Rect::TopRight);
        ASSERT_EQ(lean.x, k < lit ? 5 : 0) << k;
        ASSERT_EQ(lean.y, k < lit ? 5 : 0) << k;
    }
}

// The count is the position, limited to 0 to 1, times 361 and rounded up: 0.5 gives 180.5 and so
// 181, and 0.99 gives 357.39 and so 358, where rounding to nearest would give 357. The last case
// checks that a product of 1 stays 1.
INSTANTIATE_TEST_SUITE_P(Cases, Positions,
                         ::testing::Values(PositionCase{0, 0}, PositionCase{0.5, 181},
                                           PositionCase{1, 361}, PositionCase{1.5, 361},
                                           PositionCase{-0.2, 0}, PositionCase{0.34, 123},
                                           PositionCase{0.99, 358}, PositionCase{1.0 / 361, 1}));

// A diameter takes the picture of the hundred at or below it, up to 800, so 799 takes 700. Under
// 100 there are two choices: 100 from 80 upwards, 50 for anything smaller.
TEST(ProgressRingSizes, DiametersPickTheirPictures) {
    struct Case {
        double diameter;
        int sizeClass;
    };
    for (Case c : {Case{540, 500},
                   {513, 500},
                   {800, 800},
                   {1200, 800},
                   {50, 50},
                   {10, 50},
                   {799, 700},
                   {100, 100},
                   {99.6, 100},
                   {80, 100},
                   {79, 50},
                   {51, 50}}) {
        EXPECT_EQ(ring::sizeClass(c.diameter), c.sizeClass) << c.diameter;
    }
}

struct DiameterCase {
    double radius, depth;
    double outer, inner;
    int outerClass, innerClass;
    bool innerShown;
};

class Diameters : public ProgressRing, public ::testing::WithParamInterface<DiameterCase> {};

TEST_P(Diameters, AreLimitedAndDrawnFromTheirSizeClass) {
    const DiameterCase& c = GetParam();
    auto r = make({.radius = c.radius, .ringDepth = c.depth});
    EXPECT_DOUBLE_EQ(r->outerDiameter(), c.outer);
    EXPECT_DOUBLE_EQ(r->innerDiameter(), c.inner);
    auto background = std::static_pointer_cast<engine::Image>(part(*r, "ringBackground"));
    EXPECT_EQ(background->path, "ringSrc/circle_" + std::to_string(c.outerClass) + ".png");
    EXPECT_DOUBLE_EQ(background->width(), c.outer);
    auto inner = std::static_pointer_cast<engine::Image>(part(*r, "ringInner"));
    EXPECT_EQ(inner->path, "ringSrc/circle_" + std::to_string(c.innerClass) + ".png");
    EXPECT_DOUBLE_EQ(inner->width(), c.inner);
    EXPECT_EQ(inner->isVisible, c.innerShown);
    const auto& mask = *segments(*r).mask;
    EXPECT_EQ(mask.path, "ringSrc/mask_" + std::to_string(c.outerClass) + ".png");
    // The mask is sized by scale, not width: a diameter of 540 on the 500 picture needs 540 / 500
    // = 1.08.
    EXPECT_DOUBLE_EQ(mask.xScale, c.outer / c.outerClass);
    EXPECT_DOUBLE_EQ(mask.yScale, c.outer / c.outerClass);
    EXPECT_EQ(part(*r, "ringStroke"), nullptr) << "no stroke width, no stroke disc";
}

// Both diameters are held to 50 to 800. The inner one is worked out from the unlimited outer one:
// radius 500 and depth 0.5 give 1000 × 0.5 = 500, although the outer is drawn at 800. For depths 0
// and 0.01 the inner disc keeps the least size of 50 but is hidden, and a depth of 3 makes it
// wider than the ring.
INSTANTIATE_TEST_SUITE_P(
    Cases, Diameters,
    ::testing::Values(DiameterCase{270, 0.95, 540, 513, 500, 500, true},  // the results ring
                      DiameterCase{20, 0.5, 50, 50, 50, 50, true},
                      DiameterCase{500, 0.5, 800, 500, 800, 500, true},
                      DiameterCase{200, 0, 400, 50, 400, 50, false},  // a filled sector
                      DiameterCase{200, 0.01, 400, 50, 400, 50, false},
                      DiameterCase{200, 3, 400, 800, 400, 800, true}));

// Giving a width, even 0, is what makes the disc; leaving it out makes none, as the diameters test
// shows.
TEST_F(ProgressRing, AStrokeWidthOfZeroStillDrawsTheStrokeDisc) {
    auto r =
        make({.radius = 100, .strokeColor = engine::Color{0.3, 0.23, 0.8, 0}, .strokeWidth = 0.0});
    auto stroke = std::static_pointer_cast<engine::Image>(part(*r, "ringStroke"));
    ASSERT_NE(stroke, nullptr);
    EXPECT_DOUBLE_EQ(stroke->width(), 200);
    EXPECT_EQ(*stroke->tint, (engine::Color{0.3, 0.23, 0.8, 0}));
    EXPECT_EQ(r->children().front(), stroke) << "under everything else";

    auto wide = make({.radius = 100, .bgColor = engine::Color::grey(0.89), .strokeWidth = 6.0});
    auto wideStroke = std::static_pointer_cast<engine::Image>(part(*wide, "ringStroke"));
    // The stroke width is added once to the diameter, 200 + 6, which leaves 3 showing all round.
    EXPECT_DOUBLE_EQ(wideStroke->width(), 206);
    EXPECT_EQ(*wideStroke->tint, engine::Color::grey(0.89)) << "the background colour";
}

// One segment a millisecond, up or down, ending where a new ring would.
TEST_F(ProgressRing, MovesOneSegmentAMillisecondThenCompletesOnce) {
    auto r = make({.syncLabelToProgress = true});
    int completed = 0;
    r->progress(0.5, {.onComplete = [&] { ++completed; }});
    EXPECT_EQ(r->lit(), 0) << "the first step comes a millisecond later";
    h.engine->advanceBy(100);
    EXPECT_EQ(r->lit(), 100);
    EXPECT_EQ(shown(*r), 100);
    // The label is the lit share to the nearest percent: 100 / 361 = 27.7%.
    EXPECT_EQ(r->getLabel(), "28%");
    // These are the 81 steps left of 181, so completion comes with the last step and not a
    // millisecond later.
    h.engine->advanceBy(81);
    EXPECT_EQ(r->lit(), 181);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(r->getLabel(), "50%");
    EXPECT_EQ(r->getProgress(), "50%");
    h.engine->advanceBy(1000);
    EXPECT_EQ(r->lit(), 181);
    EXPECT_EQ(completed, 1);

    r->progress(0.25, {.onComplete = [&] { ++completed; }});
    h.engine->advanceBy(1000);
    EXPECT_EQ(r->lit(), ring::litCount(0.25));
    EXPECT_EQ(shown(*r), 91);
    EXPECT_EQ(completed, 2);
}

// Such a call has no steps to run and its onComplete is not called, so a caller can't wait for it.
TEST_F(ProgressRing, AMoveToWhereTheArcIsDoesNothing) {
    auto r = make({.position = 0.5});
    int completed = 0;
    r->progress(0.5, {.onComplete = [&] { ++completed; }});
    h.engine->advanceBy(100);
    EXPECT_EQ(completed, 0);

    // One segment more: that one step, then the completion.
    r->progress(182.0 / 361, {.onComplete = [&] { ++completed; }});
    h.engine->advanceBy(1);
    EXPECT_EQ(r->lit(), 182);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(r->getLabel(), "") << "the label follows only when asked to";
}

TEST_F(ProgressRing, TheLabelFollowsOnceSyncingIsTurnedOn) {
    auto r = make({.label = "正確率"});
    EXPECT_EQ(r->getLabel(), "正確率");
    r->setSyncLabelToProgress(true);
    r->progress(1);
    h.engine->advanceBy(400);
    EXPECT_EQ(r->getLabel(), "100%");
    r->setLabel("done");
    // getProgress gives back the label's text, not the arc's share, so a label set by hand shows
    // there too.
    EXPECT_EQ(r->getProgress(), "done");
}

// The first step comes one millisecond after the delay ends, so at 310 there have been ten.
TEST_F(ProgressRing, ADelayComesBeforeTheFirstStep) {
    auto r = make({});
    r->progress(0.1, {.delay = 300});
    h.engine->advanceBy(300);
    EXPECT_EQ(r->lit(), 0);
    h.engine->advanceBy(10);
    EXPECT_EQ(r->lit(), 10);
}

// Pausing, resuming and stopping one ring leave another one alone.
TEST_F(ProgressRing, PauseResumeAndStopTouchOnlyTheirOwnRing) {
    // Each ring's timers run under its own tag, so holding one leaves the other's going. The
    // pauses fall once inside the delay and once between steps, since both have to be held.
    auto a = make({});
    auto b = make({});
    EXPECT_NE(a->tag(), b->tag());
    int completed = 0;
    a->progress(1, {.delay = 50, .onComplete = [&] { ++completed; }});
    b->progress(1);
    h.engine->advanceBy(20);
    a->pause();  // still in its delay
    h.engine->advanceBy(200);
    EXPECT_EQ(a->lit(), 0);
    EXPECT_EQ(b->lit(), 220);
    a->resume();
    h.engine->advanceBy(40);  // the 30 ms of delay left, then 10 steps
    EXPECT_EQ(a->lit(), 10);
    a->pause();
    h.engine->advanceBy(500);
    EXPECT_EQ(a->lit(), 10);
    EXPECT_EQ(b->lit(), 361);
    a->resume();
    h.engine->advanceBy(5);
    EXPECT_EQ(a->lit(), 15);
    // Stopping leaves the arc where it is and drops the move, so its onComplete is not called.
    a->stop();
    h.engine->advanceBy(1000);
    EXPECT_EQ(a->lit(), 15);
    EXPECT_EQ(shown(*a), 15);
    EXPECT_EQ(completed, 0);
    a->resume();  // nothing is left to resume
    h.engine->advanceBy(100);
    EXPECT_EQ(a->lit(), 15);
}

TEST_F(ProgressRing, ResetGoesBackToTheArcAndLabelItWasMadeWith) {
    // The starting label comes back as given, 0%, and is not worked out from the position. After
    // 50 steps from 91 the arc is at 141, and 141 / 361 is 39%.
    auto r = make({.label = "0%", .syncLabelToProgress = true, .position = 0.25});
    int completed = 0;
    r->progress(1, {.onComplete = [&] { ++completed; }});
    h.engine->advanceBy(50);
    EXPECT_EQ(r->getLabel(), "39%");
    r->reset();
    EXPECT_EQ(r->lit(), 91);
    EXPECT_EQ(shown(*r), 91);
    EXPECT_EQ(r->getLabel(), "0%");
    h.engine->advanceBy(1000);
    EXPECT_EQ(r->lit(), 91);
    EXPECT_EQ(completed, 0);
}

// The ring's steps end with it, whether it goes by itself or with its screen.
TEST_F(ProgressRing, ARemovedRingStopsAndIgnoresLaterCalls) {
    auto screen = h.engine->newGroup(*h.engine->stage().sceneLayer());
    // Inserted into a group of its own instead of through make(), so that this ring goes with its
    // parent and the other by its own removal.
    auto r = ring::newRing(*h.engine, {});
    screen->insert(r);
    auto alone = make({});
    int completed = 0;
    r->progress(1, {.onComplete = [&] { ++completed; }});
    alone->progress(1, {.onComplete = [&] { ++completed; }});
    h.engine->advanceBy(10);
    screen->removeSelf();
    alone->removeSelf();
    h.engine->advanceBy(1000);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(r->lit(), 10);
    EXPECT_EQ(h.engine->timers().pending(), 0u);
    // The shared pointers keep both rings alive, so these calls reach rings that have left the
    // stage; none may bring on a completion.
    for (auto* gone : {r.get(), alone.get()}) {
        gone->progress(0);
        gone->pause();
        gone->resume();
        gone->stop();
        gone->reset();
        gone->setLabel("x");
    }
    h.engine->advanceBy(1000);
    EXPECT_EQ(completed, 0);
}

// What a person sees: the arc from twelve to six o'clock on the right, cut
// at the outer circle, the inner disc over its middle.
TEST_F(ProgressRing, PaintsItsArcInsideTheOuterCircle) {
    const engine::Color blue = engine::Color::rgb255(85, 182, 224);
    // The band spans radius 50 to 100 about (160, 240), so the samples some 75 out fall in the
    // middle of it.
    auto r = make({.radius = 100,
                   .ringDepth = 0.5,
                   .position = 0.5,
                   .ringColor = blue,
                   .bgColor = engine::Color::grey(0.89),
                   .foregroundColor = engine::Color::grey(1)});
    r->x = 160;
    r->y = 240;
    platform::QtImageSource images(LEXICON_BUNDLE_DIR);
    platform::Renderer renderer(images);
    const QImage image = renderer.render(h.engine->stage().root(), QSize(320, 480), Qt::black);
    const QRgb arc = qRgb(85, 182, 224), background = qRgb(227, 227, 227);
    // The three channel differences together may come to 12, so small shifts from smoothing pass.
    auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b)) <=
               12;
    };
    EXPECT_TRUE(near(image.pixel(235, 240), arc)) << "three o'clock";
    EXPECT_TRUE(near(image.pixel(170, 165), arc)) << "just after twelve";
    EXPECT_TRUE(near(image.pixel(170, 315), arc)) << "just before six";
    EXPECT_TRUE(near(image.pixel(85, 240), background)) << "nine o'clock";
    EXPECT_TRUE(near(image.pixel(150, 165), background)) << "just before twelve";
    EXPECT_TRUE(near(image.pixel(160, 240), qRgb(255, 255, 255))) << "the inner disc";
    // The segments reach 10 units past the circle; the mask cuts them there.
    EXPECT_EQ(image.pixel(266, 240), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(160, 136), qRgb(0, 0, 0));
}

}  // namespace
