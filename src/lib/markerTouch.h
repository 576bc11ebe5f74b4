// Where a familiarity or bookmark marker takes touches: on an invisible
// square centred with it, 35 wide and 35 x a high, or nowhere.
#pragma once

namespace app {

struct MarkerTouch {
    bool takesTouches = true;
    double width = 35;  // less where a neighbour or the screen's edge is nearer
};

// A marker that only shows state, on a row that takes every touch itself.
inline constexpr MarkerTouch kShowsOnly{.takesTouches = false};

// A marker 15 from the screen's right edge (x 305) or 30 from the next one in
// a title bar: its square is 30 wide, so that it ends at the edge and where
// its neighbour's begins.
inline constexpr MarkerTouch kNarrow{.width = 30};

}  // namespace app
