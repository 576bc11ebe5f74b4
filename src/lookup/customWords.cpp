#include "lookup/customWords.h"

#include <cmath>

#include "engine/widgets/button.h"
#include "lib/btn.h"
#include "lib/topBar.h"
#include "lib/webDictionary.h"
#include "lib/wordsSound.h"

namespace app {

using engine::Color;
using engine::Font;

namespace {

constexpr double kNoteWidth = 209;
constexpr double kTitleButtonX = 280;

}  // namespace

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
    std::vector<CustomWord> words;
    for (const auto& element : list)
        if (auto w = customWord(element)) words.push_back(std::move(*w));
    if (words.empty()) {
        addWelcome();
        return;
    }

    const double top = s.layout.topBgY0 + s.layout.topBgY;
    auto scrolled = engine::ScrollView::make(e, view(),
                                             {.left = 0,
                                              .top = top,
                                              .width = 320,
                                              .height = 480 - s.layout.bottomHeight - top,
                                              .hideBackground = true});
    scrolled->name = "customWordsList";
    const double rowHeight = 60 * s.layout.a;
    // Every row's word is in the file just read, so every heart starts filled.
    for (size_t i = 0; i < words.size(); ++i)
        addRow(scrolled, words[i], true, rowHeight * (i + 0.5));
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
    const char* lines[] = {"歡迎使用自訂單字", "可從線上字典的搜尋紀錄中新增單字喔"};
    for (size_t i = 0; i < std::size(lines); ++i) {
        auto text = e.newText(view(), lines[i], 160, top + (110 + 30 * i) * s.layout.a,
                              Font::system(), i == 0 ? 18 : 14);
        text->fill = ink;
    }
}

void CustomWords::addRow(const std::shared_ptr<engine::ScrollView>& scrolled,
                         const CustomWord& word, bool listed, double y) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    engine::Group& list = scrolled->content();
    const double rowHeight = 60 * s.layout.a;
    const double ink = std::abs(1 - s.theme.mainBgColor);
    std::weak_ptr<engine::ScrollView> weakList = scrolled;

    auto row = engine::Button::make(
        e, list,
        {.x = 160,
         .y = y,
         .width = 320,
         .height = rowHeight,
         .shape = engine::ButtonOptions::Shape::Rect,
         .fillDefault = Color::grey(ink, 0),
         .fillOver = Color::grey(ink, 0.06),
         .onRelease =
             [this, w = word.A](const engine::TouchEvent&) {
                 if (!tapLock_) wordsSound1(app_, w);
             },
         .onEvent = [weakList](const engine::TouchEvent& ev) { return handToList(weakList, ev); }});
    row->name = "customWordRow";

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
                   .name = "customWordLookUp"});
    pictureButton(app_, list,
                  {.file = "images/edit.png",
                   .x = 268,
                   .y = y,
                   .width = iconSize,
                   .height = iconSize * s.layout.a,
                   .onRelease = [this, w = word.A] { edit(w); },
                   .name = "customWordEdit"});

    auto hearts = e.newGroup(list);
    hearts->name = "customWordHeart";
    auto filled =
        e.newImage(*hearts, "images/heart1.png", 298, y, iconSize, iconSize * 0.8 * s.layout.a);
    filled->tint = s.theme.color();
    filled->alpha = 0.6;
    auto outline =
        e.newImage(*hearts, "images/heart.png", 298, y, iconSize, iconSize * 0.8 * s.layout.a);
    filled->isVisible = listed;
    outline->isVisible = !listed;
    std::weak_ptr<engine::Image> weakFilled = filled, weakOutline = outline;
    invisibleButton(app_, *hearts, 298, y, 32, rowHeight,
                    [this, w = word.A, weakFilled, weakOutline] {
                        lockTaps();
                        const ToggleResult result = toggleCustomWord(app_, w);
                        if (result == ToggleResult::NotSaved) return;
                        if (auto f = weakFilled.lock())
                            f->isVisible = result == ToggleResult::Added;
                        if (auto o = weakOutline.lock())
                            o->isVisible = result == ToggleResult::Removed;
                    });

    e.newImage(list, "DIC/images/home_line_1.png", 160, y + rowHeight / 2 - 0.5, 320, 1);
}

void CustomWords::lockTaps() {
    tapLock_ = true;
    app_.engine.timers().cancel(unlock_);
    unlock_ = app_.engine.after(lifetime(), 30, [this] { tapLock_ = false; });
}

void CustomWords::edit(const std::string& word) {
    // The file again, not the picture: the heart may have taken the word out.
    std::optional<int> position = customWordPosition(loadCustomWords(app_), word);
    if (!position) return;
    app_.state.lookup.select2 = *position;
    app_.engine.scenes().gotoScene("customWordsEdit");
}

}  // namespace app
