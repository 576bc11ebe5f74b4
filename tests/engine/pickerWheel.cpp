#include "engine/widgets/pickerWheel.h"

#include <gtest/gtest.h>

#include "fakes.h"

namespace engine_tests {
namespace {

using engine::PickerWheel;

// A wheel 160 high whose top is at 320: the band is at y 400, rows 32 high.
class Wheel : public EngineTest {
protected:
    std::shared_ptr<PickerWheel> make(size_t rows, size_t start = 0) {
        std::vector<std::string> labels;
        for (size_t i = 1; i <= rows; ++i) labels.push_back(std::to_string(i));
        return PickerWheel::make(engine, layer(),
                                 {.left = 0, .top = 320, .labels = labels, .startIndex = start});
    }
};

TEST_F(Wheel, StartsOnItsStartRowInTheBand) {
    auto wheel = make(5, 2);
    EXPECT_EQ(wheel->selectedIndex(), 2u);
    EXPECT_EQ(wheel->selectedLabel(), "3");
    EXPECT_EQ(make(5)->selectedIndex(), 0u);
    EXPECT_EQ(make(5, 9)->selectedIndex(), 4u);  // past the end: the last row
}

TEST_F(Wheel, ADragMovesTheRowsAndSettlesTheNearestInTheBand) {
    auto wheel = make(10);
    // Up by two rows and a little.
    drag({160, 400}, {160, 400 - 2 * 32 - 10});
    EXPECT_EQ(wheel->selectedIndex(), 2u);
    engine.advanceBy(200);
    EXPECT_EQ(wheel->selectedLabel(), "3");
    // A tap on the row just above the band brings it there.
    tap(160, 400 - 32);
    engine.advanceBy(200);
    EXPECT_EQ(wheel->selectedLabel(), "2");
    tap(160, 400 + 2 * 32);
    engine.advanceBy(200);
    EXPECT_EQ(wheel->selectedLabel(), "4");
}

TEST_F(Wheel, TheRowsStopAtEitherEnd) {
    auto wheel = make(4);
    drag({160, 400}, {160, 470});
    EXPECT_EQ(wheel->selectedIndex(), 0u);
    drag({160, 470}, {160, 330}, 8);
    drag({160, 470}, {160, 330}, 8);
    engine.advanceBy(200);
    EXPECT_EQ(wheel->selectedIndex(), 3u);
    // A tap below the last row selects nothing new.
    tap(160, 470);
    engine.advanceBy(200);
    EXPECT_EQ(wheel->selectedIndex(), 3u);
}

TEST_F(Wheel, AWheelWithoutRowsChoosesNothing) {
    auto wheel = make(0);
    EXPECT_FALSE(wheel->selectedIndex());
    EXPECT_FALSE(wheel->selectedLabel());
    drag({160, 400}, {160, 340});
    tap(160, 400);
    EXPECT_FALSE(wheel->selectedIndex());
}

TEST_F(Wheel, TouchesOutsideTheWheelAreNotItsOwn) {
    auto wheel = make(5);
    std::vector<std::string> log;
    listeningRect(layer(), 160, 100, 320, 200, log, "above");
    tap(160, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"above began", "above ended"}));
    EXPECT_EQ(wheel->selectedIndex(), 0u);
}

}  // namespace
}  // namespace engine_tests
