/*
 * Drives a scroll view with simulated touches on the virtual clock and checks its content offset,
 * its events and which object ends up with a touch. The fixture keeps one view at a fixed place on
 * the scene layer, so screen positions turn into offsets by subtraction. A touch reaches the view
 * directly or through a button in its content, which passes it on once it counts as a drag.
 * Parameterised fixtures run one body over tables of drags, offsets and cancel rules. The view has
 * to be built before a row button, because the button goes into its content.
 */
#include "engine/widgets/scrollView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/widgets/button.h"
#include "fakes.h"

namespace engine_tests {
namespace {

using engine::ScrollView;
using engine::ScrollViewOptions;
using Phase = engine::TouchEvent::Phase;

// A 320 x 200 window whose top edge is at y = 100, over 1000 units of
// content: offsets run from 0 down to -800.
class ScrollViews : public EngineTest {
protected:
    // The four placement fields of `o` are overwritten here, so a caller sets only the others,
    // such as the listener, the axis or the cancel rule.
    std::shared_ptr<ScrollView> makeView(double contentHeight = 1000, ScrollViewOptions o = {}) {
        o.left = 0;
        o.top = 100;
        o.width = 320;
        o.height = 200;
        view = ScrollView::make(engine, layer(), o);
        // A height of 0 adds nothing and leaves `filler` null, for empty content or content of a
        // test's own. Otherwise the rect, placed by its centre, sits half its height down and so
        // covers content y from 0 to contentHeight.
        if (contentHeight > 0)
            filler = engine.newRect(view->content(), 160, contentHeight / 2, 320, contentHeight);
        return view;
    }
    // A button in the content at content y = 50 that hands a drag over.
    std::shared_ptr<engine::Button> rowButton() {
        // Needs makeView to have run, since `view` is dereferenced below. Centred at (160, 50),
        // the button covers x 10 to 310 and, at offset 0, y 130 to 170 on screen.
        engine::ButtonOptions o{.x = 160,
                                .y = 50,
                                .width = 300,
                                .height = 40,
                                .shape = engine::ButtonOptions::Shape::Rect};
        // The two fills differ so that the colour tells whether the button still shows a press.
        o.fillDefault = {1, 1, 1, 1};
        o.fillOver = {0, 0, 1, 1};
        o.onRelease = [this](const engine::TouchEvent&) { ++releases; };
        o.onEvent = [this](const engine::TouchEvent& e) {
            // Recorded before the hand-over below, so the move that triggers it stands ahead of
            // the Cancelled that follows from it.
            buttonPhases.push_back(e.phase);
            // Only the vertical distance from the start counts, and it has to exceed the limit: 5
            // units keep the press, 20 hand the touch over.
            if (e.phase == Phase::Moved && std::abs(e.y - e.yStart) > engine::kTakeFocusDistance) {
                view->takeFocus(e);
                return true;
            }
            return false;
        };
        return engine::Button::make(engine, view->content(), o);
    }

