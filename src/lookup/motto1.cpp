#include "lookup/motto1.h"

#include <cmath>

#include "engine/widgets/tableView.h"
#include "lib/btn.h"
#include "lib/fitText.h"
#include "lib/topBar.h"
#include "lookup/mottoFavourites.h"
#include "lookup/mottoState.h"

namespace app {

using engine::Color;
using engine::Font;

namespace {

// The platform's size for text that names none.
constexpr double kRowTextSize = 14;
constexpr double kRowTextLeft = 12, kRowTextWidth = 270;
constexpr double kHeartX = 299;
// A heart's touch area 54 wide would lie over the end of the quote's lines
// and off the screen's edge: it takes the room right of the text.
constexpr MottoHeart::Area heartArea(double rowHeight) {
    return {kRowTextLeft + kRowTextWidth, 320, rowHeight};
}

}  // namespace

Motto1::Motto1(App& app) : Screen(app, {.back = Back::to("motto")}) {}

void Motto1::build() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    tapLock_ = false;
    e.newRect(view(), 160, 240, 320, 480)->fill = Color::grey(s.theme.mainBgColor);
    addTopBar(app_, "儲存紀錄", 160, view());
    backBtn(
        app_, [this](const engine::TouchEvent&) { goBack(); }, view());

    // One read fixes the rows of this visit; the hearts work on a copy of
    // the same reading.
    quotes_ = quoteList();
    working_ = loadMotto(app_);
    rows_ = favouriteQuotes(working_, quotes_.size());
    hearts_.clear();
    hearts_.resize(rows_.size());

    const double top = s.layout.topBgY0 + s.layout.topBgY;
    engine::TableViewOptions options;
    options.left = 0;
    options.top = top;
    options.width = 320;
    options.height = 480 - s.layout.bottomHeight - top;
    options.hideBackground = true;
    options.tapCancel = engine::TapCancel::AnyMove;
    options.onRowRender = [this](const engine::RowEvent& row) { addRow(*row.row, row.index); };
    options.onRowTouch = [this](const engine::RowTouchEvent& touch) {
        // A tap, not a release: a touch that ends off its row is a release
        // too.
        if (touch.phase == engine::RowTouchEvent::Phase::Tap) open(touch.index);
    };
    auto table = engine::TableView::make(e, view(), std::move(options));
    table->name = "motto1List";
    list_ = table;
    const double ink = std::abs(1 - s.theme.mainBgColor);
    engine::RowOptions row;
    row.rowHeight = 60 * s.layout.a;
    row.rowColor = {Color::grey(ink, 0), Color::grey(ink, 0.06)};
    for (size_t i = 0; i < rows_.size(); ++i) table->insertRow(row);
}

void Motto1::addRow(engine::Group& row, size_t index) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double rowHeight = 60 * s.layout.a, y = rowHeight / 2;
    const int number = rows_[index];
    row.children().front()->name = "motto1Row";

    auto text = e.newText(row, quotes_[static_cast<size_t>(number) - 1].A, kRowTextLeft, y,
                          Font::system(), kRowTextSize, kRowTextWidth);
    text->anchorX = 0;
    text->fill = Color::grey(std::abs(1 - s.theme.mainBgColor - 0.2));
    text->name = "motto1Quote";
    shrinkToHeight(*text, 0.9 * rowHeight, 15);

    hearts_[index] = std::make_unique<MottoHeart>(
        app_, row, kHeartX, y, heartArea(rowHeight), holdsQuote(working_, number),
        [this, index] { toggle(index); }, engine::handOverTo(list_.lock()));
}

void Motto1::toggle(size_t index) {
    tapLock_ = true;
    // Without the cancel, an earlier timer would end a newer lock too soon: hearts tapped at 0 and
    // 20 ms would unlock at 30 instead of 50.
    app_.engine.timers().cancel(unlock_);
    unlock_ = app_.engine.after(lifetime(), 30, [this] { tapLock_ = false; });
    const FavouriteChange change = toggleFavourite(app_, working_, rows_[index]);
    if (change != FavouriteChange::NotSaved && hearts_[index])
        hearts_[index]->setFilled(change == FavouriteChange::Added);
}

void Motto1::open(size_t index) {
    if (tapLock_ || index >= rows_.size()) return;
    // Stored before the scene change, because the quote screen reads the number while it builds
    // and then clears it.
    app_.moduleState<MottoState>().selectMotto = rows_[index];
    app_.engine.scenes().gotoScene("motto");
}

}  // namespace app
