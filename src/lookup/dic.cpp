/*
 * Searches the class's books as the student types and draws the matches as rows. The constructor
 * brings the shared LookupIndex up to date, build() lays out the list, hint and search band, and
 * each edit runs search(), which discards the old rows and picks prefix or meaning search by the
 * query. search() uses list_, hint_ and clear_ unchecked, so they must exist before its first
 * call. A tapped row goes through open(), which stores the query in DicState for the next visit
 * and hands the word to the card scene.
 */
#include "lookup/dic.h"

#include <cmath>

#include "core/catalogue.h"
#include "core/prefixSearch.h"
#include "core/wordPool.h"
#include "engine/widgets/button.h"
#include "lib/btn.h"
#include "lib/topBar.h"
#include "lookup/dicState.h"
#include "lookup/lookupIndex.h"
#include "lookup/meaningSearch.h"

namespace app {

using engine::Color;
using engine::Font;
using engine::TouchEvent;

namespace {

const double kBandHeight = 40;  // x a
const double kRowHeight = 40;   // x a
const double kRowFont = 17;     // x ipadScale
const double kRowLeft = 15;
// A restored query is searched again this long after the screen is built.
const double kRestoreMs = 100;

// Text contrasts with the background: a mainBgColor of 1 gives grey 0.2, and 0 gives 0.8.
Color inkOf(const AppState& s) {
    return Color::grey(std::abs(1 - s.theme.mainBgColor - 0.2));
}

Color redOf(const AppState& s) {
    return s.theme.mainBgColor < 0.5 ? Color{0.8, 0.2, 0.2, 0.85} : Color{0.7, 0.2, 0.2, 0.85};
}

}  // namespace

Dic::Dic(App& app) : Screen(app, {.back = Back::to("level0")}), titles_(classBookTitles(app)) {
    // The index is kept for the run: only a book that is new or whose file
    // changed since the last visit is read again.
    app.moduleState<LookupIndex>().refresh(app, titles_);
}

void Dic::build() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double a = s.layout.a;

    e.newRect(view(), 160, 240, 320, 480)->fill = Color::grey(s.theme.mainBgColor);
    const double bandTop = s.layout.topBgY0 + s.layout.topBgY;
    const double top = bandTop + kBandHeight * a;
    // The list fills what is left between the search band and the bottom area. With top at 100 and
    // a bottomHeight of 50 it is 480 - 50 - 100 = 330 high.
    const double height = 480 - s.layout.bottomHeight - top;
    list_ = engine::ScrollView::make(e, view(),
                                     {.left = 0,
                                      .top = top,
                                      .width = 320,
                                      .height = height,
                                      .hideBackground = true,
                                      .tapCancel = engine::TapCancel::AnyMove,
                                      .listener = [this](const engine::ScrollEvent& ev) {
                                          if (ev.phase == engine::ScrollEvent::Phase::Began)
                                              hideKeyboard();
                                      }});
    hint_ = e.newText(view(), "請輸入想搜尋的單字", 160, top + height / 2, Font::system(),
                      16 * s.layout.ipadScale);
    hint_->fill = Color::grey(0.5);

    addSearchBand(bandTop, kBandHeight * a);
    addTopBar(app_, "單字查詢", 160, view());
    backBtn(
        app_, [this](const TouchEvent&) { goBack(); }, view());

    // Puts the empty state in place: no rows, the hint shown and the clear button transparent.
    search("");
    field_->setFocus(true);
    const std::optional<std::string>& last = app_.moduleState<DicState>().lastSearch;
    if (!last) return;
    field_->setText(*last);
    field_->selectAll();
    // The text is read when the timer fires, so letters typed over the selected query in the
    // meantime are what is searched. The field may be gone by then, hence the test.
    app_.engine.after(lifetime(), kRestoreMs, [this] {
        if (field_) search(field_->text());
    });
}

