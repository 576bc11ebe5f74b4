// A form of the web overlay that no screen opens, without a dictionary:
// its page runs from the top of the screen, over the status-bar strip, down
// to a bar of four buttons (back, forward, reload, close), and its cover
// spans the screen alone.
#pragma once

#include <optional>
#include <string>

#include "core/app.h"

namespace app::libWebViewCopy {

// Opens the overlay on `url`; `mode` builds a hidden overlay, out of sight.
void show(App& app, const std::string& url, const std::optional<std::string>& mode = std::nullopt);

}  // namespace app::libWebViewCopy
