// The theme: its colour, the background grey (dark mode) and the colours of
// the familiarity levels, channels 0 to 1.
#pragma once

#include <array>

#include "engine/color.h"

namespace app {

struct ThemeState {
    double rgb1 = 24 / 255.0, rgb2 = 97 / 255.0, rgb3 = 174 / 255.0;
    double mainBgColor = 1;  // background grey; below 0.5 is dark mode
    // Indexed 1 to 5 (index 0 unused) as the familiarity levels are.
    std::array<engine::Color, 6> memoryRgb{};
    std::array<engine::Color, 4> memoryRgb1{};

    bool darkMode() const { return mainBgColor < 0.5; }
    engine::Color color(double alpha = 1) const { return {rgb1, rgb2, rgb3, alpha}; }
};

}  // namespace app
