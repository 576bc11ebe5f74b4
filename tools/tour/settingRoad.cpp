#include "lib/libWebViewCopy.h"
#include "lib/libWebViewCopy2.h"
#include "lib/toolbar.h"
#include "support/testScreen.h"
#include "tour.h"

namespace tour {

// Screens that no road from the home screen reaches, gone to by their scene
// names: the menu 其它功能, the settings screen with its colour picker and
// hidden dialog, light and dark; the toolbar on a stand-in screen; the two
// other forms of the web overlay.
void settingRoad(Tour& tour) {
    auto options = withTestAccount(tour);
    testing_support::Harness h(options);
    logIn(h);
    auto& scenes = h.engine->scenes();

    scenes.gotoScene("more");
    tour.shot(h, "more-light");

    scenes.gotoScene("setting");
    tour.shot(h, "setting-light");
    h.tapNamed("colorSwatch");
    h.advance(200);  // the picker slides in for longer than a fade
    tour.shot(h, "setting-picker-light");
    // Saturation down a little, the hue towards green, then dismissed.
    h.drag({150, 240}, {130, 225});
    h.drag({243, 200}, {243, 260});
    tour.shot(h, "setting-picker-moved");
    h.tap(20, 460);
    h.advance(200);
    tour.shot(h, "setting-picked");
    h.tapText("預設顏色");

    h.tapNamed("darkModeBox");
    tour.shot(h, "setting-dark");
    h.tapNamed("colorSwatch");
    h.advance(200);
    tour.shot(h, "setting-picker-dark");
    h.tap(20, 460);
    h.advance(600);
    for (const char* corner : {"settingLeftCorner", "settingRightCorner"})
        for (int i = 0; i < 3; ++i) h.tapNamed(corner);
    h.lastTextInput()->type("12345");
    tour.shot(h, "setting-codeDialog");
    h.tap(160, 20);

    scenes.gotoScene("more");
    tour.shot(h, "more-dark");
    scenes.gotoScene("setting");
    h.tapNamed("darkModeBox");  // light again

    testing_support::addTestScreen(h, "toolbarHost", "level0", [&h](engine::Scene& scene) {
        app::addToolbar(*h.app, 2, scene.view());
    });
    scenes.gotoScene("toolbarHost");
    tour.shot(h, "toolbar");

    const auto& s = h.app->state;
    const double barY = 480 - s.layout.bottomHeight - 35 * s.layout.a / 2;
    // Over a light screen whose back target is home, the chooser holds an
    // empty native view under its title bar.
    scenes.gotoScene("more");
    h.advance(400);
    app::libWebViewCopy2::show(*h.app, "https://dictionary.example.invalid/apple", std::nullopt,
                               "apple");
    tour.shot(h, "webOverlayCopy2-page");
    h.tap(160, barY);  // the dictionary button
    tour.shot(h, "webOverlayCopy2-chooser");
    h.backKey();
    app::libWebViewCopy::show(*h.app, "https://dictionary.example.invalid/apple");
    tour.shot(h, "webOverlayCopy-page");
    h.backKey();
}

}  // namespace tour
