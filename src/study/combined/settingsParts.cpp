/*
 * Draws the panel and check box of the settings pages in colours derived from the theme. Neither
 * function keeps state: what they create belongs to the group passed in.
 */
#include "study/combined/settingsParts.h"

#include <cmath>

#include "engine/widgets/button.h"

namespace app {

using engine::Color;

void settingsPanel(App& app, engine::Group& group, double y, double height) {
    const ThemeState& t = app.state.theme;
    auto panel = app.engine.newRoundedRect(group, 160, y, 282, height, 10);
    // The 32nd root lifts a channel of 0.5 to about 0.98, while a channel of exactly 0 stays 0.
    panel->fill = Color{std::pow(t.rgb1, 1 / 32.0), std::pow(t.rgb2, 1 / 32.0),
                        std::pow(t.rgb3, 1 / 32.0), 1};
    panel->stroke = Color::grey(0.85);
    panel->strokeWidth = 1;
}

Color tickTint(const ThemeState& t, double alpha) {
    return {std::pow(t.rgb1, 0.25), std::pow(t.rgb2, 0.25), std::pow(t.rgb3, 0.25), alpha};
}

std::shared_ptr<engine::Image> checkBox(App& app, engine::Group& group, double x, double y,
                                        bool ticked, std::function<void()> onPress,
                                        const std::string& name) {
    auto& e = app.engine;
    const double a = app.state.layout.a, scale = app.state.layout.ipadScale;
    auto box = engine::Button::make(
        e, group,
        {.x = x,
         .y = y,
         .width = 29.5 * scale,
         .height = 29.5 * scale * a,
         .defaultFile = "image/checkBox2.png",
         .onPress = [onPress = std::move(onPress)](const engine::TouchEvent&) { onPress(); }});
    box->name = name;
    // The tick is a sibling of the button, not its child, and pressing does not change it: onPress
    // has to switch the returned image's isVisible.
    auto tick = e.newImage(group, "image/tick2.png", x, y, 18 * scale, 18 * scale * a);
    tick->tint = tickTint(app.state.theme, 0.8);
    tick->isVisible = ticked;
    tick->name = name + "Tick";
    return tick;
}

}  // namespace app