void Dic::addSearchBand(double top, double height) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double a = s.layout.a, y = top + height / 2;
    e.newRect(view(), 160, y, 320, height)->fill = s.theme.color();
    e.newImage(view(), "DIC/images/img_search.png", 20, y, 22, 22 * a);
    e.newImage(view(), "DIC/images/blank_searchbar_1.png", 168, y, 260, 30 * a);

    engine::NativeTextInput& field = ownTextInput(false);
    field.setFrame(160, y, 228, 30 * a);
    field.setFontSize(16);
    field.setHasBackground(false);
    field.setTextColor(0.1, 0.1, 0.1);
    // Editing searches at once; Began is ignored, and every other phase puts the keyboard away.
    field.setListener([this](const engine::TextInputEvent& ev) {
        if (ev.phase == engine::TextInputEvent::Phase::Editing) {
            search(ev.text);
        } else if (ev.phase != engine::TextInputEvent::Phase::Began) {
            hideKeyboard();
        }
    });
    field_ = &field;

    clear_ = pictureButton(app_, view(),
                           {.file = "DIC/images/delete.png",
                            .pressed = "DIC/images/delete1.png",
                            .x = 284,
                            .y = y,
                            .width = 18,
                            .height = 18 * a,
                            .onRelease =
                                [this] {
                                    if (!field_) return;
                                    field_->setText("");
                                    search("");
                                    field_->setFocus(true);
                                },
                            .name = "dicClear"});
}

void Dic::search(const std::string& query) {
    // The children are copied first because removing them changes the list being walked.
    for (const auto& child : std::vector(list_->content().children())) child->removeSelf();
    // Back to the top, so that a short result is not left out of sight after a long one was
    // scrolled.
    list_->setContentOffsetY(0);
    rows_.clear();
    clear_->alpha = query.empty() ? 0 : 1;
    hint_->isVisible = query.empty();
    if (query.empty()) return;
    if (takesPrefixSearch(query)) {
        rows_ = app_.moduleState<LookupIndex>().search(query);
    } else {
        // A query that begins with a Chinese word looks in the meanings; the
        // pool decodes the books the first time one is asked.
        rows_ = searchMeanings(app_.moduleState<WordPool>().books(app_, titles_), query);
    }
    for (size_t i = 0; i < rows_.size(); ++i) addRow(rows_[i], i);
}

void Dic::addRow(const LookupRow& row, size_t index) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double h = kRowHeight * s.layout.a, y = h * (index + 0.5);
    engine::Group& content = list_->content();
    // The handler keeps the index rather than the row: search() replaces rows_ and the buttons
    // together, so the index fits the list on screen. With a row height of 40, row 2 is centred at
    // 40 * 2.5 = 100.
    auto button = engine::Button::make(
        e, content,
        {.x = 160,
         .y = y,
         .width = 320,
         .height = h,
         .shape = engine::ButtonOptions::Shape::Rect,
         .fillDefault = Color::grey(0, 0),
         .fillOver = Color::grey(0.5, 0.2),
         .onRelease = [this, index](const TouchEvent&) { open(rows_.at(index)); },
         .onEvent = engine::handOverTo(list_)});
    button->name = "dicRow";

    const std::string& headword = row.word->A;
    // substr() throws when its start lies past the end, so the red length is capped at the
    // headword's. With 2 red bytes "apple" is drawn as "ap" and, right after its measured width,
    // "ple".
    const size_t red = std::min(row.redBytes, headword.size());
    auto typed = e.newText(content, headword.substr(0, red), kRowLeft, y, Font::system(),
                           kRowFont * s.layout.ipadScale);
    typed->anchorX = 0;
    typed->fill = redOf(s);
    typed->name = "dicTyped";
    auto rest = e.newText(content, headword.substr(red), kRowLeft + typed->width(), y,
                          Font::system(), kRowFont * s.layout.ipadScale);
    rest->anchorX = 0;
    rest->fill = inkOf(s);
    rest->name = "dicRest";
    e.newImage(content, "DIC/images/home_line_1.png", 160, h * (index + 1), 320, 1);
}

void Dic::open(const LookupRow& row) {
    if (!field_ || !row.word) return;
    hideKeyboard();
    AppState& s = app_.state;
    // The query is saved before the scene changes, because leaving() drops the field it is read
    // from.
    app_.moduleState<DicState>().lastSearch = field_->text();
    s.study.showWords = {row.word};
    s.study.levelSelect2 = 1;
    app_.engine.scenes().gotoScene("words1");
}

void Dic::hideKeyboard() {
    if (field_) field_->setFocus(false);
}

// The restore timer, hideKeyboard() and the clear button test field_, so from here on they leave
// the input alone.
void Dic::leaving() {
    field_ = nullptr;
}

}  // namespace app
