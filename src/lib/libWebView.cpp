#include "lib/libWebView.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/widgets/button.h"
#include "engine/widgets/tableView.h"
#include "lib/alert.h"

namespace app {

using engine::Color;
using engine::Font;
using engine::Group;

void armTouchGuard(App& app, double ms) {
    app.state.shell.isHeartPress = true;
    app.engine.after(app.lifetime, ms, [&app] { app.state.shell.isHeartPress = false; });
}

namespace libWebView {

namespace {

struct Dictionary {
    const char* label;    // the chooser's row
    const char* hostKey;  // the setting with its scheme and host
    const char* simplifiedPath;
    const char* traditionalPath;
};

const std::array<Dictionary, kDictionaryCount> kDictionaries = {{
    {"劍橋", "cambridgeDictionaryHost",
     "/zht/%E8%A9%9E%E5%85%B8/%E8%8B%B1%E8%AA%9E-%E6%BC%A2%E8%AA%9E-%E7%B0%A1%E9%AB%94/direct/?q=",
     "/zht/%E6%90%9C%E7%B4%A2/%E8%8B%B1%E8%AA%9E-%E6%BC%A2%E8%AA%9E-%E7%B9%81%E9%AB%94/direct/?q="},
    {"海辭", "haiciDictionaryHost", "/", "/big5/"},
    {"Yahoo", "yahooDictionaryHost", "/search?p=", "/search?p="},
    {"Oxford", "oxfordDictionaryHost", "/definition/english/", "/definition/english/"},
    {"Google 翻譯", "translateHost", "/?hl=zh-CN#en/zh-CN/", "/?hl=zh-TW#en/zh-TW/"},
}};

constexpr double kGuardMs = 30;
constexpr double kCloseStepMs = 50;
// A hidden overlay lies this far to the right, out of sight.
constexpr double kHiddenX = 500;
// The chooser lies this far to the right of the page inside the group; the
// dictionary button shifts the group left by as much to bring it in.
constexpr double kChooserX = 320;

// What the handlers of one overlay share. The group owns the overlay's
// display objects, the dictionary button's handler owns this, and this holds
// the display objects weakly.
struct Overlay {
    explicit Overlay(App& app) : app(app) {}
    App& app;
    std::optional<std::string> word;
    double pageY = 0, pageHeight = 0;  // the web view's centre and height
    std::weak_ptr<Group> group;
    std::weak_ptr<engine::Image> backIcon, forwardIcon;
    std::weak_ptr<Group> chooser;
    std::array<std::weak_ptr<engine::Rect>, kDictionaryCount> highlights;
};

// Moves the group, and the native web view with it, to x.
void place(Overlay& o, double x) {
    if (auto group = o.group.lock()) group->x = x;
    if (auto& view = overlay(o.app).webView) view->setFrame(160 + x, o.pageY, 320, o.pageHeight);
}

double highlightAlpha(const AppState& s) {
    return s.theme.darkMode() ? 0.18 : 0.15;
}

void choose(Overlay& o, int n) {
    App& app = o.app;
    if (app.state.shell.isHeartPress) return;
    if (auto address = dictionaryAddress(app, n); address && overlay(app).webView)
        overlay(app).webView->load(*address + o.word.value_or(""));
    app.saveRecord("selectDic", n);
    armTouchGuard(app, kGuardMs);
    place(o, 0);
    for (int i = 0; i < kDictionaryCount; ++i)
        if (auto band = o.highlights[i].lock())
            band->alpha = i + 1 == n ? highlightAlpha(app.state) : 0;
}

void buildChooser(const std::shared_ptr<Overlay>& o, Group& group) {
    App& app = o->app;
    auto& e = app.engine;
    const AppState& s = app.state;
    const double ink = std::abs(1 - s.theme.mainBgColor);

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

    const double barBottom = s.layout.topBgY0 + s.layout.topBgY;
    auto bar = e.newRect(*chooser, 160, (barBottom - 1) / 2, 320, barBottom - 1);
    bar->fill = s.theme.color();
    auto title = e.newText(*chooser, "選擇字典", 160, s.layout.topBgY0 + s.layout.topBgY / 2,
                           Font::systemBold(), 14 * s.layout.ipadScale);
    title->align = engine::Text::Align::Center;
    title->fill = Color::grey(1);

    engine::ButtonOptions back;
    back.x = 22.5;
    back.y = s.layout.topBgY0 + s.layout.topBgY / 2;
    back.width = 45;
    back.height = s.layout.topBgY - 1;
    back.shape = engine::ButtonOptions::Shape::Rect;
    back.fillDefault = Color::grey(ink, 0);
    back.fillOver = Color::grey(ink, 0.2);
    back.onRelease = [weak = std::weak_ptr(o)](const engine::TouchEvent&) {
        auto self = weak.lock();
        if (!self) return;
        armTouchGuard(self->app, kGuardMs);
        place(*self, 0);
    };
    engine::Button::make(e, *chooser, std::move(back));
    e.newImage(*chooser, "image/btnBack.png", 22.5, s.layout.topBgY0 + s.layout.topBgY / 2,
               2 * s.layout.topBgY, 1.2 * s.layout.topBgY);

    const std::optional<int> chosen = chosenDictionary(app);
    const Color band = s.theme.darkMode() ? Color{0.4, 0.55, 0.65, 1} : s.theme.color();
    const double rowHeight = 52 * s.layout.a;
    engine::TableViewOptions list;
    list.left = 0;
    list.top = barBottom;
    list.width = 320;
    list.height = 480 - s.layout.bottomHeight - barBottom;
    list.hideBackground = true;
    list.onRowRender = [o, chosen, band, ink, rowHeight, &app](const engine::RowEvent& row) {
        const int n = static_cast<int>(row.index) + 1;
        auto highlight = app.engine.newRect(*row.row, 160, rowHeight / 2, 320, rowHeight);
        highlight->fill = band;
        highlight->alpha = chosen == n ? highlightAlpha(app.state) : 0;
        o->highlights[row.index] = highlight;
        auto label = app.engine.newText(*row.row, kDictionaries[row.index].label, 10, rowHeight / 2,
                                        Font::system(), 17.6);
        label->anchorX = 0;
        label->fill = Color::grey(ink, 0.62);
    };
    list.onRowTouch = [weak = std::weak_ptr(o)](const engine::RowTouchEvent& touch) {
        using Phase = engine::RowTouchEvent::Phase;
        auto self = weak.lock();
        if (self && (touch.phase == Phase::Release || touch.phase == Phase::Tap))
            choose(*self, static_cast<int>(touch.index) + 1);
    };
    auto table = engine::TableView::make(e, *chooser, std::move(list));
    engine::RowOptions row;
    row.rowHeight = rowHeight;
    row.rowColor = {Color{1, 1, 1, 0},
                    Color{s.theme.rgb1 * 0.8, s.theme.rgb2 * 0.8, s.theme.rgb3 * 0.8, 0.2}};
    row.lineColor = Color::grey(s.theme.darkMode() ? 0.28 : 0.91);
    for (int i = 0; i < kDictionaryCount; ++i) table->insertRow(row);
}

void showChooser(const std::shared_ptr<Overlay>& o) {
    auto group = o->group.lock();
    if (!group) return;
    if (o->chooser.expired()) buildChooser(o, *group);
    place(*o, -kChooserX);
}

void close(App& app) {
    // A hidden overlay's bar lies out of reach (nothing brings it into view),
    // so this only ever closes an overlay in view.
    remove(app);
    ShellState& shell = app.state.shell;
    shell.isHeartPress = true;
    OverlayState& ov = overlay(app);
    ov.isWebClosing = true;
    ov.webCloseStep = app.engine.after(app.lifetime, kCloseStepMs, [&app] {
        ShellState& shell = app.state.shell;
        overlay(app).isWebClosing = false;
        shell.isHeartPress = false;
        if (shell.showKeyBoard) shell.showKeyBoard();
    });
}

void buildBar(const std::shared_ptr<Overlay>& o, Group& group, double barTop, double barHeight) {
    App& app = o->app;
    auto& e = app.engine;
    const double a = app.state.layout.a, y = barTop + barHeight / 2;
    auto withView = [&app](void (engine::NativeWebView::*step)()) {
        return [&app, step] {
            armTouchGuard(app, kGuardMs);
            if (auto& view = overlay(app).webView) ((*view).*step)();
        };
    };
    struct Slot {
        const char* icon;
        double width, height;  // the icon's base size
        std::function<void()> act;
    };
    const std::array<Slot, 5> slots = {{
        {"lib/webView/webBack.png", 42, 44, withView(&engine::NativeWebView::back)},
        {"lib/webView/webBack.png", 42, 44, withView(&engine::NativeWebView::forward)},
        {"lib/webView/webDic.png", 24, 24,
         [&app, o] {
             armTouchGuard(app, kGuardMs);
             showChooser(o);
         }},
        {"lib/webView/webReflash.png", 46, 46, withView(&engine::NativeWebView::reload)},
        {"lib/webView/webClose2.png", 36, 28.8, [&app] { close(app); }},
    }};
    for (size_t i = 0; i < slots.size(); ++i) {
        engine::Button::make(
            e, group,
            {.x = 32 + 64.0 * i,
             .y = y,
             .width = 64,
             .height = barHeight,
             .defaultFile = "lib/webView/ww.png",
             .overFile = "lib/webView/ww1.png",
             .onRelease = [act = slots[i].act](const engine::TouchEvent&) { act(); }});
    }
    const Color lineGrey = Color::grey(0.85);
    e.newLine(group, {0, barTop}, {320, barTop})->stroke = lineGrey;
    for (int i = 1; i < 5; ++i)
        e.newLine(group, {64.0 * i, barTop}, {64.0 * i, barTop + barHeight})->stroke = lineGrey;
    std::array<std::shared_ptr<engine::Image>, 5> icons;
    for (size_t i = 0; i < slots.size(); ++i)
        icons[i] = e.newImage(group, slots[i].icon, 32 + 64.0 * i, y, 0.7 * slots[i].width,
                              0.7 * slots[i].height * a);
    icons[1]->xScale = -1;
    icons[0]->alpha = icons[1]->alpha = 0.3;
    o->backIcon = icons[0];
    o->forwardIcon = icons[1];
}

}  // namespace

std::optional<std::string> dictionaryAddress(const App& app, int n) {
    if (n < 1 || n > kDictionaryCount) return std::nullopt;
    const Dictionary& d = kDictionaries[n - 1];
    bool simplified = app.records.number("language") == 1.0;
    return app.settings.text(d.hostKey) + (simplified ? d.simplifiedPath : d.traditionalPath);
}

std::optional<int> chosenDictionary(const App& app) {
    std::optional<double> n = app.records.number("selectDic");
    if (!n || *n != std::floor(*n) || *n < 1 || *n > kDictionaryCount) return std::nullopt;
    return static_cast<int>(*n);
}

OverlayState& overlay(App& app) {
    return app.moduleState<OverlayState>();
}

void alert2(App& app, const std::string& text) {
    const AppState& s = app.state;
    toast(app, text,
          {.y = s.layout.topBgY0 + s.layout.topBgY / 2,
           .fontSize = 16,
           .text = {0, 0, 0, 0.95},
           .box = {1, 1, 1, 1}});
}

void remove(App& app) {
    OverlayState& ov = overlay(app);
    if (app.engine.timers().active(ov.webCloseStep)) {
        app.engine.timers().cancel(ov.webCloseStep);
        ov.isWebClosing = false;
        app.state.shell.isHeartPress = false;
    }
    if (ov.webView) ov.webView->remove();
    ov.webView.reset();
    if (auto group = ov.webGroup.lock()) group->removeSelf();
    ov.webGroup.reset();
}

void show(App& app, const std::string& url, const std::optional<std::string>& mode,
          const std::optional<std::string>& word) {
    auto& e = app.engine;
    AppState& s = app.state;
    s.shell.webviewOpen = true;
    remove(app);

    auto o = std::make_shared<Overlay>(app);
    o->word = word;
    const double barHeight = 35 * s.layout.a, barTop = 480 - s.layout.bottomHeight - barHeight;
    o->pageY = (s.layout.topBgY0 + barTop) / 2;
    o->pageHeight = barTop - s.layout.topBgY0;

    auto group = e.newGroup(*e.stage().overlay());
    group->name = "webOverlay";
    o->group = group;
    OverlayState& ov = overlay(app);
    ov.webGroup = group;

    // Wide enough to cover the screen while the chooser is in view. A hidden
    // overlay takes no touch, so the screen beneath stays usable.
    auto cover = e.newRect(*group, 160, 240, 2000, 480);
    cover->fill = Color{0, 0, 0, 0.01};
    cover->isVisible = !mode;
    cover->setTouchListener([](const engine::TouchEvent&) { return true; });

    buildBar(o, *group, barTop, barHeight);

    ov.webView = app.platform.createWebView();
    ov.webView->setListener(
        [back = o->backIcon, forward = o->forwardIcon](const engine::WebNavigation& nav) {
            if (nav.url.empty()) return;
            if (auto icon = back.lock()) icon->alpha = nav.canGoBack ? 1 : 0.3;
            if (auto icon = forward.lock()) icon->alpha = nav.canGoForward ? 1 : 0.3;
        });
    place(*o, mode ? kHiddenX : 0);
    ov.webView->load(url);
}

}  // namespace libWebView
}  // namespace app
