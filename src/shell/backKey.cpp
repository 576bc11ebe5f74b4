/*
 * Acts on the release of the back key, and the first case that holds wins: no back target brings
 * up the quit prompt, the target "no" swallows the key, an open web overlay is closed, the
 * screen's own handler runs, and only then does the scene change to the target.
 */
#include "shell/backKey.h"

#include "lib/alert.h"
#include "lib/libWebView.h"

namespace app {

void closeWebOverlay(App& app, double guardMs) {
    libWebView::remove(app);
    app.state.shell.webviewOpen = false;
    armTouchGuard(app, guardMs);
}

bool onBackKey(App& app, const engine::KeyEvent& event) {
    if (event.keyName != "back" || event.phase != engine::KeyEvent::Phase::Up) return false;
    AppState& s = app.state;
    if (!s.shell.previousPage) {
        roundedAlert(app, "提示", "是否要結束程式?", nullptr,
                     [&app] { app.platform.system->requestQuit(); });
    } else if (*s.shell.previousPage == "no") {
        // A screen that wants the key ignored while it is busy.
    } else if (s.shell.webviewOpen && libWebView::overlay(app).webView &&
               !libWebView::overlay(app).webGroup.expired()) {
        closeWebOverlay(app, 30);
    } else if (s.shell.onBackKey) {
        s.shell.onBackKey();
    } else {
        app.engine.scenes().gotoScene(*s.shell.previousPage);
    }
    return true;
}

}  // namespace app
