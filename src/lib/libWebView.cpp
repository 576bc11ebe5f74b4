/*
 * Gives the web overlay its five buttons and its dictionary chooser, and turns a dictionary number
 * into an address. show hands buildList to the dictionary button; the rows it makes call choose,
 * which loads the dictionary, stores its number as "selectDic" and moves the highlight.
 * chosenDictionary reads that record back when the list is built. The chooser's touches share the
 * flag isHeartPress, and remove clears away what OverlayState holds.
 */
#include "lib/libWebView.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/widgets/button.h"
#include "engine/widgets/tableView.h"
#include "lib/alert.h"
#include "lib/webOverlay.h"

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

// A dictionary's number is its position here plus 1, and "selectDic" stores that number, so moving
// a row changes which dictionary a saved choice opens. The paths end where a look-up word can be
// appended directly.
const std::array<Dictionary, kDictionaryCount> kDictionaries = {{
    {"劍橋", "cambridgeDictionaryHost",
     "/zht/%E8%A9%9E%E5%85%B8/%E8%8B%B1%E8%AA%9E-%E6%BC%A2%E8%AA%9E-%E7%B0%A1%E9%AB%94/direct/?q=",
     "/zht/%E6%90%9C%E7%B4%A2/%E8%8B%B1%E8%AA%9E-%E6%BC%A2%E8%AA%9E-%E7%B9%81%E9%AB%94/direct/?q="},
    {"海辭", "haiciDictionaryHost", "/", "/big5/"},
    {"Yahoo", "yahooDictionaryHost", "/search?p=", "/search?p="},
    {"Oxford", "oxfordDictionaryHost", "/definition/english/", "/definition/english/"},
    {"Google 翻譯", "translateHost", "/?hl=zh-CN#en/zh-CN/", "/?hl=zh-TW#en/zh-TW/"},
}};

double highlightAlpha(const AppState& s) {
    return s.theme.darkMode() ? 0.18 : 0.15;
}

void choose(webOverlay::Overlay& o, int n) {
    App& app = o.app;
    // A choice or the chooser's back button sets this flag for kGuardMs, so a second touch in that
    // time is dropped before it loads or saves anything.
    if (app.state.shell.isHeartPress) return;
    webOverlay::loadDictionary(o, n);
    app.saveRecord("selectDic", n);
    armTouchGuard(app, webOverlay::kGuardMs);
    webOverlay::place(o, 0);
    // Bands are indexed from 0 and dictionaries from 1, hence i + 1. The bands are held weakly,
    // and a row without one is passed over.
    for (int i = 0; i < kDictionaryCount; ++i)
        if (auto band = o.highlights[static_cast<size_t>(i)].lock())
            band->alpha = i + 1 == n ? highlightAlpha(app.state) : 0;
}

