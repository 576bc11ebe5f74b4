// The colour model of the colour picker: hue, saturation and value, with
// the hue as a position on the picker's bar (0 at its top, 1 at its
// bottom), which runs from red through magenta, blue, cyan, green and
// yellow back to red. Channels are 0 to 1; alpha is not used.
#pragma once

#include "engine/color.h"

namespace app::hsvColor {

// The pure hue at bar position t (clamped to 0 ... 1): one channel 1, one 0.
engine::Color hueAt(double t);

// Where the picker's controls stand for a colour.
struct Placement {
    double t = 0;  // bar position of the hue
    double s = 0;  // saturation: the cursor's share of the square from its left
    double v = 0;  // value: 1 at the square's top, 0 at its bottom
};
Placement placementOf(const engine::Color& colour);

// The colour at saturation s and value v of the square whose top right is
// the hue colour `hue`: white at the top left, black along the bottom.
engine::Color squareColor(double s, double v, const engine::Color& hue);

}  // namespace app::hsvColor
