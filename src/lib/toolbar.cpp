/*
 * Builds a row of four flat buttons along the bottom of the screen, marks the calling screen's own
 * tab and sends a release on one of the others to that tab's scene. Sizes and colours are read
 * from the app state when the bar is built, so a later change of theme or layout needs a new bar.
 */
#include "lib/toolbar.h"

#include <string>

#include "engine/widgets/button.h"

namespace app {

using engine::Color;

namespace {

struct Tab {
    const char* label;
    const char* scene;
};
// The order is part of the contract with callers: `selected` counts from 1, so tab n is kTabs[n -
// 1].
const Tab kTabs[] = {
    {"單字", "level0"}, {"考古題", "more"}, {"搜尋", "dic"}, {"測驗", "dicOnline"}};

// Four tabs of 80 fill the 320 units of the screen's width, with centres at 40, 120, 200 and 280;
// a fifth would start at 320.
constexpr double kTabWidth = 80;

}  // namespace

void addToolbar(App& app, int selected, engine::Group& group) {
    auto& e = app.engine;
    const AppState& s = app.state;
    const double height = 30 * s.layout.ipadScale + 10;
    // The bar reaches 10 units into the bottom inset.
    const double y = 480 - s.layout.bottomHeight + 10 - height / 2;
    const Color pressed{s.theme.rgb1 * 0.8, s.theme.rgb2 * 0.8, s.theme.rgb3 * 0.8, 1};
    for (int n = 1; n <= static_cast<int>(std::size(kTabs)); ++n) {
        const double x = kTabWidth * (n - 0.5);
        engine::Button::make(e, group,
                             {.x = x,
                              .y = y,
                              .width = kTabWidth,
                              .height = height,
                              .shape = engine::ButtonOptions::Shape::Rect,
                              .fillDefault = s.theme.color(),
                              .fillOver = pressed,
                              .label = kTabs[n - 1].label,
                              .font = engine::Font::system(),
                              .fontSize = 15,
                              .labelDefault = Color::grey(1),
                              .labelOver = Color::grey(1),
                              .labelYOffset = -5,
                              .onRelease =
                                  [&app, n, selected](const engine::TouchEvent&) {
                                      // The handler runs long after the loop, hence n and selected
                                      // are held by value.
                                      if (n != selected)
                                          app.engine.scenes().gotoScene(kTabs[n - 1].scene);
                                  }})
            ->name = "toolbarTab" + std::to_string(n);
        // Added after its button, the veil lies over it.
        if (n == selected)
            e.newRect(group, x, y, kTabWidth - 1, height)->fill = Color::grey(1, 0.4);
    }
}

}  // namespace app