// The chooser's back button and its list of the dictionaries, the stored
// one highlighted.
void buildList(const std::shared_ptr<webOverlay::Overlay>& o, Group& chooser) {
    App& app = o->app;
    auto& e = app.engine;
    const AppState& s = app.state;
    // The ink is the background's opposite grey: a background of 0.9 gives 0.1, and one of 0.1
    // gives 0.9.
    const double ink = std::abs(1 - s.theme.mainBgColor);

    engine::ButtonOptions back;
    back.x = 22.5;
    back.y = s.layout.topBgY0 + s.layout.topBgY / 2;
    back.width = 45;
    back.height = s.layout.topBgY - 1;
    back.shape = engine::ButtonOptions::Shape::Rect;
    // At rest the button is fully transparent; what is seen is the image placed after it.
    back.fillDefault = Color::grey(ink, 0);
    back.fillOver = Color::grey(ink, 0.2);
    back.onRelease = [weak = std::weak_ptr(o)](const engine::TouchEvent&) {
        auto self = weak.lock();
        if (!self) return;
        armTouchGuard(self->app, webOverlay::kGuardMs);
        webOverlay::place(*self, 0);
    };
    engine::Button::make(e, chooser, std::move(back));
    e.newImage(chooser, "image/btnBack.png", 22.5, s.layout.topBgY0 + s.layout.topBgY / 2,
               2 * s.layout.topBgY, 1.2 * s.layout.topBgY);

    const std::optional<int> chosen = chosenDictionary(app);
    const Color band = s.theme.darkMode() ? Color{0.4, 0.55, 0.65, 1} : s.theme.color();
    const double rowHeight = 52 * s.layout.a;
    const double barBottom = webOverlay::chooserBarBottom(app);
    // The row renderer stores its band by index, so the slots have to exist before the table gets
    // its rows.
    o->highlights.assign(kDictionaryCount, {});
    engine::TableViewOptions list;
    list.left = 0;
    list.top = barBottom;
    list.width = 320;
    // The list fills what the title bar and the bottom leave of 480: a barBottom of 64 and a
    // bottomHeight of 40 make it 376 high.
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
        // Both phases count as a choice; should one touch bring both, the guard set by the first
        // keeps choose from acting on the second.
        if (self && (touch.phase == Phase::Release || touch.phase == Phase::Tap))
            choose(*self, static_cast<int>(touch.index) + 1);
    };
    auto table = engine::TableView::make(e, chooser, std::move(list));
    engine::RowOptions row;
    row.rowHeight = rowHeight;
    row.rowColor = {Color{1, 1, 1, 0},
                    Color{s.theme.rgb1 * 0.8, s.theme.rgb2 * 0.8, s.theme.rgb3 * 0.8, 0.2}};
    row.lineColor = Color::grey(s.theme.darkMode() ? 0.28 : 0.91);
    for (int i = 0; i < kDictionaryCount; ++i) table->insertRow(row);
}

}  // namespace

std::optional<std::string> dictionaryAddress(const App& app, int n) {
    if (n < 1 || n > kDictionaryCount) return std::nullopt;
    const Dictionary& d = kDictionaries[n - 1];
    // A missing record equals no number, so the traditional path is the default.
    bool simplified = app.records.number("language") == 1.0;
    return app.settings.text(d.hostKey) + (simplified ? d.simplifiedPath : d.traditionalPath);
}

std::string dictionaryLabel(int n) {
    return n >= 1 && n <= kDictionaryCount ? kDictionaries[static_cast<size_t>(n) - 1].label : "";
}

std::optional<int> chosenDictionary(const App& app) {
    std::optional<double> n = app.records.number("selectDic");
    // The record is a double: 2.5 and NaN fail the floor test, 0 and 6 fail the range, and what is
    // left converts to int exactly.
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
    // Both flags are cleared only when a step was still pending; without one they stay as they
    // are.
    if (app.engine.timers().active(ov.webCloseStep)) {
        app.engine.timers().cancel(ov.webCloseStep);
        ov.isWebClosing = false;
        app.state.shell.isHeartPress = false;
    }
    // Either pointer may be empty, and both are emptied here, so a second remove finds no view to
    // take away.
    for (auto* view : {&ov.webView, &ov.chooserView}) {
        if (*view) (*view)->remove();
        view->reset();
    }
    if (auto group = ov.webGroup.lock()) group->removeSelf();
    ov.webGroup.reset();
}

void show(App& app, const std::string& url, const std::optional<std::string>& mode,
          const std::optional<std::string>& word) {
    // The bar is given as a callback because the dictionary button needs the overlay itself, which
    // arrives as the argument.
    webOverlay::open(app, url, mode, word,
                     {.buttons = [&app](const std::shared_ptr<webOverlay::Overlay>& o) {
                         return std::vector<webOverlay::BarButton>{
                             webOverlay::backButton(app), webOverlay::forwardButton(app),
                             webOverlay::dictionaryButton(o, buildList),
                             webOverlay::reloadButton(app), webOverlay::closeButton(app)};
                     }});
}

}  // namespace libWebView
}  // namespace app
