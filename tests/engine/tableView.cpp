/*
 * Checks a table that creates groups only for rows near its window, and how it shares a touch
 * between its rows and scrolling. The fixture's callbacks log each render and row touch, while
 * `live` reads the rows that exist now from the content's children. Tests scroll, drag or delete
 * and then compare the logs with what the geometry predicts. The logs grow through a test, so they
 * are cleared before a step that is to be judged alone.
 */
#include "engine/widgets/tableView.h"

#include <gtest/gtest.h>

#include <set>

#include "fakes.h"

namespace engine_tests {
namespace {

using engine::RowTouchEvent;
using engine::TableView;
using Phase = engine::TouchEvent::Phase;
using Log = std::vector<std::string>;

// Gives the log readable words. The return after the switch covers a value that is none of the
// named phases.
std::string phaseName(RowTouchEvent::Phase p) {
    switch (p) {
        case RowTouchEvent::Phase::Press:
            return "press";
        case RowTouchEvent::Phase::Release:
            return "release";
        case RowTouchEvent::Phase::Tap:
            return "tap";
    }
    return "?";
}

// Passed as the row's normal and pressed colours, in that order. They have to differ, as the tests
// tell a pressed row by its fill.
const engine::Color kRow{1, 1, 1, 1}, kRowOver{0, 0, 1, 1};

// A 320 x 200 table whose top edge is at y = 100, with rows 40 high: row i
// is on screen from y = 100 + 40 i at offset 0, and offsets go down to
// -(40 n - 200).
class TableViews : public EngineTest {
protected:
    void makeTable(size_t rows, engine::TapCancel rule = engine::TapCancel::AlongAxis) {
        table = TableView::make(
            engine, layer(),
            {.left = 0,
             .top = 100,
             .width = 320,
             .height = 200,
             .tapCancel = rule,
             .onRowRender =
                 [this](const engine::RowEvent& e) {
                     rendered.push_back(e.index);
                     // The text is added after the row's own background, which `background` relies
                     // on when it takes the first child.
                     engine.newText(*e.row, "row " + std::to_string(e.index), 10, 20,
                                    engine::Font::system(), 14);
                 },
             .onRowTouch =
                 [this](const RowTouchEvent& e) {
                     touches.push_back(phaseName(e.phase) + " " + std::to_string(e.index));
                     // Holds one entry for each "release" in `touches`, in the same order.
                     if (e.phase == RowTouchEvent::Phase::Release) releasedOnRow.push_back(e.onRow);
                 }});
        // Rows go in after the table exists, so those that fall in the window are rendered during
        // these calls.
        for (size_t i = 0; i < rows; ++i) insert();
    }
    size_t insert(double height = 40) {
        return table->insertRow({.rowHeight = height, .rowColor = {kRow, kRowOver}});
    }
    // Indices of the rows that have a group now, from their position.
    std::set<size_t> live() const {
        // A row's y is its top within the content and does not change with scrolling. Dividing by
        // 40 gives the index only while every row has the default height.
        std::set<size_t> out;
        for (const auto& row : table->content().children())
            out.insert(static_cast<size_t>(row->y / 40));
        return out;
    }
    std::shared_ptr<engine::Rect> background(size_t index) const {
        for (const auto& row : table->content().children())
            if (static_cast<size_t>(row->y / 40) == index)
                return std::static_pointer_cast<engine::Rect>(
                    static_cast<engine::Group&>(*row).children().front());
        // Null for a row that has no group now, so callers ask only for rows that are in view.
        return nullptr;
    }
    // Both ends are included: range(0, 4) holds five indices.
    static std::set<size_t> range(size_t first, size_t last) {
        std::set<size_t> out;
        for (size_t i = first; i <= last; ++i) out.insert(i);
        return out;
    }

