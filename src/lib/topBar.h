#pragma once

#include <memory>
#include <string>

#include "core/app.h"

namespace app {

// The theme-coloured title bar of every screen, with its white bold title
// centred at x; returns the bar.
std::shared_ptr<engine::Rect> addTopBar(App& app, const std::string& title, double x,
                                        engine::Group& group);

}  // namespace app
