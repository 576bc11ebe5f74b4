#include "lookup/dicOnline.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/catalogue.h"
#include "core/prefixSearch.h"
#include "core/wordPool.h"
#include "engine/lifetime.h"
#include "engine/widgets/button.h"
#include "lib/btn.h"
#include "lib/dicRows.h"
#include "lib/fitText.h"
#include "lib/libWebView.h"
#include "lib/topBar.h"
#include "lib/webDictionary.h"
#include "lookup/customWordList.h"
#include "lookup/headwords.h"
#include "lookup/meaningRow.h"
#include "lookup/meaningSearch.h"
#include "lookup/searchHistory.h"

namespace app {

using engine::Color;
using engine::Font;

namespace {

constexpr double kHeaderHeight = 30;
constexpr double kRowHeight = 50;         // x a
constexpr double kMeaningRowHeight = 64;  // x a

Color redOf(const AppState& s) {
    return s.theme.darkMode() ? Color{0.8, 0.2, 0.2, 0.85} : Color{0.45, 0, 0, 0.85};
}

}  // namespace

DicOnline::DicOnline(App& app)
    : Screen(app, {.back = Back::to("level0")}), titles_(classBookTitles(app)) {
    // lookUp() opens no dictionary while this is set, so a value left from before must not survive
    // into the new screen.
    app.state.shell.isHeartPress = false;
    history_ = loadSearchHistory(app);
}

void DicOnline::build() {
    const AppState& s = app_.state;
    libWebView::overlay(app_).isWebClosing = false;
    // An empty text_ stands for history mode, which addRow() reads to tell history rows from
    // suggestions. list_ and header_ are dropped so that freshList() and showHistory() do not try
    // to remove groups of an earlier build.
    text_.clear();
    list_.reset();
    header_.reset();

    addTitleBar();
    const double barTop = s.layout.topBgY0 + s.layout.topBgY, barHeight = 44 * s.layout.a;
    listTop_ = barTop + barHeight;
    auto hint =
        app_.engine.newText(view(), "請輸入想搜尋的單字", 160,
                            (listTop_ + 480 - s.layout.bottomHeight) / 2, Font::system(), 16);
    hint->fill = Color::grey(0.55);
    hint_ = hint;
    addSearchBar(barTop, barHeight);
    showHistory();

    // The overlay's close button gives the keyboard back 50 ms after closing,
    // the text selected so that the next word replaces it.
    app_.state.shell.showKeyBoard = [this] {
        if (!field_) return;
        field_->setFocus(true);
        if (!field_->text().empty()) field_->selectAll();
    };
}

// showKeyBoard holds this screen's pointer but lives in the app state, so it must be cleared
// before the screen is destroyed. With field_ null, hideKeyboard() and the clear button do
// nothing.
void DicOnline::leaving() {
    // The base has removed the field, and the keyboard with it.
    app_.state.shell.showKeyBoard = nullptr;
    field_ = nullptr;
}

void DicOnline::addTitleBar() {
    auto& e = app_.engine;
    const LayoutState& l = app_.state.layout;
    addTopBar(app_, "線上字典", 160, view());
    backBtn(
        app_, [this](const engine::TouchEvent&) { goBack(); }, view());
    titleBarButton(
        app_, view(), "image/btnSetting.png", 220, 0.65,
        [this] { app_.engine.scenes().gotoScene("selectDic"); }, "dicOnlineGear");
    const double y = l.topBgY0 + l.topBgY / 2;
    e.newText(view(), "自訂單字", 280, y, Font::systemBold(), 15)->fill = Color::grey(1);
    invisibleButton(app_, view(), 280, y, 76, l.topBgY, [this] {
        app_.engine.scenes().gotoScene("customWords");
    })->name = "toCustomWords";
}

void DicOnline::addSearchBar(double top, double height) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double y = top + height / 2;
    e.newRect(view(), 160, y, 320, height)->fill = s.theme.color();
    e.newImage(view(), "DIC/images/blank_searchbar_1.png", 160, y, 300, 32 * s.layout.a);
    e.newImage(view(), "DIC/images/img_search.png", 28, y, 18, 18 * s.layout.a);

