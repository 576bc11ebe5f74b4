// A form of the web overlay that no screen opens. Its page runs from the
// top of the screen, over the status-bar strip, down to the bar of five
// buttons. Its dictionary chooser holds five standard buttons and no back
// button: a choice loads the look-up word in that dictionary whatever the
// touch guard holds, and stores and marks nothing. Built over a light
// screen whose back target is the home screen, the chooser also holds an
// empty native view under its title bar, which goes with the overlay.
#pragma once

#include <optional>
#include <string>

#include "core/app.h"

namespace app::libWebViewCopy2 {

// As libWebView::show: `mode` builds a hidden overlay, `word` is the
// URL-encoded look-up word the chooser's buttons append.
void show(App& app, const std::string& url, const std::optional<std::string>& mode = std::nullopt,
          const std::optional<std::string>& word = std::nullopt);

}  // namespace app::libWebViewCopy2
