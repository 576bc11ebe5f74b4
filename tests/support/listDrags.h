// Drags that start on a row of a scrolling list and do not go straight up or
// down. Every list of the study screens and the home screen judges a touch
// at its first move past 10 units: more up or down than sideways scrolls,
// more sideways keeps the touch with the row for good.
#pragma once

#include <vector>

#include "engine/transform.h"

namespace testing_support {

struct ListDrag {
    const char* name;
    std::vector<engine::Point> path;  // offsets from where the touch begins
    bool opens;                       // the row opens
    bool scrolls;                     // the list follows the vertical move
};

inline const std::vector<ListDrag>& listDrags() {
    static const std::vector<ListDrag> drags = {
        {"more sideways than up", {{20, -15}}, true, false},
        {"more up than sideways", {{15, -20}}, false, true},
        {"sideways, then far up", {{30, 0}, {30, -100}}, false, false},
        {"sideways, far up, back onto the row", {{30, 0}, {30, -100}, {30, 5}}, true, false},
    };
    return drags;
}

// The drag's points for a touch that begins at `start`, the start included.
inline std::vector<engine::Point> pathFrom(engine::Point start, const ListDrag& drag) {
    std::vector<engine::Point> points{start};
    for (engine::Point p : drag.path) points.push_back({start.x + p.x, start.y + p.y});
    return points;
}

}  // namespace testing_support
