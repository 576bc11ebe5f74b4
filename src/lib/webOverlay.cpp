/*
 * Puts a native web page with a bar of buttons over the current screen, and beside it a chooser of
 * dictionaries. open() removes the previous overlay, builds the cover and the bar, then creates
 * the web view, places it and loads the address. Handlers reach the native views through
 * libWebView's OverlayState at the moment of a press, and the display objects through weak
 * pointers in Overlay, so both may be gone by then. Whatever moves the overlay goes through
 * place(), which keeps the drawn group and the native views together.
 */
#include "lib/webOverlay.h"

#include <array>

#include "engine/widgets/button.h"
#include "lib/libWebView.h"

namespace app::webOverlay {

using engine::Color;
using engine::Group;

namespace {

constexpr double kCloseStepMs = 50;
// A hidden overlay lies this far to the right, out of sight.
constexpr double kHiddenX = 500;

libWebView::OverlayState& state(App& app) {
    return libWebView::overlay(app);
}

// Removes the overlay at once, but keeps isHeartPress and isWebClosing set for 50 ms more. The
// timer then clears both and calls showKeyBoard if a screen has set it. It hangs on the app's
// lifetime, not on a screen's.
void closeSequence(App& app) {
    // A hidden overlay's bar lies out of reach (nothing brings it into view),
    // so this only ever closes an overlay in view.
    libWebView::remove(app);
    ShellState& shell = app.state.shell;
    shell.isHeartPress = true;
    libWebView::OverlayState& ov = state(app);
    ov.isWebClosing = true;
    ov.webCloseStep = app.engine.after(app.lifetime, kCloseStepMs, [&app] {
        ShellState& shell = app.state.shell;
        state(app).isWebClosing = false;
        shell.isHeartPress = false;
        if (shell.showKeyBoard) shell.showKeyBoard();
    });
}

// `step` is the web view's method to call, such as back or reload. The view is looked up at each
// press, so the button follows whatever view the state holds then and does nothing when there is
// none.
BarButton pageButton(App& app, const char* icon, double width, double height,
                     void (engine::NativeWebView::*step)(), BarButton::History history) {
    return {icon, width, height,
            [&app, step] {
                armTouchGuard(app, kGuardMs);
                if (auto& view = state(app).webView) ((*view).*step)();
            },
            history};
}

// Works in three passes, buttons, dividing lines, then icons, so that no button picture covers a
// line or an icon. It also fills backIcon and forwardIcon, which open() needs for the navigation
// listener.
void buildBar(const std::shared_ptr<Overlay>& o, Group& group, double barTop, double barHeight,
              const std::vector<BarButton>& buttons) {
    App& app = o->app;
    auto& e = app.engine;
    const double a = app.state.layout.a, y = barTop + barHeight / 2;
    const double width = engine::kContentWidth / static_cast<double>(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        engine::Button::make(
            e, group,
            {.x = width * (i + 0.5),
             .y = y,
             .width = width,
             .height = barHeight,
             .defaultFile = "lib/webView/ww.png",
             .overFile = "lib/webView/ww1.png",
             .onRelease = [act = buttons[i].act](const engine::TouchEvent&) { act(); }});
    }
    const Color lineGrey = Color::grey(0.85);
    e.newLine(group, {0, barTop}, {320, barTop})->stroke = lineGrey;
    for (size_t i = 1; i < buttons.size(); ++i)
        e.newLine(group, {width * i, barTop}, {width * i, barTop + barHeight})->stroke = lineGrey;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const BarButton& b = buttons[i];
        // A base size of 42 x 44 is drawn 29.4 wide and 30.8 x a high.
        auto icon =
            e.newImage(group, b.icon, width * (i + 0.5), y, 0.7 * b.width, 0.7 * b.height * a);
        if (b.history == BarButton::History::None) continue;
        // History icons start dimmed, as a new page has nowhere to go back to; the listener set in
        // open() brightens them.
        icon->alpha = 0.3;
        if (b.history == BarButton::History::Back) {
            o->backIcon = icon;
        } else {
            icon->xScale = -1;
            o->forwardIcon = icon;
        }
    }
}

}  // namespace

