// The start-up script: runs once, before any screen exists, and ends by
// opening the login screen. Everything after it runs in event handlers.
#include "shell/startup.h"

#include <cmath>

#include "core/files.h"
#include "lib/contentCopy.h"
#include "lib/downloadData.h"
#include "lib/libWebView.h"
#include "shell/backKey.h"

namespace app {

using engine::Color;

static void setTheme(AppState& s) {
    s.theme.rgb1 = 24 / 255.0;
    s.theme.rgb2 = 97 / 255.0;
    s.theme.rgb3 = 174 / 255.0;
    s.theme.memoryRgb = {Color{},
                         Color::rgb255(255, 165, 165),
                         Color::rgb255(240, 230, 123),
                         Color::rgb255(168, 230, 161),
                         Color::grey(0.7),
                         Color::grey(0.7)};
    s.theme.memoryRgb1 = {Color{}, Color::rgb255(255, 137, 137), Color::rgb255(235, 222, 93),
                          Color::rgb255(141, 222, 132)};
}

// The extra bottom margin the settings screen's layout code stored for the
// next start; a stored value that no margin can be (below 0, half the
// screen or more, not a number) counts as none.
static double additionalBottomHeight(App& app) {
    double margin = app.records.number("additionalBottomHeight").value_or(0);
    return std::isfinite(margin) && margin >= 0 && margin < 240 ? margin : 0;
}

static double bottomInset(App& app, double margin) {
    engine::System& sys = *app.platform.system;
    if (sys.isAndroid()) return 30 * app.state.layout.a + margin;
    return 480 - app.state.layout.topBgY0 - sys.safeAreaHeight() + margin;
}

// Saves cut off when the app was killed leave their temporaries behind; no
// save is under way yet, so every one found is a leftover.
static void removeInterruptedSaves(App& app) {
    size_t removed = removeSaveTemporaries(app.records.dir()) +
                     removeSaveTemporaries(app.documentsPath("data")) +
                     removeSaveTemporaries(app.documentsPath(kCachesFolder));
    if (removed > 0)
        app.log("Removed " + std::to_string(removed) + " temporary files of interrupted saves");
}

void runStartup(App& app) {
    engine::Engine& e = app.engine;
    engine::System& sys = *app.platform.system;
    AppState& s = app.state;

    app.random.seed(static_cast<unsigned>(sys.wallClockSeconds()));
    if (sys.isAndroid()) sys.setImmersive();
    setTheme(s);

    s.layout.a = e.aspect();
    s.layout.topBgY0 = sys.statusBarHeight();
    auto strip = e.newRect(*e.stage().overlay(), 160, s.layout.topBgY0 / 2, 320, s.layout.topBgY0);
    strip->fill = s.theme.color();
    strip->name = "statusBarStrip";

    s.layout.topBgY = 40 * s.layout.a;
    const double margin = additionalBottomHeight(app);
    s.layout.bottomHeight = bottomInset(app, margin);
    e.timers().start(
        app.lifetime, 2000,
        [&app, margin](int) { app.state.layout.bottomHeight = bottomInset(app, margin); }, 3);

    if (app.platform.speech)
        app.platform.speech->speak(" ",
                                   {.language = "en-US", .pitch = 1, .rate = 1, .volume = 0.1});
    if (app.platform.sound) app.platform.sound->setVolume(1);

    s.shell.webviewOpen = false;
    libWebView::overlay(app).webView.reset();
    // The desktop's Escape key stands for the phone's back key, so the
    // handler is installed on every platform.
    e.setKeyListener([&app](const engine::KeyEvent& k) { return onBackKey(app, k); });
    s.shell.isHeartPress = false;

    s.layout.ipadScale = s.layout.a > 1 ? 1 / s.layout.a : 1;
    double dark = app.records.number("page07_mode11").value_or(0);
    s.theme.mainBgColor = std::abs(1 - dark);
    sys.setBackgroundGrey(s.theme.mainBgColor);
    sys.setStatusBarTransparentLight();

    // The login screen reads none of the content, and on the first start
    // the copy's synced writes would hold up its first frame.
    e.afterFirstFrame(app.lifetime, [&app] {
        removeInterruptedSaves(app);
        createFolder(app, "data");
        copyShippedContent(app);
        if (app.platform.http)
            checkVersionAndDownloadData(app, app.settings.text("contentHost") + "/english/", "data",
                                        "version.json");
    });

    e.scenes().gotoScene("loginPage");
}

}  // namespace app
