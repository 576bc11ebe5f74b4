// The controls at the right end of the quiz screens' title bars (the bulb,
// the heart, the familiarity button) at every screen shape: each takes a
// touch anywhere on its touch area, none reaches over another or off the
// screen, and the icons stand where they stand on a 16:9 phone.
#include <gtest/gtest.h>

#include "quizScreens.h"

namespace quiz_screens {
namespace {

using testing_support::touchAreaOf;

struct Screen {
    const char* name;
    std::function<void(Harness&)> open;
    // The title bar's controls, right to left, with the x of each.
    std::vector<std::pair<const char*, double>> controls;
};

TEST(TitleBarMarkers, EachTakesTouchesOnItsOwnAreaOnTheScreenAtEveryShape) {
    auto mode = [](int m) {
        return [m](Harness& h) {
            openMenu(h, records(numbered(10)));
            startMode(h, m);
        };
    };
    const Screen screens[] = {
        {"four-choice quiz", mode(1), {{"memoryBtn", 305}, {"saveBtn", 275}}},
        {"spelling quiz", mode(3), {{"memoryBtn", 305}, {"saveBtn", 275}}},
        {"familiarity run", mode(4), {{"saveBtn", 305}}},
        {"spelling quiz with the bulb",
         [](Harness& h) {
             h.app->state.study.showWords = records(numbered(3));
             h.engine->scenes().gotoScene("gameplay1000");
             h.advance(10);
         },
         {{"memoryBtn", 305}, {"saveBtn", 275}, {"bulb", 245}}},
    };
    for (const Shape& shape : kShapes)
        for (const Screen& screen : screens) {
            SCOPED_TRACE(shape.name() + " " + screen.name);
            Harness h(shaped(shape));
            screen.open(h);
            std::vector<engine::Bounds> areas;
            for (const auto& [name, x] : screen.controls) {
                SCOPED_TRACE(name);
                const auto found = h.findNamed(name);
                ASSERT_EQ(found.size(), 1u);
                EXPECT_EQ(found[0]->x, x);
                const auto area = touchAreaOf(found[0]);
                ASSERT_TRUE(area);
                const engine::Bounds b = area->contentBounds();
                EXPECT_GE(b.xMin, 0);
                EXPECT_LE(b.xMax, 320);
                const auto missed = missedPoint(h, area, b);
                EXPECT_EQ(missed, std::nullopt) << "missed at " << where(missed);
                for (const engine::Bounds& other : areas)
                    EXPECT_LE(std::min(b.xMax, other.xMax) - std::max(b.xMin, other.xMin), 0)
                        << "overlaps a neighbour";
                areas.push_back(b);
            }
        }
}

}  // namespace
}  // namespace quiz_screens
