/*
 * Starts property transitions on display objects, moves the engine's clock by hand and checks
 * where the properties stand at chosen moments. The usual course is engine.to, then advanceBy in
 * steps that stop midway and at the end, then a look at the object and at a count of completions.
 * Parameterised suites cover the properties, the easing curves and the ways to cancel. The rest
 * pin down timing around delays, timers and frames, and what happens when a completion starts
 * another transition or the object is removed.
 */
#include <gtest/gtest.h>

#include "fakes.h"

namespace engine_tests {
namespace {

using engine::Easing;
using engine::TransitionSpec;

// The framework builds a new fixture for each test, so r starts at x 0 and completed at 0.
// Callbacks may capture both through this, as the fixture outlives the test body.
class Transitions : public EngineTest {
protected:
    Transitions() : r(engine.newRect(layer(), 0, 0, 10, 10)) {}
    std::shared_ptr<engine::Rect> r;
    int completed = 0;
};

struct PropertyCase {
    const char* what;
    // A pointer to member lets one test body set and read whichever property the row names.
    double engine::DisplayObject::*field;
    TransitionSpec params;
    double from, half, to;
};

class Properties : public Transitions, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(Properties, MoveLinearlyFromWhereTheyAreToTheTarget) {
    const PropertyCase& c = GetParam();
    (*r).*c.field = c.from;
    // The row is const, so the shared duration and the callback go into a copy.
    TransitionSpec params = c.params;
    params.time = 500;
    params.onComplete = [this] { ++completed; };
    engine.to(r, params);
    engine.advanceBy(250);
    EXPECT_NEAR((*r).*c.field, c.half, 1e-9) << c.what;
    engine.advanceBy(250);
    EXPECT_DOUBLE_EQ((*r).*c.field, c.to) << c.what;
    EXPECT_EQ(completed, 1);
    // Time well past the end shows that a finished transition is dropped and cannot complete
    // again.
    engine.advanceBy(1000);
    EXPECT_EQ(completed, 1) << "onComplete runs once";
    EXPECT_EQ(engine.transitions().running(), 0u);
}

// The half values are plain midpoints: y from 40 to -40 is at 0 after 250 of 500 ms. Two rows end
// at 0, which must count as a target that was given, not as a property left out.
INSTANTIATE_TEST_SUITE_P(
    Cases, Properties,
    ::testing::Values(
        PropertyCase{"alpha", &engine::DisplayObject::alpha, {.alpha = 0.0}, 1, 0.5, 0},
        PropertyCase{"x", &engine::DisplayObject::x, {.x = 300.0}, 100, 200, 300},
        PropertyCase{"y", &engine::DisplayObject::y, {.y = -40.0}, 40, 0, -40},
        PropertyCase{"xScale", &engine::DisplayObject::xScale, {.xScale = 3.0}, 1, 2, 3},
        PropertyCase{"yScale", &engine::DisplayObject::yScale, {.yScale = 0.0}, 2, 1, 0}));

TEST_F(Transitions, AFinishedTransitionLandsExactlyOnItsTarget) {
    // 0.7 + (0.1 - 0.7) is not 0.1 in floating point.
    r->alpha = 0.7;
    r->yScale = 0.001;
    engine.to(r, {.alpha = 0.1, .yScale = 1.0, .time = 160, .easing = Easing::InQuad});
    // Runs 40 ms past the end. The checks below compare exactly, so the last step has to store the
    // target itself instead of start plus difference.
    engine.advanceBy(200);
    EXPECT_EQ(r->alpha, 0.1);
    EXPECT_EQ(r->yScale, 1.0);
}

TEST_F(Transitions, OnlyTheNamedPropertiesMove) {
    r->x = 10;
    r->alpha = 0.7;
    engine.to(r, {.y = 100.0, .time = 100});
    engine.advanceBy(100);
    EXPECT_EQ(r->x, 10);
    EXPECT_EQ(r->alpha, 0.7);
    EXPECT_EQ(r->y, 100);
}

// How far along the way the object is after a quarter and after half of the time.
struct EasingCase {
    Easing easing;
    double quarter, half;
};

class Easings : public Transitions, public ::testing::WithParamInterface<EasingCase> {};

TEST_P(Easings, ShapeTheProgress) {
    const EasingCase& c = GetParam();
    engine.to(r, {.x = 100.0, .time = 400, .easing = c.easing});
    engine.advanceBy(100);
    EXPECT_NEAR(r->x, 100 * c.quarter, 1e-9);
    engine.advanceBy(100);
    EXPECT_NEAR(r->x, 100 * c.half, 1e-9);
    engine.advanceBy(200);
    EXPECT_DOUBLE_EQ(r->x, 100);
}

// With t as the share of time passed, at t = 0.25 InQuad gives t * t = 0.0625, OutQuad gives 1 -
// 0.75 * 0.75 = 0.4375 and InOutQuad gives 2 * t * t = 0.125.
INSTANTIATE_TEST_SUITE_P(Cases, Easings,
                         ::testing::Values(EasingCase{Easing::Linear, 0.25, 0.5},
                                           EasingCase{Easing::InQuad, 0.0625, 0.25},
                                           EasingCase{Easing::OutQuad, 0.4375, 0.75},
                                           EasingCase{Easing::InOutQuad, 0.125, 0.5}));

TEST_F(Transitions, ADelayHoldsTheObjectThenRunsTheFullTime) {
    r->x = 0;
    // Starts moving at 200, is halfway at 250 and lands at 300: the delay comes on top of the time
    // and is not taken out of it.
    engine.to(r, {.x = 100.0, .time = 100, .delay = 200, .onComplete = [&] { ++completed; }});
    engine.advanceBy(200);
    EXPECT_EQ(r->x, 0);
    engine.advanceBy(50);
    EXPECT_NEAR(r->x, 50, 1e-9);
    EXPECT_EQ(completed, 0);
    engine.advanceBy(50);
    EXPECT_EQ(r->x, 100);
    EXPECT_EQ(completed, 1);
}

TEST_F(Transitions, AZeroTimeTransitionLandsOnTheNextFrame) {
    // With a time of 0, progress cannot be had by dividing by the duration, yet the object must
    // land and complete like any other.
    engine.to(r, {.x = 100.0, .time = 0, .onComplete = [&] { ++completed; }});
    engine.advanceBy(1);
    EXPECT_EQ(r->x, 100);
    EXPECT_EQ(completed, 1);
}

TEST_F(Transitions, ATransitionStartedByATimerRunsFromThatMoment) {
    // The timer fires between two frames; the fade must not have eaten
    // into its time before it even began.
    engine::Lifetime owner;
    // The transition runs from 110 to 210. At 160 it is halfway, at 209 it is still running and at
    // 210 it completes; counting from the frame before the timer fired would end it too early.
    engine.after(owner, 110, [&] {
        engine.to(r, {.x = 100.0, .time = 100, .onComplete = [&] { ++completed; }});
    });
    engine.advanceBy(160);
    EXPECT_NEAR(r->x, 50, 1e-9);
    engine.advanceBy(49);
    EXPECT_EQ(completed, 0);
    engine.advanceBy(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(Transitions, ACompletionMayChainTheNextTransition) {
    engine.to(r, {.x = 100.0, .time = 100, .onComplete = [&] {
                      ++completed;
                      // Started from inside the first one's completion, so the engine has to cope
                      // with a new transition while it is finishing an old one. This one sets out
                      // from x 100 and is halfway at 150 ms.
                      engine.to(r, {.x = 0.0, .time = 100, .onComplete = [&] { ++completed; }});
                  }});
    engine.advanceBy(100);
    EXPECT_EQ(r->x, 100);
    engine.advanceBy(50);
    EXPECT_NEAR(r->x, 50, 1e-9);
    engine.advanceBy(50);
    EXPECT_EQ(r->x, 0);
    EXPECT_EQ(completed, 2);
}

enum class CancelBy { Handle, Tag, Object };

class Cancelling : public Transitions, public ::testing::WithParamInterface<CancelBy> {};

TEST_P(Cancelling, StopsWhereItIsWithoutCompleting) {
    auto other = engine.newRect(layer(), 0, 0, 10, 10);
    auto handle =
        engine.to(r, {.x = 100.0, .time = 100, .tag = "slide", .onComplete = [&] { ++completed; }});
    // Same property and duration but another object and tag, so a cancel that reaches too far
    // would leave this one short of 100.
    engine.to(other, {.x = 100.0, .time = 100, .tag = "other"});
    engine.advanceBy(50);
    switch (GetParam()) {
        case CancelBy::Handle:
            engine.transitions().cancel(handle);
            break;
        case CancelBy::Tag:
            engine.transitions().cancelTag("slide");
            break;
        case CancelBy::Object:
            engine.transitions().cancelObject(r.get());
            break;
    }
    // Long enough for the cancelled transition to have finished, had it still been running.
    engine.advanceBy(100);
    EXPECT_NEAR(r->x, 50, 1e-9);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(other->x, 100) << "only the cancelled transition stops";
}

INSTANTIATE_TEST_SUITE_P(Cases, Cancelling,
                         ::testing::Values(CancelBy::Handle, CancelBy::Tag, CancelBy::Object));

TEST_F(Transitions, ARemovedObjectsTransitionStops) {
    auto g = engine.newGroup(layer());
    auto child = engine.newRect(*g, 0, 0, 10, 10);
    engine.to(child, {.x = 100.0, .time = 100, .onComplete = [&] { ++completed; }});
    engine.advanceBy(50);
    // Removes the parent, not the child that is moving. The test's own pointer keeps the child
    // alive, so its x can still be read after that.
    g->removeSelf();
    engine.advanceBy(100);
    EXPECT_EQ(completed, 0);
    EXPECT_NEAR(child->x, 50, 1e-9);
    EXPECT_EQ(engine.transitions().running(), 0u);
}

TEST_F(Transitions, OnUpdateRunsAfterEveryStepThatMovedTheObject) {
    std::vector<double> seen;
    engine.to(r, {.x = 100.0, .time = 100, .onUpdate = [&] { seen.push_back(r->x); }});
    // One long advance is cut into frames, so onUpdate is called for each frame and not once for
    // the whole second. It reads r->x itself, which shows that the new value is in place before
    // the call.
    engine.advanceBy(1000);
    // Frames at 33, 67 and 100 ms; none once it has landed.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 100.0 / 3, 1e-6);
    EXPECT_NEAR(seen[1], 200.0 / 3, 1e-6);
    EXPECT_EQ(seen[2], 100);
}

}  // namespace
}  // namespace engine_tests
