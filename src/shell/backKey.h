#pragma once

#include "core/app.h"

namespace app {

// The phone's back key: the quit prompt on the tops of the app, closing the
// web overlay, or going to the back target. Returns whether it was handled.
bool onBackKey(App& app, const engine::KeyEvent& event);

// Removes the web overlay's view and group; the touch guard stays set for
// `guardMs` so that the touch that closed it reaches nothing below.
void closeWebOverlay(App& app, double guardMs);

}  // namespace app