    std::shared_ptr<ScrollView> view;
    std::shared_ptr<engine::Rect> filler;
    // Counts completed presses; a touch that the view took over must leave it unchanged.
    int releases = 0;
    std::vector<Phase> buttonPhases;
};

TEST_F(ScrollViews, PlacedByTopLeftOrByCentre) {
    auto byCorner =
        ScrollView::make(engine, layer(), {.left = 10, .top = 20, .width = 100, .height = 50});
    // The centre form names the same window: 60 - 100 / 2 = 10 for the left edge and 45 - 50 / 2 =
    // 20 for the top, so one set of expectations serves both.
    auto byCentre =
        ScrollView::make(engine, layer(), {.x = 60, .y = 45, .width = 100, .height = 50});
    for (const auto& v : {byCorner, byCentre}) {
        engine.newRect(v->content(), 50, 500, 100, 1000);
        // Its box is the window, however tall the content.
        EXPECT_DOUBLE_EQ(v->height(), 50);
        engine::Bounds b = v->contentBounds();
        EXPECT_DOUBLE_EQ(b.xMin, 10);
        EXPECT_DOUBLE_EQ(b.yMin, 20);
        EXPECT_DOUBLE_EQ(b.xMax, 110);
        EXPECT_DOUBLE_EQ(b.yMax, 70);
    }
}

struct DragCase {
    const char* what;
    double contentHeight, startOffset, dy, expected;
};

class Dragging : public ScrollViews, public ::testing::WithParamInterface<DragCase> {};

// The expected offset is startOffset + dy, held between 200 - contentHeight and 0. From -400 a
// drag of 500 would give 100 and stops at 0; from 0 a drag of -900 stops at -800.
TEST_P(Dragging, MovesTheContentWithTheFingerWithinItsLimits) {
    const DragCase& c = GetParam();
    makeView(c.contentHeight);
    // Set before the touch begins, because the drag adds its distance to the offset it starts
    // from.
    view->setContentOffsetY(c.startOffset);
    drag({160, 200}, {160, 200 + c.dy});
    EXPECT_DOUBLE_EQ(view->contentOffsetY(), c.expected) << c.what;
}

// For 150 units of content, 200 - 150 would give a limit of +50, so content shorter than the
// window has to stay at 0 instead. In the third case the finger ends at y = -700, far outside the
// window, and its distance still counts.
INSTANTIATE_TEST_SUITE_P(Cases, Dragging,
                         ::testing::Values(DragCase{"up", 1000, 0, -50, -50},
                                           DragCase{"down past the top", 1000, 0, 30, 0},
                                           DragCase{"up past the bottom", 1000, 0, -900, -800},
                                           DragCase{"down from the middle", 1000, -400, 100, -300},
                                           DragCase{"far down from the middle", 1000, -400, 500, 0},
                                           DragCase{"short content", 150, 0, -100, 0},
                                           DragCase{"empty content", 0, 0, -100, 0}));

// Each offset is the finger's present y less the 250 where it began: 230 gives -20, 20 gives -230
// and 240 gives -10.
TEST_F(ScrollViews, TheContentFollowsEveryMove) {
    std::vector<engine::ScrollEvent> events;
    makeView(1000, {.listener = [&](const engine::ScrollEvent& e) { events.push_back(e); }});
    touch(Phase::Began, 160, 250);
    touch(Phase::Moved, 160, 230);
    EXPECT_EQ(view->contentOffsetY(), -20);
    touch(Phase::Moved, 160, 20);  // the finger may leave the window
    EXPECT_EQ(view->contentOffsetY(), -230);
    touch(Phase::Moved, 160, 240);
    EXPECT_EQ(view->contentOffsetY(), -10);
    touch(Phase::Ended, 160, 240);
    // One event for each of the five touches, so events[2] below belongs to the second move, the
    // one to y = 20.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events.front().phase, engine::ScrollEvent::Phase::Began);
    EXPECT_EQ(events[2].offsetY, -230);
    EXPECT_EQ(events.back().phase, engine::ScrollEvent::Phase::Ended);
}

// The window ends at y = 300. The finger starts 100 below that and crosses into it, but the place
// where a touch began decides whether it scrolls.
TEST_F(ScrollViews, ATouchThatBeganOutsideDoesNotScroll) {
    makeView();
    drag({160, 400}, {160, 200});
    EXPECT_EQ(view->contentOffsetY(), 0);
}

TEST_F(ScrollViews, AnEndedDragLeavesTheContentWithinLimitsEvenIfItShrank) {
    makeView();
    touch(Phase::Began, 160, 250);
    touch(Phase::Moved, 160, -250);
    EXPECT_EQ(view->contentOffsetY(), -500);
    // With the finger still down the content shrinks to 300, which puts the lower limit at 200 -
    // 300 = -100. The centre has to move to 150 as well, or the rect would span 350 to 650 instead
    // of 0 to 300.
    filler->setSize(320, 300);
    filler->y = 150;
    // No move follows the shrinking, so the limit has to be applied without one to bring -500 back
    // to -100.
    touch(Phase::Ended, 160, -250);
    EXPECT_EQ(view->contentOffsetY(), -100);
}

TEST_F(ScrollViews, AHiddenBackgroundStillTakesDrags) {
    // scrollHeight sets the limit here, not the 40 units really filled: 200 - 1000 = -800 leaves
    // room for the drag. The touch at y = 280 lies at content y 180, below the filled strip, where
    // only the hidden background can take it.
    makeView(0, {.hideBackground = true, .scrollHeight = 1000});
    engine.newRect(view->content(), 160, 20, 320, 40);  // only the top is filled
    drag({160, 280}, {160, 180});
    EXPECT_EQ(view->contentOffsetY(), -100);
}

struct OffsetCase {
    double asked, expected;
};

class Offsets : public ScrollViews, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(Offsets, SetAndScrollClampToTheLimits) {
    const OffsetCase& c = GetParam();
    makeView();
    view->setContentOffsetY(c.asked);
    EXPECT_EQ(view->contentOffsetY(), c.expected);
    // No case expects -10, so starting again from it shows up a scroll that did nothing.
    view->setContentOffsetY(-10);
    // A time of 0 has to act at once: the clock is not advanced before the check.
    view->scrollToY(c.asked, 0);
    EXPECT_EQ(view->contentOffsetY(), c.expected);
    view->setContentOffsetY(-10);
    view->scrollToY(c.asked, 300);
    engine.advanceBy(300);
    EXPECT_EQ(view->contentOffsetY(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Offsets,
                         ::testing::Values(OffsetCase{-100, -100}, OffsetCase{50, 0},
                                           OffsetCase{-5000, -800}, OffsetCase{-800, -800}));

TEST_F(ScrollViews, ScrollToYAnimatesOverItsTime) {
    makeView();
    view->scrollToY(-600, 300);
    // Starting the scroll moves nothing by itself; the offset changes as the clock advances.
    EXPECT_EQ(view->contentOffsetY(), 0);
    engine.advanceBy(150);
    double mid = view->contentOffsetY();
    // The halfway offset only has to lie strictly between the ends, which leaves the easing curve
    // open.
    EXPECT_LT(mid, 0);
    EXPECT_GT(mid, -600);
    engine.advanceBy(150);
    EXPECT_EQ(view->contentOffsetY(), -600);
}

TEST_F(ScrollViews, ATouchOrAJumpStopsARunningScroll) {
    makeView();
    view->scrollToY(-600, 300);
    engine.advanceBy(150);
    // Pressing down is enough to stop the scroll, without a move. The clock then runs well past
    // the scroll's end, so one still alive would reach -600.
    touch(Phase::Began, 160, 200);
    double held = view->contentOffsetY();
    engine.advanceBy(300);
    EXPECT_EQ(view->contentOffsetY(), held);
    touch(Phase::Ended, 160, 200);

    view->scrollToY(-600, 300);
    // The jump comes while the second scroll is pending. If that scroll lived on, it would carry
    // the offset from -50 to -600.
    view->setContentOffsetY(-50);
    engine.advanceBy(300);
    EXPECT_EQ(view->contentOffsetY(), -50);
}

TEST_F(ScrollViews, ARowButtonHandsADragOverAndIsCancelled) {
    makeView();
    auto button = rowButton();  // on screen at y = 150
    touch(Phase::Began, 160, 150);
    EXPECT_TRUE(button->pressed());
    touch(Phase::Moved, 160, 145);  // a small wobble keeps the press
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(view->contentOffsetY(), 0);

    // 20 units up is past the take-focus distance, so the button's onEvent gives the touch to the
    // view and the press ends.
    touch(Phase::Moved, 160, 130);
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(*button->shapeObject()->fill, (engine::Color{1, 1, 1, 1}));
    // The drag counts from where the touch began.
    EXPECT_EQ(view->contentOffsetY(), -20);
    touch(Phase::Moved, 160, 100);
    EXPECT_EQ(view->contentOffsetY(), -50);
    touch(Phase::Ended, 160, 100);  // over the button, which scrolled along
    // The button now stands at 100 + 50 - 50 = 100, right under the finger. By position alone this
    // would be a release; the cancelled press is what keeps the count at 0.
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(view->contentOffsetY(), -50);
    // The move to y = 100 and the end of the touch do not appear: after Cancelled the button hears
    // no more of this touch.
    EXPECT_EQ(buttonPhases,
              (std::vector<Phase>{Phase::Began, Phase::Moved, Phase::Moved, Phase::Cancelled}));

    // The button works again for the next touch.
    tap(160, 100);
    EXPECT_EQ(releases, 1);
}

// A button on a view of either axis and either rule, under a touch that
// begins on the button's centre (160, 150) and moves through `path`.
struct ChildDragCase {
    const char* what;
    engine::ScrollAxis axis;
    engine::TapCancel rule;
    std::vector<engine::Point> path;  // offsets from the start
    // 1 where the button keeps the touch to its end, 0 where the view takes it.
    int releases;
    double offsetX, offsetY;
};

class ChildDrags : public ScrollViews, public ::testing::WithParamInterface<ChildDragCase> {};

TEST_P(ChildDrags, TheViewTakesTheTouchAtTheFirstMoveItsRuleCountsAsADrag) {
    const ChildDragCase& c = GetParam();
    // Together with the wide strip below, the content gives either axis room to scroll: down to
    // 200 - 1000 = -800 vertically, or 320 - 1000 = -680 sideways.
    makeView(1000, {.axis = c.axis, .tapCancel = c.rule});
    engine.newRect(view->content(), 500, 20, 1000, 40);  // wide content too
    engine::Button::make(engine, view->content(),
                         {.x = 160,
                          .y = 50,
                          .width = 300,
                          .height = 40,
                          .shape = engine::ButtonOptions::Shape::Rect,
                          .onRelease = [this](const engine::TouchEvent&) { ++releases; },
                          .onEvent = engine::handOverTo(view)});
    touch(Phase::Began, 160, 150);
    engine::Point last{160, 150};
    for (engine::Point p : c.path) {
        // Along each leg in steps of at most 5 units, as a finger reports.
        engine::Point to{160 + p.x, 150 + p.y};
        // Rounding up keeps a step within 5 units: the leg to (20, -15) is 25 long and takes 5
        // steps of (4, -3). Small steps matter because the first one that counts as a drag decides
        // who has the touch.
        int steps = static_cast<int>(std::ceil(std::hypot(to.x - last.x, to.y - last.y) / 5));
        // Multiplying before dividing lands the last step exactly on `to` for these whole numbers,
        // as the exact comparisons below need.
        for (int i = 1; i <= steps; ++i)
            touch(Phase::Moved, last.x + (to.x - last.x) * i / steps,
                  last.y + (to.y - last.y) * i / steps);
        last = to;
    }
    touch(Phase::Ended, last.x, last.y);
    EXPECT_EQ(releases, c.releases) << c.what;
    EXPECT_EQ(view->contentOffsetX(), c.offsetX) << c.what;
    EXPECT_EQ(view->contentOffsetY(), c.offsetY) << c.what;
}

using engine::ScrollAxis;
using engine::TapCancel;
// Once taken, a touch stays the view's: the path that goes 100 up and returns to 5 ends at -5 with
// no release, though 5 alone would be a tap. The offset counts from the start of the touch, not
// from the hand-over. The move (9, -9) separates the rules: along the axis it is 9 and stays a
// tap, but its length is about 12.7, which AnyMove takes as a drag. In the sideways list 15 units
// up do not count, and the later sideways move does.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChildDrags,
    ::testing::Values(
        ChildDragCase{"more sideways than down the axis",
                      ScrollAxis::Vertical,
                      TapCancel::AlongAxis,
                      {{20, -15}},
                      0,
                      0,
                      -15},
        ChildDragCase{"far sideways, a little down the axis",
                      ScrollAxis::Vertical,
                      TapCancel::AlongAxis,
                      {{60, -12}},
                      0,
                      0,
                      -12},
        ChildDragCase{
            "sideways only", ScrollAxis::Vertical, TapCancel::AlongAxis, {{30, 0}}, 1, 0, 0},
        ChildDragCase{"sideways, then along the axis",
                      ScrollAxis::Vertical,
                      TapCancel::AlongAxis,
                      {{30, 0}, {30, -40}},
                      0,
                      0,
                      -40},
        ChildDragCase{"sideways, far along the axis and back",
                      ScrollAxis::Vertical,
                      TapCancel::AlongAxis,
                      {{30, 0}, {30, -100}, {30, -5}},
                      0,
                      0,
                      -5},
        ChildDragCase{"within ten units along the axis",
                      ScrollAxis::Vertical,
                      TapCancel::AlongAxis,
                      {{9, -9}},
                      1,
                      0,
                      0},
        ChildDragCase{
            "any move, diagonal", ScrollAxis::Vertical, TapCancel::AnyMove, {{20, -15}}, 0, 0, -15},
        ChildDragCase{"any move, sideways",
                      ScrollAxis::Vertical,
                      TapCancel::AnyMove,
                      {{30, 0}, {0, 0}},
                      0,
                      0,
                      0},
        ChildDragCase{"any move, a short diagonal",
                      ScrollAxis::Vertical,
                      TapCancel::AnyMove,
                      {{9, -9}},
                      0,
                      0,
                      -9},
        ChildDragCase{"a sideways list, moved sideways",
                      ScrollAxis::Horizontal,
                      TapCancel::AlongAxis,
                      {{-30, 5}},
                      0,
                      -30,
                      0},
        ChildDragCase{"a sideways list, moved up and then sideways",
                      ScrollAxis::Horizontal,
                      TapCancel::AlongAxis,
                      {{5, -15}, {-100, -15}},
                      0,
                      -100,
                      0}));

TEST_F(ScrollViews, ASidewaysViewScrollsWithinItsWidth) {
    makeView(0, {.axis = engine::ScrollAxis::Horizontal});
    engine.newRect(view->content(), 400, 100, 800, 200);  // 800 wide: offsets 0 to -480
    // Only the 200 units sideways count; the 80 units up are dropped.
    drag({300, 200}, {100, 120});
    EXPECT_EQ(view->contentOffsetX(), -200);
    EXPECT_EQ(view->contentOffsetY(), 0);
    // Starts from -200, so 600 more would give -800; the limit is 320 - 800 = -480.
    drag({300, 200}, {-300, 200});
    EXPECT_EQ(view->contentOffsetX(), -480);
    view->setContentOffsetX(50);
    EXPECT_EQ(view->contentOffsetX(), 0);
    view->setContentOffsetY(-100);  // nothing to scroll across the axis
    EXPECT_EQ(view->contentOffsetY(), 0);
}

TEST_F(ScrollViews, EventsTellWhereTheTouchBeganAlsoWhenHandedOver) {
    std::vector<engine::ScrollEvent> events;
    makeView(1000, {.listener = [&](const engine::ScrollEvent& e) { events.push_back(e); }});
    rowButton();  // on screen at y = 150
    // A sideways swipe that starts on the button: the view's first event
    // comes only once the touch has moved past the take-focus distance.
    touch(Phase::Began, 200, 150);
    touch(Phase::Moved, 190, 160);
    // 25 units down hands the touch over. The content is already at its top limit, so the offset
    // stays 0 and the button stays at y 130 to 170, clear of the next touch at y = 250.
    touch(Phase::Moved, 150, 175);
    touch(Phase::Ended, 150, 175);
    // Directly on the view, beneath the button.
    touch(Phase::Began, 60, 250);
    touch(Phase::Moved, 100, 240);
    touch(Phase::Ended, 100, 240);
    // Three events for each touch. The handed-over one starts its three late, yet they carry the
    // point where the finger first went down, on the button.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].x, 150);  // handed over where the touch is now
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(events[i].xStart, 200) << i;
        EXPECT_EQ(events[i].yStart, 150) << i;
    }
    for (size_t i = 3; i < 6; ++i) {
        EXPECT_EQ(events[i].xStart, 60) << i;
        EXPECT_EQ(events[i].yStart, 250) << i;
    }
}

TEST_F(ScrollViews, ContentOutsideTheWindowTakesNoTouch) {
    makeView();
    std::vector<std::string> log;
    // Covers y 300 to 500 and lies behind the view, so it gets the tap only if the button in front
    // of it, scrolled out of the window, is passed over.
    listeningRect(layer(), 160, 400, 320, 200, log, "below the view")->toBack();
    auto button = rowButton();
    button->y = 250;  // on screen at y = 350, under the window's bottom edge
    tap(160, 350);
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"below the view began", "below the view ended"}));
    // Brings the same button to 100 + 250 - 150 = 200, inside the window, where it takes touches
    // again.
    view->setContentOffsetY(-150);
    tap(160, 200);
    EXPECT_EQ(releases, 1);
}

TEST_F(ScrollViews, CallsOnARemovedViewAreHarmless) {
    makeView();
    auto button = rowButton();
    touch(Phase::Began, 160, 150);
    // Removed while its button is pressed. The fixture's pointer still holds the view, so the
    // calls below reach a live object that has left the stage.
    view->removeSelf();
    // Built by hand as a button would pass it on: 50 units up from its start, enough for a drag.
    engine::TouchEvent e;
    e.phase = Phase::Moved;
    e.y = 100;
    e.yStart = 150;
    view->takeFocus(e);
    view->setContentOffsetY(-100);
    view->scrollToY(-300, 200);
    // Runs past the scroll's 200, so that anything it left on the clock would come due here.
    engine.advanceBy(300);
    touch(Phase::Ended, 160, 150);
    EXPECT_EQ(releases, 0);
}

}  // namespace
}  // namespace engine_tests
