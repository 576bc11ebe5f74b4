/*
 * Shows the student's saved words in a scrolling table, or a short welcome when there are none.
 * build reads the file once into words_ and listed_, and the table then has addRow draw a row from
 * its index into both. A tap on a row speaks its word, unless the magnifier or the heart has just
 * set the tap lock. The heart changes the file and notes the outcome in listed_, while the edit
 * icon leaves the word's file position in the app state for the editor to pick up.
 */
#include "lookup/customWords.h"

#include <cmath>

#include "engine/widgets/button.h"
#include "engine/widgets/tableView.h"
#include "lib/btn.h"
#include "lib/topBar.h"
#include "lib/webDictionary.h"
#include "lib/wordsSound.h"

namespace app {

using engine::Color;
using engine::Font;

namespace {

// A note starts at x 15 and so ends by 224, just short of the magnifier, whose picture is 24 wide
// around 238 and begins at 226.
constexpr double kNoteWidth = 209;
constexpr double kTitleButtonX = 280;

}  // namespace

// In a row 60 high a note of up to 36 is left alone and a taller one shrinks until it is at most
// 34.8. Twenty steps from size 14 end at size 2, so the loop stops even if a very long note still
// does not fit.
void fitNote(engine::Text& note, double rowHeight) {
    if (note.height() <= 0.6 * rowHeight) return;
    for (int step = 0; step < 20 && note.height() > 0.58 * rowHeight; ++step)
        note.setFontSize(note.size() - 0.6);
}

CustomWords::CustomWords(App& app) : Screen(app, {.back = Back::to("level0")}) {}

void CustomWords::build() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    tapLock_ = false;
    addTitleBar();

    // One read of the file per build: the rows and their hearts are its
    // picture at this moment.
    const nlohmann::json list = loadCustomWords(app_);
    // Elements that are no entries are dropped here, so a row's index is not its place in the
    // file: with an entry, a number and another entry, the second word is row 1 but file position
    // 3. That is why edit searches by the word.
    std::vector<CustomWord> words;
    for (const auto& element : list)
        if (auto w = customWord(element)) words.push_back(std::move(*w));
    // This also covers a missing or unreadable file, which loads as an empty list.
    if (words.empty()) {
        addWelcome();
        return;
    }

    // Rows are drawn as they scroll into view; the words and their hearts'
    // states are kept for when a row is drawn again.
    words_ = std::move(words);
    // Runs parallel to words_, index for index. The words have just been read from the file, so
    // the hearts start filled.
    listed_.assign(words_.size(), true);
    const double top = s.layout.topBgY0 + s.layout.topBgY;
    // addRow works out the same height for itself. Change both together, or the contents no longer
    // sit in the middle of their row.
    const double rowHeight = 60 * s.layout.a;
    engine::TableViewOptions options;
    options.left = 0;
    options.top = top;
    options.width = 320;
    options.height = 480 - s.layout.bottomHeight - top;
    options.hideBackground = true;
    // A touch that moves more than 10 units, sideways too, is the list's and
    // speaks nothing.
    options.tapCancel = engine::TapCancel::AnyMove;
    options.onRowRender = [this](const engine::RowEvent& row) { addRow(*row.row, row.index); };
    options.onRowTouch = [this](const engine::RowTouchEvent& touch) {
        if (touch.phase == engine::RowTouchEvent::Phase::Tap && !tapLock_ &&
            touch.index < words_.size())
            wordsSound1(app_, words_[touch.index].A);
    };
    auto table = engine::TableView::make(e, view(), std::move(options));
    table->name = "customWordsList";
    // Must be set before a row is drawn, because addRow locks it to hand drags over to the table.
    list_ = table;
    // The ink is the opposite of the background: a background of 1 gives 0, a background of 0
    // gives 1.
    const double ink = std::abs(1 - s.theme.mainBgColor);
    engine::RowOptions row;
    row.rowHeight = rowHeight;
    row.rowColor = {Color::grey(ink, 0), Color::grey(ink, 0.06)};
    // The table draws no line of its own, as addRow puts a line picture at the bottom of the row.
    row.lineColor.reset();
    for (size_t i = 0; i < words_.size(); ++i) table->insertRow(row);
}

void CustomWords::addTitleBar() {
    auto& e = app_.engine;
    const LayoutState& l = app_.state.layout;
    addTopBar(app_, "自訂單字", 160, view());
    backBtn(
        app_, [this](const engine::TouchEvent&) { app_.engine.scenes().gotoScene("level0"); },
        view());
    const double y = l.topBgY0 + l.topBgY / 2;
    auto label = e.newText(view(), "線上字典", kTitleButtonX, y, Font::systemBold(), 15);
    label->fill = Color::grey(1);
    invisibleButton(app_, view(), kTitleButtonX, y, 76, l.topBgY, [this] {
        app_.engine.scenes().gotoScene("dicOnline");
    })->name = "toDicOnline";
}

