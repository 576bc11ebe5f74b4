/*
 * Opens the shared web overlay with a dictionary chooser. show passes a function that makes the
 * bar's buttons and hands buildButtons to the dictionary button; buildButtons fills the chooser,
 * and each button there calls choose with its own number.
 */
#include "lib/libWebViewCopy2.h"

#include "lib/btn.h"
#include "lib/libWebView.h"
#include "lib/webOverlay.h"

namespace app::libWebViewCopy2 {

namespace {

void choose(webOverlay::Overlay& o, int n) {
    webOverlay::loadDictionary(o, n);
    armTouchGuard(o.app, webOverlay::kGuardMs);
    webOverlay::place(o, 0);
}

void buildButtons(const std::shared_ptr<webOverlay::Overlay>& o, engine::Group& chooser) {
    App& app = o->app;
    const AppState& s = app.state;
    for (int n = 1; n <= libWebView::kDictionaryCount; ++n) {
        // With rows 58 apart, button 1 sits at y 118 and button 2 at 176.
        btn1(
            app, libWebView::dictionaryLabel(n), 160, 60 + 58 * n, 150, 40,
            [weak = std::weak_ptr(o), n](const engine::TouchEvent&) {
                // The weak pointer keeps the button from holding the overlay alive; a tap after
                // the overlay is gone does nothing.
                if (auto self = weak.lock()) choose(*self, n);
            },
            chooser)
            ->name = "chooserButton" + std::to_string(n);
    }
    // Light here means above half grey, where dark mode is below it.
    if (s.shell.previousPage == "level0" && s.theme.mainBgColor > 0.5) {
        // Requests no page: it only lies under the title bar, moving with
        // the chooser.
        const double height = 40 * s.layout.a;
        // A centre, not a top edge: with layout.a at 1 the view is 40 high and centred 19 below
        // the bar's bottom, so it overlaps the bar by 1.
        o->chooserViewY = webOverlay::chooserBarBottom(app) - 1 + height / 2;
        o->chooserViewHeight = height;
        libWebView::overlay(app).chooserView = app.platform.createWebView();
    }
}

}  // namespace

void show(App& app, const std::string& url, const std::optional<std::string>& mode,
          const std::optional<std::string>& word) {
    webOverlay::open(app, url, mode, word,
                     {.pageBelowStatusBar = false,
                      .buttons = [&app](const std::shared_ptr<webOverlay::Overlay>& o) {
                          return std::vector<webOverlay::BarButton>{
                              webOverlay::backButton(app), webOverlay::forwardButton(app),
                              webOverlay::dictionaryButton(o, buildButtons),
                              webOverlay::reloadButton(app), webOverlay::closeButton(app)};
                      }});
}

}  // namespace app::libWebViewCopy2
