// Buttons inside a scroll view (tappable words, option rows, tools) keep a
// tap, but a touch on one that moves more than the take-focus distance in
// any direction is handed to the view, to scroll it or swipe over it.
#pragma once

#include <functional>

#include "engine/touch.h"
#include "engine/widgets/scrollView.h"

namespace app {

// The onEvent handler of such a button. It holds the view weakly.
std::function<bool(const engine::TouchEvent&)> handDragsTo(engine::ScrollView& scroller);

}  // namespace app