    engine::NativeTextInput& field = ownTextInput(false);
    field.setFrame(158, y, 236, 30 * s.layout.a);
    field.setFontSize(18);
    field.setHasBackground(false);
    field.setTextColor(0, 0, 0);
    field.setListener([this](const engine::TextInputEvent& ev) {
        if (ev.phase == engine::TextInputEvent::Phase::Editing) search(ev.text);
        if (ev.phase == engine::TextInputEvent::Phase::Submitted) submit(ev.text);
    });
    field.setFocus(true);
    field_ = &field;

    auto clear = e.newImage(view(), "DIC/images/delete.png", 292, y, 18, 18 * s.layout.a);
    clear->isVisible = false;
    clear->name = "dicOnlineClear";
    clear_ = clear;
    // The touch area, 36 wide against the picture's 18, is there even while the picture is hidden,
    // so the handler itself checks that it is showing.
    invisibleButton(app_, view(), 292, y, 36, height, [this] {
        auto c = clear_.lock();
        if (!c || !c->isVisible || !field_) return;
        field_->setText("");
        search("");
        field_->setFocus(true);
    });
}

// Replaces the scroll view instead of emptying it, so the old rows go with it and scrolling starts
// afresh. Rows must be added after this call, since their buttons hand drags over to the current
// list_. The returned group belongs to list_ and is good only until the next call.
engine::Group& DicOnline::freshList(double top) {
    const AppState& s = app_.state;
    if (list_) list_->removeSelf();
    list_ = engine::ScrollView::make(app_.engine, view(),
                                     {.left = 0,
                                      .top = top,
                                      .width = 320,
                                      .height = 480 - s.layout.bottomHeight - top,
                                      .hideBackground = true,
                                      .tapCancel = engine::TapCancel::AnyMove,
                                      .listener = [this](const engine::ScrollEvent& ev) {
                                          if (ev.phase == engine::ScrollEvent::Phase::Moved)
                                              hideKeyboard();
                                      }});
    list_->name = "dicOnlineList";
    return list_->content();
}

void DicOnline::search(const std::string& text) {
    // Set before rows are built, because addRow() takes an empty text_ to mean a history row.
    text_ = text;
    auto clear = clear_.lock();
    if (text.empty()) {
        if (clear) clear->isVisible = false;
        showHistory();
        return;
    }
    if (clear) clear->isVisible = true;
    if (auto hint = hint_.lock()) hint->isVisible = false;
    // The history header lies outside the scroll view, so freshList() does not remove it.
    if (header_) header_->removeSelf();
    header_.reset();
    engine::Group& list = freshList(listTop_);
    if (takesMeaningSearch(text)) {
        // The pool decodes the books the first time one is asked for.
        const std::vector<PoolBook>& books = app_.moduleState<WordPool>().books(app_, titles_);
        // Meanings are searched in the first book only. The min keeps the span valid when there
        // are no books: first(1) on an empty span is undefined, while first(0) gives an empty one.
        const auto rows = searchMeanings(std::span(books).first(std::min<size_t>(1, books.size())),
                                         text, kDicOnlineMeanings);
        for (size_t i = 0; i < rows.size(); ++i) addMeaningRow(list, *rows[i].word, i);
        return;
    }
    const auto found = suggestHeadwords(text);
    for (size_t i = 0; i < found.size(); ++i)
        addRow(list, std::string(found[i]), i, redBytes(found[i], text.size()));
}

