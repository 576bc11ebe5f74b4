// The layout of the content area, in content units, set by the start-up.
#pragma once

namespace app {

// The aspect factor of a 16:9 screen, the shape the screens were drawn for.
inline constexpr double kPhoneAspect = 1.5 * 9 / 16;

struct LayoutState {
    double a = 1;        // aspect factor: vertical over horizontal scale
    double topBgY0 = 0;  // status bar height
    double topBgY = 40;  // title bar height, 40 x a
    double bottomHeight = 0;
    double ipadScale = 1;
};

}  // namespace app
