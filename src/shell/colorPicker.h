// The colour picker: a pop-up above every screen in which the user picks a
// colour by its hue on a bar and its saturation and value on a square, sees
// it in a preview disc, and which reports it when a tap outside its panel
// dismisses it. Behind the panel lies a darkened, blurred picture of the
// screen that keeps every touch from the screen. One is open at a time.
#pragma once

#include <functional>

#include "core/app.h"

namespace app::colorPicker {

// The colour the picker opens on: red unless told, opacity 1.
struct Start {
    double r = 1, g = 0, b = 0, alpha = 1;
};

// Gets the picked colour (with the opacity it was opened with) at the
// dismissing tap, while the pop-up is still sliding away.
using OnClose = std::function<void(const engine::Color& picked)>;

// Opens the picker, replacing one still open or closing. `onClose` may be
// empty; it is never called once `owner` has ended, so a report does not
// reach a screen that has gone.
void show(App& app, const engine::Lifetime& owner, OnClose onClose, Start start = {});

// Takes the picker away at once, without a report (its screen is leaving).
void close(App& app);

// Whether a picker is on the stage (open, opening or closing).
bool isOpen(App& app);

}  // namespace app::colorPicker