// Redraws from history_ as it is in memory. An empty history still gets a new, empty list, which
// clears away suggestions left from the last query, and shows the hint instead of the header.
void DicOnline::showHistory() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    if (header_) header_->removeSelf();
    header_.reset();
    if (auto hint = hint_.lock()) hint->isVisible = history_.empty();
    if (history_.empty()) {
        freshList(listTop_);
        return;
    }
    // The header stays where it is while the entries under it scroll.
    const double headerHeight = kHeaderHeight * s.layout.a, y = listTop_ + headerHeight / 2;
    // With a = 1 and listTop_ at 100 the header covers 100 to 130, centred at 115, and the list
    // starts at 130.
    header_ = e.newGroup(view());
    invisibleButton(app_, *header_, 160, y, 320, headerHeight, [] {});
    e.newRect(*header_, 160, y, 320, headerHeight)->fill =
        Color::grey(s.theme.darkMode() ? 0.25 : 0.9);
    auto label = e.newText(*header_, "搜尋紀錄", 12, y, Font::systemBold(), 14);
    label->anchorX = 0;
    label->fill = Color::grey(s.theme.darkMode() ? 0.9 : 0.2);
    auto clear = e.newText(*header_, "清除", 296, y, Font::system(), 14);
    clear->fill = Color::grey(s.theme.darkMode() ? 0.9 : 0.2);
    invisibleButton(app_, *header_, 296, y, 50, headerHeight, [this] { askToClear(); })->name =
        "clearHistory";

    engine::Group& list = freshList(listTop_ + headerHeight);
    for (size_t i = 0; i < history_.size(); ++i) addRow(list, history_[i], i, 0);
    list_->setContentOffsetY(0);
}

void DicOnline::askToClear() {
    // The answer may come after the screen has gone: it then clears nothing.
    app_.platform.alerts->show({"提示", "是否刪除搜尋紀錄?", {"NO", "YES"}},
                               engine::guarded(lifetime(), [this](int chosen) {
                                   if (chosen != 1) return;
                                   history_.clear();
                                   saveSearchHistory(app_, history_);
                                   // With a query in the field the suggestions stay on screen; the
                                   // emptied history shows when the field is next cleared.
                                   if (text_.empty()) showHistory();
                               }));
}

// red is a byte count: 2 splits "apple" into "ap" and "ple", 0 leaves out the red part, and the
// full length leaves out the rest.
void DicOnline::addRow(engine::Group& list, const std::string& word, size_t index, size_t red) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const bool fromHistory = text_.empty();
    const double rowHeight = kRowHeight * s.layout.a, y = rowHeight * (index + 0.5);
    const double ink = std::abs(1 - s.theme.mainBgColor);
    // word is captured by value: the argument may be a temporary, as in search(), or an element of
    // history_, which can change later.
    auto row = engine::Button::make(
        e, list,
        {.x = 160,
         .y = y,
         .width = 320,
         .height = rowHeight,
         .shape = engine::ButtonOptions::Shape::Rect,
         .fillDefault = Color::grey(ink, 0),
         .fillOver = Color::grey(ink, 0.06),
         .onRelease = [this, word,
                       fromHistory](const engine::TouchEvent&) { lookUp(word, fromHistory); },
         .onEvent = engine::handOverTo(list_)});
    row->name = fromHistory ? "historyRow" : "suggestionRow";

    // The typed beginning in red, in the headword's own letters.
    double x = 15;
    if (red > 0) {
        auto begin = e.newText(list, word.substr(0, red), x, y, Font::system(), 19);
        begin->anchorX = 0;
        begin->fill = redOf(s);
        begin->name = "suggestionBeginning";
        x += begin->width();
    }
    if (red < word.size()) {
        auto rest = e.newText(list, word.substr(red), x, y, Font::system(), 19);
        rest->anchorX = 0;
        rest->fill = Color::grey(ink);
    }
    // Half a unit up, so that the line stays inside its row: with a height of 50, row 0 is centred
    // at 25 and its line covers 49 to 50.
    e.newImage(list, "DIC/images/home_line_1.png", 160, y + rowHeight / 2 - 0.5, 320, 1);
    if (fromHistory) addHeart(list, word, y);
}

