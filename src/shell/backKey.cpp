#include "shell/backKey.h"

#include "lib/alert.h"
#include "lib/libWebView.h"

namespace app {

void closeWebOverlay(App& app, double guardMs) {
    libWebView::remove(app);
    app.state.webviewOpen = false;
    armTouchGuard(app, guardMs);
}

bool onBackKey(App& app, const engine::KeyEvent& event) {
    if (event.keyName != "back" || event.phase != engine::KeyEvent::Phase::Up) return false;
    AppState& s = app.state;
    if (!s.previousPage) {
        roundedAlert(app, "提示", "是否要結束程式?", nullptr,
                     [&app] { app.platform.system->requestQuit(); });
    } else if (*s.previousPage == "no") {
        // A screen that wants the key ignored while it is busy.
    } else if (s.webviewOpen && s.webView && !s.webGroup.expired()) {
        closeWebOverlay(app, 30);
    } else {
        app.engine.scenes().gotoScene(*s.previousPage);
    }
    return true;
}

}  // namespace app
