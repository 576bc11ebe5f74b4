/*
 * Builds a scrolling page with a row for each dictionary and a checkbox option below them. build()
 * notes the previous scene, then addRows fills the list and addAutoFill closes it. A tap on a row
 * goes to choose(), which saves the number and moves the tick through ticks_, where index i
 * belongs to dictionary i + 1. The checkbox keeps its state in its own tick's visibility and saves
 * it at each press.
 */
#include "lookup/selectDic.h"

#include <cmath>

#include "engine/widgets/button.h"
#include "engine/widgets/scrollView.h"
#include "lib/btn.h"
#include "lib/libWebView.h"
#include "lib/topBar.h"

namespace app {

using engine::Color;
using engine::Font;

// Appends the word to the look-up address; when there is no address, only "preview" is left.
std::string previewAddress(const App& app, int n) {
    return libWebView::dictionaryAddress(app, n).value_or("") + "preview";
}

SelectDic::SelectDic(App& app) : Screen(app, {.back = Back::to("dicOnline")}) {}

void SelectDic::build() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    // Read again at each build, so the back button returns to where this visit came from; an empty
    // name leads to dicOnline.
    cameFrom_ = e.scenes().previousName();
    // Done before addRows asks for the chosen dictionary, so a record of 0 has become 1 by then.
    if (app_.records.number("selectDic") == 0.0) app_.saveRecord("selectDic", 1);

    addTopBar(app_, "切換字典", 160, view());
    backBtn(
        app_,
        [this](const engine::TouchEvent&) {
            app_.engine.scenes().gotoScene(cameFrom_.empty() ? "dicOnline" : cameFrom_);
        },
        view());

    const double top = s.layout.topBgY0 + s.layout.topBgY;
    auto list = engine::ScrollView::make(e, view(), pageListOptions(app_, top));
    list->name = "selectDicList";
    addRows(list);
    // One row height below the last row's centre line and a half: with five dictionaries the rows
    // end at 300 x a and the option is centred at 360 x a.
    addAutoFill(list->content(), 60 * s.layout.a * (libWebView::kDictionaryCount + 1));
}

void SelectDic::addRows(const std::shared_ptr<engine::ScrollView>& scrolled) {
    engine::Group& list = scrolled->content();
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double rowHeight = 60 * s.layout.a;
    // The background's grey turned round, so that text stands out: 0.9 gives 0.1, and 0 gives 1.
    const double ink = std::abs(1 - s.theme.mainBgColor);
    const std::optional<int> chosen = libWebView::chosenDictionary(app_);

    // The pressed preview is half the light theme colour, at 60% opacity.
    const Color light{std::sqrt(s.theme.rgb1), std::sqrt(s.theme.rgb2), std::sqrt(s.theme.rgb3), 1};
    // Drops the ticks of an earlier build; otherwise the indices would no longer match the
    // dictionary numbers in choose().
    ticks_.clear();
    for (int n = 1; n <= libWebView::kDictionaryCount; ++n) {
        // The centre of the row: row 2 reaches from 60 x a to 120 x a and is centred at 90 x a.
        const double y = rowHeight * (n - 0.5);
        auto row =
            engine::Button::make(e, list,
                                 {.x = 160,
                                  .y = y,
                                  .width = 320,
                                  .height = rowHeight,
                                  .shape = engine::ButtonOptions::Shape::Rect,
                                  .fillDefault = Color::grey(ink, 0),
                                  .fillOver = Color::grey(ink, 0),
                                  .onRelease = [this, n](const engine::TouchEvent&) { choose(n); },
                                  .onEvent = engine::handOverTo(scrolled)});
        row->name = "selectDicRow";
        auto label = e.newText(list, libWebView::dictionaryLabel(n), 20, y, Font::system(), 17);
        label->anchorX = 0;
        label->fill = Color::grey(ink);
        auto line = e.newLine(list, {0, rowHeight * n}, {320, rowHeight * n});
        line->stroke = Color::grey(ink, 0.2);
        line->strokeWidth = 1;

        auto preview =
            engine::Button::make(e, list,
                                 {.x = 215,
                                  .y = y,
                                  .width = 60,
                                  .height = 28 * s.layout.a,
                                  .shape = engine::ButtonOptions::Shape::RoundedRect,
                                  .cornerRadius = 5,
                                  .fillDefault = light,
                                  .fillOver = {light.r / 2, light.g / 2, light.b / 2, 0.6},
                                  .label = "預 覽",
                                  .fontSize = 14,
                                  .labelDefault = Color::grey(1),
                                  .labelOver = Color::grey(1),
                                  .onRelease =
                                      [this, n](const engine::TouchEvent&) {
                                          // Does not go through choose(), so a preview leaves the
                                          // ticks as they are.
                                          libWebView::show(app_, previewAddress(app_, n));
                                      },
                                  .onEvent = engine::handOverTo(scrolled)});
        preview->name = "selectDicPreview";

        auto tick = e.newImage(list, "images/tick.png", 290, y, 22, 22 * s.layout.a);
        // Every row gets a tick, hidden unless chosen, so that choose() need only switch
        // visibility. Without a chosen dictionary none shows.
        tick->isVisible = chosen == n;
        tick->name = "selectDicTick";
        ticks_.push_back(tick);
    }
}

void SelectDic::addAutoFill(engine::Group& list, double y) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double scale = s.layout.ipadScale;
    auto text = e.newText(list, "加入自訂單字時，自動輸入音標及註釋。\n(部分單字不支援)", 20, y,
                          Font::system(), 12);
    text->anchorX = 0;
    text->fill = Color::grey(std::abs(1 - s.theme.mainBgColor));

    auto box = e.newGroup(list);
    e.newImage(*box, "image/checkBox2.png", 285, y, 29.5 * scale, 29.5 * scale * s.layout.a);
    auto tick = e.newImage(*box, "image/tick2.png", 285, y, 18 * scale, 18 * scale * s.layout.a);
    // The fourth root lightens components between 0 and 1 more than the square root used for the
    // preview button: 0.0625 becomes 0.5 here, 0.25 there.
    tick->tint = Color{std::pow(s.theme.rgb1, 0.25), std::pow(s.theme.rgb2, 0.25),
                       std::pow(s.theme.rgb3, 0.25), 1};
    tick->alpha = 0.8;
    // The record is inverted: 1 means off, and any other value shows the tick.
    tick->isVisible = app_.records.number("autoInputMyWords") != 1.0;
    tick->name = "autoFillTick";
    // The box answers as a touch begins, not on its release.
    std::weak_ptr<engine::Image> weakTick = tick;
    engine::ButtonOptions area = touchArea(285, y, 44, 44 * s.layout.a);
    area.onPress = [this, weakTick](const engine::TouchEvent&) {
        auto t = weakTick.lock();
        // Without the picture there is no state to flip, so nothing is saved either.
        if (!t) return;
        t->isVisible = !t->isVisible;
        // Saved after the flip, so the record follows the new state: a tick just shown writes 0,
        // one just hidden writes 1.
        app_.saveRecord("autoInputMyWords", t->isVisible ? 0 : 1);
    };
    engine::Button::make(e, *box, std::move(area))->name = "autoFillBox";
}

void SelectDic::choose(int n) {
    app_.saveRecord("selectDic", n);
    // For n = 3 the tick at index 2 is shown and the others are hidden; ticks whose picture is
    // gone are passed over.
    for (size_t i = 0; i < ticks_.size(); ++i)
        if (auto tick = ticks_[i].lock()) tick->isVisible = static_cast<int>(i) + 1 == n;
}

}  // namespace app