void DicOnline::addMeaningRow(engine::Group& list, const WordRecord& record, size_t index) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double rowHeight = kMeaningRowHeight * s.layout.a, top = rowHeight * index;
    const double ink = std::abs(1 - s.theme.mainBgColor);
    auto row = engine::Button::make(
        e, list,
        {.x = 160,
         .y = top + rowHeight / 2,
         .width = 320,
         .height = rowHeight,
         .shape = engine::ButtonOptions::Shape::Rect,
         .fillDefault = Color::grey(ink, 0),
         .fillOver = Color::grey(ink, 0.06),
         // The headword is looked up and recorded as a tapped suggestion.
         .onRelease = [this, word = record.A](const engine::TouchEvent&) { lookUp(word, false); },
         .onEvent = engine::handOverTo(list_)});
    row->name = "meaningRow";

    auto word = e.newText(list, record.A, 15, 0, Font::system(), 19);
    word->anchorX = 0;
    word->fill = redOf(s);
    word->name = "meaningWord";
    const RowLines places = rowLines(top, rowHeight, word->height(), 0.2, 0.4, 0.6);
    word->y = places.lineY;
    if (const std::string phonetics = meaningRowPhonetics(record.B); !phonetics.empty()) {
        auto b =
            e.newText(list, phonetics, 15 + word->width() + 8, places.lineY, Font::system(), 15);
        b->anchorX = 0;
        b->fill = s.theme.darkMode() ? Color{0.4, 0.8, 0.4} : Color{0, 0.5, 0};
        b->name = "meaningPhonetics";
    }
    // The meaning fills the lower part of the row, wrapped, smaller while it
    // is too tall.
    auto meaning =
        e.newText(list, meaningRowMeaning(record.C), 15, places.textTop, Font::system(), 15, 290);
    meaning->anchorX = 0;
    meaning->anchorY = 0;
    meaning->fill = Color::grey(ink, 0.8);
    meaning->name = "meaningText";
    shrinkToHeight(*meaning, places.textHeight, 15);
    e.newImage(list, "DIC/images/home_line_1.png", 160, top + rowHeight - 0.5, 320, 1);
}

// Both hearts are built and one is shown, so a tap only swaps their visibility and the list keeps
// its place. The first state comes from the saved word list, which is loaded again for each row.
void DicOnline::addHeart(engine::Group& list, const std::string& word, double y) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const bool listed = isCustomWord(loadCustomWords(app_), word);
    auto hearts = e.newGroup(list);
    hearts->name = "historyHeart";
    auto filled = e.newImage(*hearts, "images/heart1.png", 292, y, 24, 19.2 * s.layout.a);
    filled->tint = s.theme.color();
    filled->alpha = 0.6;
    filled->isVisible = listed;
    auto outline = e.newImage(*hearts, "images/heart.png", 292, y, 24, 19.2 * s.layout.a);
    outline->isVisible = !listed;
    // The handler holds weak references, since the pictures go with the list when freshList()
    // replaces it.
    std::weak_ptr<engine::Image> weakFilled = filled, weakOutline = outline;
    invisibleButton(app_, *hearts, 292, y, 40, 40 * s.layout.a,
                    [this, word, weakFilled, weakOutline] {
                        armTouchGuard(app_, 30);
                        const ToggleResult result = toggleCustomWord(app_, word);
                        // Nothing was stored, so the heart keeps showing the old state.
                        if (result == ToggleResult::NotSaved) return;
                        if (auto f = weakFilled.lock())
                            f->isVisible = result == ToggleResult::Added;
                        if (auto o = weakOutline.lock())
                            o->isVisible = result == ToggleResult::Removed;
                    });
}

// Taps are dropped while the overlay is closing. A suggestion or meaning is put into the history
// before the dictionary opens; a tapped history row is not recorded again, so its place in the
// list stays as it is.
void DicOnline::lookUp(const std::string& word, bool fromHistory) {
    if (libWebView::overlay(app_).isWebClosing) return;
    hideKeyboard();
    if (!fromHistory) {
        addToHistory(history_, word, kTappedHistory);
        saveSearchHistory(app_, history_);
    }
    if (!app_.state.shell.isHeartPress) webDictionary(app_, word, &view());
}

// Text that does not take the prefix search just puts the keyboard away. Other text is looked up
// and recorded as typed, with kSubmittedHistory where lookUp() passes kTappedHistory. The rows on
// screen are not rebuilt here; the new entry shows when showHistory() next runs.
void DicOnline::submit(const std::string& text) {
    hideKeyboard();
    if (!takesPrefixSearch(text)) return;
    webDictionary(app_, text, &view());
    addToHistory(history_, text, kSubmittedHistory);
    saveSearchHistory(app_, history_);
}

void DicOnline::hideKeyboard() {
    if (field_) field_->setFocus(false);
}

}  // namespace app
