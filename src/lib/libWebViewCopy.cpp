/*
 * Hands the shared web overlay a fixed set of options and a function that makes its bar buttons,
 * leaving the rest to webOverlay::open.
 */
#include "lib/libWebViewCopy.h"

#include "lib/webOverlay.h"

namespace app::libWebViewCopy {

void show(App& app, const std::string& url, const std::optional<std::string>& mode) {
    webOverlay::open(app, url, mode, std::nullopt,
                     {.pageBelowStatusBar = false,
                      .coverWidth = 320,
                      .buttons = [&app](const std::shared_ptr<webOverlay::Overlay>&) {
                          // The overlay passed in goes unused, since these four buttons need only
                          // the app.
                          return std::vector<webOverlay::BarButton>{
                              webOverlay::backButton(app), webOverlay::forwardButton(app),
                              webOverlay::reloadButton(app), webOverlay::closeButton(app)};
                      }});
}

}  // namespace app::libWebViewCopy