std::shared_ptr<Overlay> open(App& app, const std::string& url,
                              const std::optional<std::string>& mode,
                              const std::optional<std::string>& word, const Form& form) {
    auto& e = app.engine;
    AppState& s = app.state;
    s.shell.webviewOpen = true;
    // The old overlay goes first, because the state has one place for the group and one for the
    // view, and both are overwritten below.
    libWebView::remove(app);

    auto o = std::make_shared<Overlay>(app);
    o->word = word;
    // With a = 1 and no bottom inset the bar is 35 high and starts at 445; a page from the top of
    // the screen is then 445 high with its centre at 222.5.
    const double barHeight = 35 * s.layout.a, barTop = 480 - s.layout.bottomHeight - barHeight;
    const double pageTop = form.pageBelowStatusBar ? s.layout.topBgY0 : 0;
    o->pageY = (pageTop + barTop) / 2;
    o->pageHeight = barTop - pageTop;

    auto group = e.newGroup(*e.stage().overlay());
    group->name = "webOverlay";
    o->group = group;
    libWebView::OverlayState& ov = state(app);
    ov.webGroup = group;

    // A hidden overlay takes no touch, so the screen beneath stays usable.
    auto cover = e.newRect(*group, 160, 240, form.coverWidth, 480);
    cover->fill = Color{0, 0, 0, 0.01};
    cover->isVisible = !mode;
    // Returning true takes the touch, which keeps it from the screen beneath. The cover is added
    // before the bar, so the bar's buttons lie above it.
    cover->setTouchListener([](const engine::TouchEvent&) { return true; });

    // Must come after o->group is set and before the listener below, which copies the icon
    // pointers filled here.
    buildBar(o, *group, barTop, barHeight, form.buttons(o));

    ov.webView = app.platform.createWebView();
    ov.webView->setListener(
        [back = o->backIcon, forward = o->forwardIcon](const engine::WebNavigation& nav) {
            // A report without an address leaves the icons as they are.
            if (nav.url.empty()) return;
            if (auto icon = back.lock()) icon->alpha = nav.canGoBack ? 1 : 0.3;
            if (auto icon = forward.lock()) icon->alpha = nav.canGoForward ? 1 : 0.3;
        });
    // Needs pageY, pageHeight and the web view, so it comes after all three. Hidden, the page's
    // centre is 160 + 500 = 660 and its left edge 500, beyond the 320 of the screen.
    place(*o, mode ? kHiddenX : 0);
    ov.webView->load(url);
    return o;
}

BarButton backButton(App& app) {
    return pageButton(app, "lib/webView/webBack.png", 42, 44, &engine::NativeWebView::back,
                      BarButton::History::Back);
}

// Uses the back picture; History::Forward makes buildBar mirror it.
BarButton forwardButton(App& app) {
    return pageButton(app, "lib/webView/webBack.png", 42, 44, &engine::NativeWebView::forward,
                      BarButton::History::Forward);
}

BarButton reloadButton(App& app) {
    return pageButton(app, "lib/webView/webReflash.png", 46, 46, &engine::NativeWebView::reload,
                      BarButton::History::None);
}

BarButton closeButton(App& app) {
    return {"lib/webView/webClose2.png", 36, 28.8, [&app] { closeSequence(app); }};
}

BarButton dictionaryButton(
    const std::shared_ptr<Overlay>& o,
    std::function<void(const std::shared_ptr<Overlay>&, engine::Group& chooser)> build) {
    // The button's handler owns the overlay's shared state.
    return {"lib/webView/webDic.png", 24, 24, [o, build = std::move(build)] {
                armTouchGuard(o->app, kGuardMs);
                auto group = o->group.lock();
                if (!group) return;
                // The chooser is built at the first press and kept in the group, so later presses
                // just shift the group.
                if (o->chooser.expired()) build(o, *addChooser(o, *group));
                place(*o, -kChooserX);
            }};
}

// Native views are not children of the group and need their own frames. At x = -320 the page's
// centre goes to -160, off the left edge, while the chooser's view comes to 160 + 320 - 320 = 160,
// the middle of the screen.
void place(Overlay& o, double x) {
    if (auto group = o.group.lock()) group->x = x;
    libWebView::OverlayState& ov = state(o.app);
    if (ov.webView) ov.webView->setFrame(160 + x, o.pageY, 320, o.pageHeight);
    if (ov.chooserView)
        ov.chooserView->setFrame(160 + kChooserX + x, o.chooserViewY, 320, o.chooserViewHeight);
}

double chooserBarBottom(const App& app) {
    return app.state.layout.topBgY0 + app.state.layout.topBgY;
}

std::shared_ptr<Group> addChooser(const std::shared_ptr<Overlay>& o, Group& group) {
    App& app = o->app;
    auto& e = app.engine;
    const AppState& s = app.state;

    auto chooser = e.newGroup(group);
    chooser->x = kChooserX;
    chooser->name = "webChooser";
    o->chooser = chooser;

    // The panel keeps touches that miss the list from the page beneath.
    auto panel = e.newRect(*chooser, 160, 240, 320, 480);
    panel->fill = Color::grey(s.theme.mainBgColor);
    panel->setTouchListener([&app](const engine::TouchEvent&) {
        armTouchGuard(app, kGuardMs);
        return true;
    });

    const double barBottom = chooserBarBottom(app);
    // One unit shorter than chooserBarBottom: for a bottom of 64 the bar covers 0 to 63 and leaves
    // a strip of the panel showing.
    auto bar = e.newRect(*chooser, 160, (barBottom - 1) / 2, 320, barBottom - 1);
    bar->fill = s.theme.color();
    auto title = e.newText(*chooser, "選擇字典", 160, s.layout.topBgY0 + s.layout.topBgY / 2,
                           engine::Font::systemBold(), 14 * s.layout.ipadScale);
    title->align = engine::Text::Align::Center;
    title->fill = Color::grey(1);
    return chooser;
}

// Does nothing when n has no address or the overlay has no web view. The word is already
// URL-encoded, so it is appended as it stands.
void loadDictionary(Overlay& o, int n) {
    auto address = libWebView::dictionaryAddress(o.app, n);
    if (auto& view = state(o.app).webView; address && view)
        view->load(*address + o.word.value_or(""));
}

}  // namespace app::webOverlay