void CustomWords::addWelcome() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double top = s.layout.topBgY0 + s.layout.topBgY;
    auto arrow = e.newImage(view(), "images/upArrow1.png", kTitleButtonX - 10,
                            top + 40 * s.layout.a, 30, 50 * s.layout.a);
    arrow->rotation = 45;
    arrow->name = "welcomeArrow";
    const Color ink = Color::grey(std::abs(1 - s.theme.mainBgColor), 0.7);
    // The arrow picture is white: it takes the lines' ink to show on the
    // list's background, light or dark.
    arrow->tint = ink;
    const char* lines[] = {"歡迎使用自訂單字", "可從線上字典的搜尋紀錄中新增單字喔"};
    for (size_t i = 0; i < std::size(lines); ++i) {
        auto text = e.newText(view(), lines[i], 160, top + (110 + 30 * i) * s.layout.a,
                              Font::system(), i == 0 ? 18 : 14);
        text->fill = ink;
    }
}

// Runs again for the same index when a row comes back into view, so what must survive scrolling is
// read from words_ and listed_, not kept in the display objects.
void CustomWords::addRow(engine::Group& list, size_t index) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const CustomWord& word = words_[index];
    const double rowHeight = 60 * s.layout.a, y = rowHeight / 2;
    const double ink = std::abs(1 - s.theme.mainBgColor);
    list.children().front()->name = "customWordRow";

    // With a note the word moves up to make room. In a row 60 high the word lies at 16.8 and the
    // note at 42; without a note the word sits at 30.
    const double wordY = word.C.empty() ? y : y - rowHeight * 0.22;
    auto headword = e.newText(list, word.A, 15, wordY, Font::systemBold(), 17);
    headword->anchorX = 0;
    headword->fill = Color::grey(ink);
    if (!word.B.empty()) {
        auto phonetics = e.newText(list, "[" + word.B + "]", 15 + headword->width() + 4, wordY,
                                   Font::system(), 14);
        phonetics->anchorX = 0;
        phonetics->fill = Color{0.1, 0.6, 0.25, 1};
        phonetics->name = "customWordPhonetics";
    }
    if (!word.C.empty()) {
        auto note =
            e.newText(list, word.C, 15, y + rowHeight * 0.2, Font::system(), 14, kNoteWidth);
        fitNote(*note, rowHeight);
        note->anchorX = 0;
        note->name = "customWordNote";
        note->fill = Color::grey(ink, 0.7);
    }

    // The row's buttons hand a dragging touch to the list as the row does.
    const auto handOver = engine::handOverTo(list_.lock());
    const double iconSize = 24;
    pictureButton(app_, list,
                  {.file = "images/magnifier.png",
                   .x = 238,
                   .y = y,
                   .width = iconSize,
                   .height = iconSize * s.layout.a,
                   .onRelease =
                       [this, w = word.A] {
                           webDictionary(app_, w, &view());
                           lockTaps();
                       },
                   .name = "customWordLookUp",
                   .onEvent = handOver});
    pictureButton(app_, list,
                  {.file = "images/edit.png",
                   .x = 268,
                   .y = y,
                   .width = iconSize,
                   .height = iconSize * s.layout.a,
                   .onRelease = [this, w = word.A] { edit(w); },
                   .name = "customWordEdit",
                   .onEvent = handOver});

    auto hearts = e.newGroup(list);
    hearts->name = "customWordHeart";
    auto filled =
        e.newImage(*hearts, "images/heart1.png", 298, y, iconSize, iconSize * 0.8 * s.layout.a);
    filled->tint = s.theme.color();
    filled->alpha = 0.6;
    auto outline =
        e.newImage(*hearts, "images/heart.png", 298, y, iconSize, iconSize * 0.8 * s.layout.a);
    // Both pictures are made and only their visibility changes, so a toggle needs no redraw of the
    // row.
    filled->isVisible = listed_[index];
    outline->isVisible = !listed_[index];
    // Held weakly, so that a handler whose pictures are gone still records the result in listed_
    // and just skips them.
    std::weak_ptr<engine::Image> weakFilled = filled, weakOutline = outline;
    invisibleButton(
        app_, *hearts, 298, y, 32, rowHeight,
        [this, index, weakFilled, weakOutline] {
            lockTaps();
            const ToggleResult result = toggleCustomWord(app_, words_[index].A);
            if (result == ToggleResult::NotSaved) return;
            // Taken from what the toggle did to the file, not flipped, so the heart agrees with
            // the file even if the word was changed elsewhere. After a failed save the heart stays
            // as it was.
            listed_[index] = result == ToggleResult::Added;
            if (auto f = weakFilled.lock()) f->isVisible = listed_[index];
            if (auto o = weakOutline.lock()) o->isVisible = !listed_[index];
        },
        handOver);

    // The line is 1 high and centred half a unit above the row's lower edge, which keeps it inside
    // the row.
    e.newImage(list, "DIC/images/home_line_1.png", 160, y + rowHeight / 2 - 0.5, 320, 1);
}

void CustomWords::lockTaps() {
    tapLock_ = true;
    // Without this an earlier timer would end a newer lock too soon: with presses at 0 and 20 ms
    // the lock now lasts until 50, not 30.
    app_.engine.timers().cancel(unlock_);
    unlock_ = app_.engine.after(lifetime(), 30, [this] { tapLock_ = false; });
}

void CustomWords::edit(const std::string& word) {
    // The file again, not the picture: the heart may have taken the word out.
    std::optional<int> position = customWordPosition(loadCustomWords(app_), word);
    if (!position) return;
    // Counted from 1 and set before the scene changes, since the editor reads it while building.
    app_.state.lookup.select2 = *position;
    app_.engine.scenes().gotoScene("customWordsEdit");
}

}  // namespace app
