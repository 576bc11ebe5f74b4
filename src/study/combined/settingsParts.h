// The parts the combined list's settings and range pages share: the rounded
// panel behind a section's rows and the check box with its tick.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/app.h"
#include "engine/engine.h"

namespace app {

// A panel 282 wide, corner radius 10, a 1-unit border of grey 0.85, filled
// with a near-white tint of the theme colour, centred at (160, y).
void settingsPanel(App& app, engine::Group& group, double y, double height);

// The tint of ticks and stepper arrows: the fourth root of each theme
// channel.
engine::Color tickTint(const ThemeState& theme, double alpha);

// A check box at (x, y) that reacts when a press begins, with its tick over
// it; the tick's visibility is the box's state. Returns the tick.
std::shared_ptr<engine::Image> checkBox(App& app, engine::Group& group, double x, double y,
                                        bool ticked, std::function<void()> onPress,
                                        const std::string& name);

}  // namespace app
