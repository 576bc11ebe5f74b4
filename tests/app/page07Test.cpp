/*
 * Opens the study settings page from the combined list, presses its controls by name and compares
 * what the page shows with what it writes to the documents. The orders, check boxes and steppers
 * write their record at the press; the speed knob writes when it is let go or, if that event is
 * lost, at the confirm button. What is shown and what is stored can differ, as an unset interval
 * reads 2 while its record is 0, so value() and record() are checked separately. Showing the page
 * removes the screens that depend on these settings, and they are built anew from the records.
 */
#include <gtest/gtest.h>

#include "combinedFixture.h"
#include "study/combined/page07.h"
#include "support/atShape.h"

using namespace combined_fixture;
using Phase = engine::TouchEvent::Phase;

namespace {

// TEST_F uses the default constructor; the other one takes options, so that the same fixture can
// run at another device shape.
struct StudySettings : ::testing::Test {
    StudySettings() : StudySettings(withBook(numberedBook(10))) {}
    explicit StudySettings(testing_support::HarnessOptions o) : h(std::move(o)) { addStandIns(h); }

    // The page, entered from the combined list as its settings button does.
    void open(const std::string& mode = "normal") {
        openList(h, mode);
        ASSERT_TRUE(h.tapNamed("settingsButton"));
        ASSERT_EQ(h.scene(), "page07");
    }
    bool ticked(const std::string& name) {
        auto ticks = h.findNamed(name + "Tick");
        return !ticks.empty();
    }
    // Touches the middle of the control's bounds and not the object itself, so the touch goes to
    // whatever takes it at that point. at(0) throws if no control has the name.
    void press(const std::string& name) {
        engine::Bounds b = h.findNamed(name).at(0)->contentBounds();
        h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    // Gives "" when the control shows no such text, so a missing value fails the comparison
    // instead of throwing.
    std::string value(const std::string& key) {
        return h.findNamed(key + "Value").empty()
                   ? ""
                   : std::static_pointer_cast<engine::Text>(h.findNamed(key + "Value").at(0))
                         ->text();
    }
    // Keeps a document that was never written apart from one that is empty.
    std::string record(const std::string& key) { return h.document(key).value_or("absent"); }
    std::shared_ptr<engine::DisplayObject> knob() { return h.findNamed("speedKnob").at(0); }

    Harness h;
};

TEST_F(StudySettings, AFreshInstallShowsTheDefaults) {
    open();
    EXPECT_TRUE(h.shows("設定"));
    EXPECT_TRUE(h.shows("基本排序"));
    EXPECT_TRUE(ticked("order1"));
    EXPECT_FALSE(ticked("order2"));
    EXPECT_FALSE(ticked("order3"));
    for (const char* key : {"page07_mode3", "page07_mode4", "page07_mode5", "page07_mode10"})
        EXPECT_TRUE(ticked(key)) << key;
    for (const char* key : {"page07_mode13", "page07_mode14", "page07_mode11"})
        EXPECT_FALSE(ticked(key)) << key;
    EXPECT_EQ(value("page07_mode6"), "2");
    EXPECT_EQ(value("page07_mode7"), "2");
    EXPECT_EQ(value("page07_mode12"), "1");
    // 220 is the middle of the track, which starts at 162.8 and is 114.4 long: 162.8 + 57.2.
    EXPECT_DOUBLE_EQ(knob()->x, 220);
    EXPECT_EQ(h.app->state.shell.previousPage, kList);
}

TEST_F(StudySettings, InTheWrongListTheFirstOrderReadsByUnit) {
    open("wrong");
    EXPECT_TRUE(h.shows("依單元排序"));
    EXPECT_FALSE(h.shows("基本排序"));
    press("order3");
    EXPECT_TRUE(ticked("order3"));
    EXPECT_EQ(record("page07_mode2"), "3");
    // The orders share the record page07_mode2, which holds the number of the chosen one, so
    // choosing one takes the tick from the other.
    press("order1");
    EXPECT_EQ(record("page07_mode2"), "1");
    EXPECT_FALSE(ticked("order3"));
    // The label does not react.
    h.tapText("依熟悉度排序");
    EXPECT_EQ(record("page07_mode2"), "1");
}

TEST_F(StudySettings, RowButtonsWriteTwoToHideAndOneToShow) {
    // Written before open(), because the page takes its ticks from the records when it is built.
    h.writeDocument("page07_mode4", "2");
    h.writeDocument("page07_mode5", "7");  // any value but 2 shows
    open();
    EXPECT_FALSE(ticked("page07_mode4"));
    EXPECT_TRUE(ticked("page07_mode5"));
    press("page07_mode3");
    EXPECT_EQ(record("page07_mode3"), "2");
    press("page07_mode3");
    EXPECT_EQ(record("page07_mode3"), "1");
    press("page07_mode4");
    EXPECT_EQ(record("page07_mode4"), "1");
    // This check box uses other values than the rows above: 1 when ticked and 0 when not.
    press("page07_mode14");
    EXPECT_EQ(record("page07_mode14"), "1");
    press("page07_mode14");
    EXPECT_EQ(record("page07_mode14"), "0");
}

TEST_F(StudySettings, SteppersStopAtTheirBoundsAndShowShortNumbers) {
    open();
    // Each press takes off 0.25, and trailing zeros are dropped in the display and the record
    // alike: 1.5 and not 1.50.
    const char* down[] = {"1.75", "1.5", "1.25", "1"};
    for (const char* shown : down) {
        press("page07_mode7Less");
        EXPECT_EQ(value("page07_mode7"), shown);
        EXPECT_EQ(record("page07_mode7"), shown);
    }
    // At a bound the button is removed and does not merely stop working, which is why the loops
    // below look for it before each press.
    EXPECT_TRUE(h.findNamed("page07_mode7Less").empty());
    // From 1 to 4 takes exactly 12 steps of 0.25.
    for (int i = 0; i < 12; ++i)
        if (!h.findNamed("page07_mode7More").empty()) press("page07_mode7More");
    EXPECT_EQ(value("page07_mode7"), "4");
    EXPECT_TRUE(h.findNamed("page07_mode7More").empty());
    EXPECT_FALSE(h.findNamed("page07_mode7Less").empty());

    for (const char* key : {"page07_mode6", "page07_mode12"}) {
        SCOPED_TRACE(key);
        // Six tries are more than enough: from 2 to 5 takes three presses and from 1 to 5 four.
        // The surplus tries find no button.
        for (int i = 0; i < 6; ++i)
            if (!h.findNamed(std::string(key) + "More").empty()) press(std::string(key) + "More");
        EXPECT_EQ(value(key), "5");
        EXPECT_EQ(record(key), "5");
        for (int i = 0; i < 6; ++i)
            if (!h.findNamed(std::string(key) + "Less").empty()) press(std::string(key) + "Less");
        EXPECT_EQ(value(key), "1");
    }
}

TEST_F(StudySettings, TheUnsetIntervalShowsTwoAndItsFirstStepStartsFromTwo) {
    open();
    EXPECT_EQ(record("page07_mode7"), "0");
    // The step has to start from the 2 on show; counted from the stored 0 it would give 0.25.
    press("page07_mode7More");
    EXPECT_EQ(record("page07_mode7"), "2.25");
}

TEST_F(StudySettings, TheKnobStoresTheRateOfWhereItIsLetGo) {
    EXPECT_DOUBLE_EQ(app::Page07::rateAt(0), 0.41);
    EXPECT_DOUBLE_EQ(app::Page07::rateAt(0.5), 0.91);
    EXPECT_DOUBLE_EQ(app::Page07::rateAt(1), 1.41);
    open();
    const double y = knob()->contentBounds().yMin + knob()->contentBounds().height() / 2;
    struct Case {
        double to;
        const char* stored;
    };
    // 20 and 300 lie beyond the track, which runs from 162.8 to 277.2, so they store the rates of
    // its two ends.
    for (Case c : {Case{20, "0.41"}, Case{300, "1.41"}, Case{220, "0.91"}}) {
        SCOPED_TRACE(c.stored);
        h.drag({knob()->x, y}, {c.to, y});
        EXPECT_EQ(record("page07_mode8"), c.stored);
    }
    // A tap on the knob stores the rate of the point touched; the button
    // sounds' channel follows the knob while it is held.
    h.touch(Phase::Began, 230, y);
    // The volume is the plain fraction of the track, about 0.587, and not the rate.
    EXPECT_NEAR(h.sound.volumes[2], (230 - 162.8) / 114.4, 1e-9);
    h.touch(Phase::Ended, 230, y);
    // The rate is 0.41 + 0.587 = 0.997 and is cut to two decimals, not rounded, which would give
    // 1.
    EXPECT_EQ(record("page07_mode8"), "0.99");

    h.writeDocument("page07_mode8", "0.91");
    h.engine->scenes().removeScene("page07");
    h.engine->scenes().gotoScene("page07");
    // A stored 0.91 puts the knob at 0.51 of the track, 162.8 + 0.51 x 114.4 = 221.144, and not at
    // the 220 of an unset rate.
    EXPECT_NEAR(knob()->x, 221.144, 1e-9);
}

// The knob's picture is higher than its row and wider than the track: the
// stepper above and the check box below keep every touch on them, and a
// touch on the row's value above goes to no knob.
TEST(StudySettingsLayout, TheKnobTakesTouchesOnlyWithinItsOwnRowAtEveryShape) {
    for (auto [width, height] : {std::pair{360, 640}, {768, 1024}, {1080, 2340}, {1440, 3200}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        testing_support::AtShape<StudySettings> s(withBook(numberedBook(10)), width, height);
        s.open();
        // The reading section in the middle of the list's window.
        s.h.drag({60, 400}, {60, 60});
        s.h.advance(2000);
        for (const char* name : {"page07_mode12More", "page07_mode14", "page07_mode12Value"}) {
            // Read after the drag and the 2000 ms that follow it, since scrolling moves these
            // bounds.
            const engine::Bounds b = s.h.findNamed(name).at(0)->contentBounds();
            for (double x = b.xMin + 1; x < b.xMax - 1; x += 2)
                for (double y = b.yMin + 1; y < b.yMax - 1; y += 2)
                    for (const auto& o : s.h.engine->stage().hitTest({x, y}))
                        if (o->touchListener()) {
                            // Hits come front to back, so the first object with a listener is the
                            // one that would take the touch. The loop ends there, and a knob lying
                            // further back does no harm.
                            EXPECT_NE(o->name, "speedKnob")
                                << name << " at (" << x << ", " << y << ")";
                            break;
                        }
        }
        // The knob itself still takes a touch on its grip and across the track.
        const engine::Bounds knob = s.knob()->contentBounds();
        const double rowY = (knob.yMin + knob.yMax) / 2;
        for (double x : {knob.xMin + 2, 220.0, knob.xMax - 2}) {
            const auto hits = s.h.engine->stage().hitTest({x, rowY});
            ASSERT_FALSE(hits.empty());
            EXPECT_EQ(hits.front()->name, "speedKnob") << x;
        }
    }
}

TEST_F(StudySettings, ADragWhoseEndWasLostIsStoredByConfirm) {
    open();
    const double y = knob()->contentBounds().yMin + knob()->contentBounds().height() / 2;
    h.touch(Phase::Began, 220, y);
    h.touch(Phase::Moved, 180, y);
    // No Ended phase follows the move, so nothing has been stored yet.
    EXPECT_EQ(record("page07_mode8"), "0");
    // The list builds anew from the settings written.
    press("confirmButton");
    EXPECT_EQ(h.scene(), kList);
    // The knob was last at 180: (180 - 162.8) / 114.4 = 0.150, and 0.41 + 0.150 is cut to 0.56.
    EXPECT_EQ(record("page07_mode8"), "0.56");
    EXPECT_FALSE(h.engine->scenes().find("page07"));
}

TEST_F(StudySettings, DarkModeChangesTheBackgroundAtOnce) {
    open();
    h.drag({60, 400}, {60, 60});  // down to the last section
    press("page07_mode11");
    EXPECT_EQ(record("page07_mode11"), "0.92");
    // The record holds the darkness and the background its complement: 1 - 0.92 = 0.08. Switched
    // off, 1 - 0 gives plain white.
    EXPECT_NEAR(h.app->state.theme.mainBgColor, 0.08, 1e-9);
    EXPECT_NEAR(h.system.backgroundGrey, 0.08, 1e-9);
    press("page07_mode11");
    EXPECT_EQ(record("page07_mode11"), "0");
    EXPECT_EQ(h.app->state.theme.mainBgColor, 1);
}

TEST_F(StudySettings, ShowingThePageRemovesTheScreensThatShowItsSettings) {
    // level0 and level are visited before open(), so that they exist and their absence afterwards
    // is the work of the page.
    study_fixture::addStandIn(h, "level0", "", "");
    h.engine->scenes().gotoScene("level0");
    h.engine->scenes().gotoScene("level");
    open();
    for (const char* gone : {"level0", "level", kList})
        EXPECT_FALSE(h.engine->scenes().find(gone)) << gone;
    // The back key keeps what was written and returns to the list.
    press("page07_mode3");
    h.backKey();
    EXPECT_EQ(h.scene(), kList);
    EXPECT_EQ(record("page07_mode3"), "2");
    EXPECT_TRUE(h.findNamed("magnifierButton").empty());
}

}  // namespace