    std::shared_ptr<TableView> table;
    std::vector<size_t> rendered;
    Log touches;
    std::vector<bool> releasedOnRow;  // of each Release: whether it ended on its row
};

TEST_F(TableViews, OnlyRowsInViewAreRendered) {
    makeTable(100);
    EXPECT_EQ(table->rowCount(), 100u);
    EXPECT_EQ(table->contentHeight(), 4000);
    // The window of 200 holds 200 / 40 = 5 rows. Row 5 starts exactly at the bottom edge and is
    // not rendered.
    EXPECT_EQ(rendered, (std::vector<size_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(live(), range(0, 4));
}

struct ScrollStep {
    double offset;
    std::set<size_t> live;
    std::vector<size_t> newlyRendered;
};

// The steps run on one table, so each depends on the rows the step before left behind. At -1900
// the window covers 1900 to 2100, which is rows 47 to 52; rows 53 and 54 are still there from
// -2000, close enough to be kept, and are not rendered again.
TEST_F(TableViews, RowsAreRenderedAsTheyComeIntoViewAndDroppedWhenFarAway) {
    makeTable(100);
    const ScrollStep steps[] = {
        {-100, {0, 1, 2, 3, 4, 5, 6, 7}, {5, 6, 7}},          // window 100..300
        {-2000, {50, 51, 52, 53, 54}, {50, 51, 52, 53, 54}},  // all of the first dropped
        {-1900, {47, 48, 49, 50, 51, 52, 53, 54}, {47, 48, 49}},
        {-3800, {95, 96, 97, 98, 99}, {95, 96, 97, 98, 99}},  // the bottom
    };
    for (const ScrollStep& s : steps) {
        // Cleared so that the list holds only what this step renders.
        rendered.clear();
        table->setContentOffsetY(s.offset);
        EXPECT_EQ(table->contentOffsetY(), s.offset);
        EXPECT_EQ(live(), s.live) << "offset " << s.offset;
        EXPECT_EQ(rendered, s.newlyRendered) << "offset " << s.offset;
    }
}

TEST_F(TableViews, RowsOfDifferentHeightsStackInOrder) {
    makeTable(0);
    for (double h : {30.0, 60.0, 30.0, 100.0, 50.0}) insert(h);
    EXPECT_EQ(table->contentHeight(), 270);
    EXPECT_EQ(rendered, (std::vector<size_t>{0, 1, 2, 3}));  // row 4 starts at 220
    // Read straight from the children, since `live` assumes rows 40 high.
    std::vector<double> tops;
    for (const auto& row : table->content().children()) tops.push_back(row->y);
    EXPECT_EQ(tops, (std::vector<double>{0, 30, 90, 120}));
    // Row 4 starts at 220, but the list can move only to 200 - 270 = -70.
    table->scrollToIndex(4, 0);
    EXPECT_EQ(table->contentOffsetY(), -70);  // as far as the list goes
}

TEST_F(TableViews, RenderGetsTheRowsParamsAndCategory) {
    std::vector<std::string> seen;
    table = TableView::make(engine, layer(),
                            {.left = 0,
                             .top = 0,
                             .width = 320,
                             .height = 480,
                             .onRowRender = [&](const engine::RowEvent& e) {
                                 // any_cast throws unless the type matches exactly, so the params
                                 // below are wrapped in std::string; a bare literal would be
                                 // stored as a const char*.
                                 seen.push_back(std::any_cast<std::string>(e.params) +
                                                (e.isCategory ? " (category)" : ""));
                                 EXPECT_DOUBLE_EQ(e.row->width(), 320);
                             }});
    table->insertRow({.isCategory = true, .params = std::string("A")});
    table->insertRow({.params = std::string("apple")});
    EXPECT_EQ(seen, (std::vector<std::string>{"A (category)", "apple"}));
}

struct RowTouchCase {
    const char* what;
    engine::Point from, to;
    Log touches;
    // The offset after the touch has ended, starting from 0.
    double offset;
};

class RowTouches : public TableViews, public ::testing::WithParamInterface<RowTouchCase> {};

TEST_P(RowTouches, ATouchIsTheRowsUntilItMovesMoreThanTenUnitsUpOrDown) {
    const RowTouchCase& c = GetParam();
    makeTable(100);
    drag(c.from, c.to);
    EXPECT_EQ(touches, c.touches) << c.what;
    EXPECT_EQ(table->contentOffsetY(), c.offset) << c.what;
    // However the touch ended, as a tap, a release off the row or a drag, no row may keep its
    // pressed colour.
    for (size_t i : live()) EXPECT_EQ(*background(i)->fill, kRow) << c.what << ": row " << i;
}

// The row under a touch is (y - 100) / 40 rounded down: y 160 is row 1 and y 220 is row 3. Exactly
// 10 units down, as in the far sideways case, is still the row's. Going from y 255 to 264 is only
// 9, but ends on row 4, so there is a release and no tap. A drag down at the top moves nothing,
// yet it still ends the press without a release.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowTouches,
    ::testing::Values(
        RowTouchCase{"tap", {160, 160}, {160, 160}, {"press 1", "release 1", "tap 1"}, 0},
        RowTouchCase{
            "tap with a wobble", {160, 160}, {166, 153}, {"press 1", "release 1", "tap 1"}, 0},
        RowTouchCase{"drag up", {160, 160}, {160, 100}, {"press 1"}, -60},
        RowTouchCase{"drag down at the top", {160, 160}, {160, 260}, {"press 1"}, 0},
        RowTouchCase{"far sideways", {250, 220}, {150, 230}, {"press 3", "release 3", "tap 3"}, 0},
        RowTouchCase{"sideways and off the row",
                     {50, 255},
                     {150, 264},
                     {"press 3", "release 3"},
                     0},  // row 3 spans 220 to 260
        RowTouchCase{"diagonal, more sideways", {160, 160}, {180, 145}, {"press 1"}, -15},
        RowTouchCase{"diagonal, more up", {160, 160}, {175, 140}, {"press 1"}, -20}));

TEST_F(TableViews, APressedRowShowsItsOverColourUntilTheTouchEnds) {
    makeTable(100);
    touch(Phase::Began, 160, 160);
    EXPECT_EQ(*background(1)->fill, kRowOver);
    EXPECT_EQ(*background(0)->fill, kRow);
    // 20 units up turns the press into a drag, and the colour goes back while the finger is still
    // down.
    touch(Phase::Moved, 160, 140);  // becomes a drag
    EXPECT_EQ(*background(1)->fill, kRow);
    touch(Phase::Moved, 160, 60);
    EXPECT_EQ(table->contentOffsetY(), -100);
    touch(Phase::Ended, 160, 60);
    EXPECT_EQ(touches, (Log{"press 1"}));
}

TEST_F(TableViews, ATouchThatWentSidewaysFirstScrollsOnceItMovesUp) {
    makeTable(100);
    touch(Phase::Began, 100, 160);
    touch(Phase::Moved, 130, 162);
    touch(Phase::Moved, 130, 151);  // 9 up: still the row's
    EXPECT_EQ(table->contentOffsetY(), 0);
    EXPECT_EQ(*background(1)->fill, kRowOver);
    // 11 up from the start is past the limit. The offset takes the whole 11, not just the part
    // beyond 10, and the 30 units sideways do not hold the touch on the row.
    touch(Phase::Moved, 130, 149);
    EXPECT_EQ(table->contentOffsetY(), -11);
    EXPECT_EQ(*background(1)->fill, kRow);
    touch(Phase::Moved, 130, 100);
    touch(Phase::Ended, 130, 100);
    EXPECT_EQ(table->contentOffsetY(), -60);
    EXPECT_EQ(touches, (Log{"press 1"}));
}

TEST_F(TableViews, AReleaseTellsWhetherTheTouchEndedOnItsRow) {
    makeTable(10);
    drag({100, 160}, {130, 162});  // row 1 spans 140 to 180
    // Exactly 10 is not more than 10, so the row keeps the touch. It ends at y 185, where row 2
    // begins at 180, so the release reports false and no tap follows.
    drag({100, 175}, {130, 185});  // 10 down, onto row 2
    EXPECT_EQ(table->contentOffsetY(), 0);
    EXPECT_EQ(releasedOnRow, (std::vector<bool>{true, false}));
    EXPECT_EQ(touches, (Log{"press 1", "release 1", "tap 1", "press 1", "release 1"}));
}

TEST_F(TableViews, WithAnyMoveCancellingASidewaysMoveIsNoTap) {
    makeTable(10, engine::TapCancel::AnyMove);
    // 100 units sideways end the press but scroll nothing, so only "press 3" is logged for this
    // touch.
    drag({250, 220}, {150, 230});
    // 7 across and 7 down is about 9.9 units, just short of a drag, so the tap goes through.
    drag({160, 230}, {167, 237});  // under 10 units away
    EXPECT_EQ(touches, (Log{"press 3", "press 3", "release 3", "tap 3"}));
    EXPECT_EQ(table->contentOffsetY(), 0);
}

TEST_F(TableViews, RowsKeptOutsideTheWindowTakeNoTouch) {
    makeTable(100);
    table->setContentOffsetY(-100);
    table->setContentOffsetY(0);  // rows 5 to 7 are kept, below the window
    // Without a group for row 5 the tap below would show nothing, so the test stops here if it was
    // dropped. The row lies at y 300 to 340 on screen, under the tap at 310.
    ASSERT_TRUE(live().count(5));
    tap(160, 310);
    EXPECT_TRUE(touches.empty());
}

TEST_F(TableViews, DeleteAllRowsEmptiesTheListAndItCanBeFilledAgain) {
    makeTable(100);
    table->setContentOffsetY(-1000);
    table->deleteAllRows();
    EXPECT_EQ(table->rowCount(), 0u);
    EXPECT_EQ(table->content().numChildren(), 0u);
    // With no rows left the list cannot stay at -1000, so the offset returns to 0.
    EXPECT_EQ(table->contentOffsetY(), 0);
    drag({160, 250}, {160, 150});
    EXPECT_EQ(table->contentOffsetY(), 0);

    rendered.clear();
    touches.clear();
    for (int i = 0; i < 3; ++i) insert();
    EXPECT_EQ(rendered, (std::vector<size_t>{0, 1, 2}));
    // y 180 is the edge that rows 1 and 2 share; it belongs to the lower one. Indices start from 0
    // again after the deletion.
    tap(160, 180);
    EXPECT_EQ(touches, (Log{"press 2", "release 2", "tap 2"}));
}

TEST_F(TableViews, DeletingRowsFromARowTouchIsSafe) {
    table = TableView::make(engine, layer(),
                            {.left = 0,
                             .top = 100,
                             .width = 320,
                             .height = 200,
                             .onRowTouch = [&](const RowTouchEvent& e) {
                                 touches.push_back(phaseName(e.phase));
                                 if (e.phase == RowTouchEvent::Phase::Release) {
                                     // The handler deletes the very row whose touch is being
                                     // reported, then adds one. The table has to get through the
                                     // rest of that touch without the old row.
                                     table->deleteAllRows();
                                     insert();
                                 }
                             }});
    for (int i = 0; i < 10; ++i) insert();
    tap(160, 160);
    // The tap is not reported for a row that the release deleted.
    EXPECT_EQ(touches, (Log{"press", "release"}));
    EXPECT_EQ(table->rowCount(), 1u);
    // The one child is the row inserted by the handler; no group of the ten deleted rows remains.
    EXPECT_EQ(table->content().numChildren(), 1u);
}

TEST_F(TableViews, RowsInsertedBelowTheWindowWaitUntilScrolledTo) {
    makeTable(5);
    rendered.clear();
    // The five rows fill the window exactly, so this one starts at its bottom edge, content y 200.
    // At offset -40 the window reaches 240 and takes it in.
    insert();
    EXPECT_TRUE(rendered.empty());
    table->setContentOffsetY(-40);
    EXPECT_EQ(rendered, (std::vector<size_t>{5}));
}

TEST_F(TableViews, ScrollToIndexJumpsOrAnimatesAndRendersOnTheWay) {
    makeTable(100);
    table->scrollToIndex(10, 0);
    EXPECT_EQ(table->contentOffsetY(), -400);
    // Row 99 starts at 3960, but the last offset is 200 - 4000 = -3800, so it ends up at the
    // bottom of the window, not the top.
    table->scrollToIndex(99, 0);
    EXPECT_EQ(table->contentOffsetY(), -3800);
    table->scrollToIndex(500, 0);  // no such row: nothing moves
    EXPECT_EQ(table->contentOffsetY(), -3800);

    table->scrollToIndex(0, 0);
    rendered.clear();
    table->scrollToIndex(50, 300);
    engine.advanceBy(150);
    // Negated to give the content y at the window's top, so that mid / 40 is the index of the row
    // there.
    double mid = -table->contentOffsetY();
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 2000);
    // What is in view half way is rendered while the list moves.
    EXPECT_TRUE(live().count(static_cast<size_t>(mid / 40)));
    engine.advanceBy(150);
    EXPECT_EQ(table->contentOffsetY(), -2000);
    std::set<size_t> now = live();
    for (size_t i : range(50, 54)) EXPECT_TRUE(now.count(i)) << i;
    // Rows passed on the way are gone, but for those within a screen.
    EXPECT_GE(*now.begin(), 44u);
    // At the end the window covers 2000 to 2200. One more screen of 200 reaches 2400, which is
    // where row 60 starts.
    EXPECT_LE(*now.rbegin(), 60u);
}

}  // namespace
}  // namespace engine_tests
