/*
 * Sends simulated taps, touches and drags into the engine and checks which display object's
 * listener hears them, and in what order. Most tests stack rectangles on one layer whose listeners
 * write to a local log, so the log's order is the order of delivery. Objects added later lie above
 * earlier ones, so the one meant to be covered is created first. A touch is offered from the top
 * down until a listener returns true, and the tests vary what cuts that path short: visibility,
 * shape, clipping, focus and blocked input.
 */
#include <gtest/gtest.h>

#include "fakes.h"

namespace engine_tests {
namespace {

using Phase = engine::TouchEvent::Phase;
using Log = std::vector<std::string>;

class Touch : public EngineTest {};

// One row of settings for the upper rectangle; takes tells whether it gets the tap or the
// rectangle below does.
struct HitCase {
    const char* what;
    bool visible;
    double alpha;
    bool hitTestable;
    bool takes;
};

class HitTestable : public Touch, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTestable, VisibilityAlphaAndTheHitTestableFlagDecide) {
    const HitCase& c = GetParam();
    Log log;
    // The larger rectangle under the same point catches what the top one refuses, so a refusal
    // shows as "below" entries and not as an empty log that could have other causes.
    listeningRect(layer(), 100, 100, 100, 100, log, "below");
    auto top = listeningRect(layer(), 100, 100, 50, 50, log, "top");
    top->isVisible = c.visible;
    top->alpha = c.alpha;
    top->isHitTestable = c.hitTestable;
    tap(100, 100);
    EXPECT_EQ(log, (c.takes ? Log{"top began", "top ended"} : Log{"below began", "below ended"}))
        << c.what;
}

// Being invisible or having alpha 0 takes an object out of hit testing, but 0.01 is already enough
// to stay in. The hit-testable flag outweighs both, as the last two rows show.
INSTANTIATE_TEST_SUITE_P(Cases, HitTestable,
                         ::testing::Values(HitCase{"visible", true, 1, false, true},
                                           HitCase{"invisible", false, 1, false, false},
                                           HitCase{"alpha 0", true, 0, false, false},
                                           HitCase{"alpha 0.01", true, 0.01, false, true},
                                           HitCase{"invisible, hit-testable", false, 1, true, true},
                                           HitCase{"alpha 0, hit-testable", true, 0, true, true}));

TEST_F(Touch, AHiddenGroupHidesItsChildrenFromTouches) {
    Log log;
    listeningRect(layer(), 100, 100, 100, 100, log, "below");
    auto g = engine.newGroup(layer());
    listeningRect(*g, 100, 100, 50, 50, log, "child");
    // The child's own isVisible is left alone, so the tap can miss it only through its parent.
    g->isVisible = false;
    tap(100, 100);
    EXPECT_EQ(log, (Log{"below began", "below ended"}));
}

TEST_F(Touch, TheTopMostObjectUnderTheFingerGetsItFirst) {
    Log log;
    listeningRect(layer(), 100, 100, 100, 100, log, "bottom");
    auto g = engine.newGroup(layer());
    listeningRect(*g, 100, 100, 100, 100, log, "middle");
    // The newest object, but it spans about 295 to 305 and so is not under the tap at 100.
    listeningRect(layer(), 300, 300, 10, 10, log, "elsewhere");
    tap(100, 100);
    EXPECT_EQ(log, (Log{"middle began", "middle ended"}));
}

TEST_F(Touch, AListenerReturningFalseLetsTheTouchFallThrough) {
    Log log;
    listeningRect(layer(), 100, 100, 100, 100, log, "bottom");
    listeningRect(layer(), 100, 100, 100, 100, log, "middle", false);
    listeningRect(layer(), 100, 100, 100, 100, log, "top", false);
    tap(100, 100);
    // Ended makes the whole trip from the top again: taking Began at the bottom does not tie the
    // rest of the touch to that object. That takes setFocus.
    EXPECT_EQ(log, (Log{"top began", "middle began", "bottom began", "top ended", "middle ended",
                        "bottom ended"}));
}

TEST_F(Touch, HitTestingFollowsShapeAndTransform) {
    Log log;
    engine.newCircle(layer(), 100, 100, 20)->setTouchListener([&](const engine::TouchEvent&) {
        log.push_back("circle");
        return true;
    });
    auto g = engine.newGroup(layer());
    g->x = 250;
    g->y = 250;
    g->xScale = 2;
    listeningRect(*g, 0, 0, 10, 10, log, "scaled");

    // 18 off on both axes is within the radius of 20 on each, but the distance is about 25.5. The
    // next tap, 10 off on both, is about 14.1 away and hits, giving one entry each for began and
    // ended.
    tap(118, 118);  // inside the circle's box, outside the circle
    tap(110, 110);
    tap(259, 250);  // inside only because the group doubles the width
    tap(250, 259);  // outside: the height is not scaled
    EXPECT_EQ(log, (Log{"circle", "circle", "scaled began", "scaled ended"}));
}

TEST_F(Touch, FocusKeepsTheRestOfTheTouchOnTheFocusedObject) {
    Log log;
    auto a = listeningRect(layer(), 50, 50, 40, 40, log, "a");
    listeningRect(layer(), 200, 200, 40, 40, log, "b");
    // Replaces the listener that listeningRect installed. The later events at (200, 200) lie over
    // "b" and well outside "a", which ends at 70, so focus alone can bring them here.
    a->setTouchListener([&, a](const engine::TouchEvent& e) {
        log.push_back("a");
        if (e.phase == Phase::Began) engine.stage().setFocus(a, e.id);
        return true;
    });
    touch(Phase::Began, 50, 50);
    touch(Phase::Moved, 200, 200);
    touch(Phase::Ended, 200, 200);
    EXPECT_EQ(log, (Log{"a", "a", "a"}));

    // The focus ends with the touch: the next one goes by position.
    log.clear();
    tap(200, 200);
    EXPECT_EQ(log, (Log{"b began", "b ended"}));
}

TEST_F(Touch, EventsCarryWhereTheTouchBegan) {
    std::vector<engine::TouchEvent> seen;
    auto r = engine.newRect(layer(), 160, 240, 320, 480);
    r->setTouchListener([&](const engine::TouchEvent& e) {
        seen.push_back(e);
        return true;
    });
    drag({10, 20}, {110, 220}, 2);
    // Two steps give Began, two Moved and Ended. The first move is halfway, so its y is 20 + 200 /
    // 2 = 120.
    ASSERT_EQ(seen.size(), 4u);
    for (const auto& e : seen) {
        EXPECT_EQ(e.xStart, 10);
        EXPECT_EQ(e.yStart, 20);
        EXPECT_EQ(e.target.lock(), r);
    }
    EXPECT_EQ(seen[1].y, 120);
}

TEST_F(Touch, ATouchBegunWhileInputIsBlockedIsDroppedToItsEnd) {
    Log log;
    listeningRect(layer(), 100, 100, 100, 100, log, "r");
    engine.stage().inputBlocked = true;
    touch(Phase::Began, 100, 100);
    // Unblocked before the first move, so Moved and Ended are dropped because their Began was, not
    // because input is still blocked.
    engine.stage().inputBlocked = false;
    touch(Phase::Moved, 101, 101);
    touch(Phase::Ended, 101, 101);
    EXPECT_TRUE(log.empty());
}

TEST_F(Touch, AClippedGroupTakesNoTouchOutsideItsWindow) {
    Log log;
    listeningRect(layer(), 160, 240, 320, 480, log, "below");
    auto window = engine.newGroup(layer());
    window->x = 100;
    window->y = 100;
    // The clip is in the group's own coordinates, so on the stage the window spans 100 to 200 both
    // ways. The row reaches down to 400 there, which puts (150, 250) on the row but outside the
    // window.
    window->clip = engine::Bounds{0, 0, 100, 100};
    // A child that reaches out of the window, as a scrolled list row does.
    listeningRect(*window, 50, 150, 100, 300, log, "row");
    tap(150, 150);
    tap(150, 250);
    EXPECT_EQ(log, (Log{"row began", "row ended", "below began", "below ended"}));
}

TEST_F(Touch, AListenerMayRemoveWhatItTouches) {
    Log log;
    listeningRect(layer(), 100, 100, 100, 100, log, "below", false);
    auto top = engine.newRect(layer(), 100, 100, 100, 100);
    top->setTouchListener([&, top](const engine::TouchEvent&) {
        // The object leaves the stage while its own Began is being delivered. Returning false then
        // makes the same event go on to "below", so delivery has to survive the change. Ended
        // finds "top" gone.
        top->removeSelf();
        return false;
    });
    tap(100, 100);
    EXPECT_EQ(log, (Log{"below began", "below ended"}));
}

}  // namespace
}  // namespace engine_tests
