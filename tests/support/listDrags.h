// Drags that start on a row of a scrolling list, and a driver that checks the
// list's scroll offset along the way. The lists of the home screen and of
// word study hand a touch to the list once it has moved more than 10 units up
// or down from where it began, whatever it did sideways; until then it is the
// row's and opens the row when it ends there. The other lists hand it over
// once it has moved more than 10 units in any direction: such a touch is
// never a tap.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/transform.h"
#include "support/harness.h"

namespace testing_support {

struct DragLeg {
    engine::Point to;  // offset from where the touch began
    double offset;     // the list's offset once the finger is there, from the top
};

struct ListDrag {
    const char* name;
    std::vector<DragLeg> legs;
    bool opens;  // the row opens (is tapped)
};

// For lists that take a touch once it has moved more than 10 units up or down.
inline const std::vector<ListDrag>& listDrags() {
    static const std::vector<ListDrag> drags = {
        {"(+20, -15): more sideways than up", {{{20, -15}, -15}}, false},
        {"(+60, -12): far sideways, a little up", {{{60, -12}, -12}}, false},
        {"(+30, 0): sideways only", {{{30, 0}, 0}}, true},
        {"(+30, 0) then (+30, -40): sideways, then up",
         {{{30, 0}, 0}, {{30, -10}, 0}, {{30, -12}, -12}, {{30, -40}, -40}},
         false},
        {"sideways, far up, back onto the row",
         {{{30, 0}, 0}, {{30, -100}, -100}, {{30, 5}, 0}},
         false},
        {"(+9, -9): within 10 units up", {{{9, -9}, 0}}, true},
    };
    return drags;
}

// For lists that take a touch once it has moved more than 10 units any way.
inline const std::vector<ListDrag>& tapCancellingDrags() {
    static const std::vector<ListDrag> drags = {
        {"(+20, -15)", {{{20, -15}, -15}}, false},
        {"(+100, 0): far sideways", {{{100, 0}, 0}}, false},
        {"sideways and back to the start", {{{30, 0}, 0}, {{0, 0}, 0}}, false},
        {"(+9, -9): more than 10 units on the slant", {{{9, -9}, -9}}, false},
        {"(+6, -6): a wobble", {{{6, -6}, 0}}, true},
    };
    return drags;
}

// Drags from `start` along `drag` in steps of at most 5 units and ends the
// touch. With `offset` (the list's vertical offset now), checks it at the end
// of each leg; the list must start at its top with room to scroll down.
inline void dragAlong(Harness& h, engine::Point start, const ListDrag& drag,
                      const std::function<double()>& offset = {}) {
    using Phase = engine::TouchEvent::Phase;
    h.touch(Phase::Began, start.x, start.y);
    engine::Point at{0, 0};
    for (const DragLeg& leg : drag.legs) {
        const int steps = std::max(
            1, static_cast<int>(std::ceil(std::hypot(leg.to.x - at.x, leg.to.y - at.y) / 5)));
        for (int i = 1; i <= steps; ++i) {
            const double k = static_cast<double>(i) / steps;
            h.advance(17);
            h.touch(Phase::Moved, start.x + at.x + (leg.to.x - at.x) * k,
                    start.y + at.y + (leg.to.y - at.y) * k);
        }
        at = leg.to;
        if (offset) {
            EXPECT_EQ(offset(), leg.offset) << "at (" << at.x << ", " << at.y << ")";
        }
    }
    h.touch(Phase::Ended, start.x + at.x, start.y + at.y);
    h.advance(35);
}

}  // namespace testing_support
