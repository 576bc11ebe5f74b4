/*
 * Builds a screen around one current quote, whose number in shown_ is what the speaker and the
 * heart act on. A build loads the quotes, lays out the fixed title bar and bottom row, then picks
 * a number and passes it to showQuote, which the next button calls too. Whatever belongs to a
 * single quote sits in a layer of its own, replaced at each change, while the fixed parts stay.
 */
#include "lookup/motto.h"

#include <cmath>

#include "engine/widgets/button.h"
#include "lib/btn.h"
#include "lib/topBar.h"
#include "lib/wordsSound.h"
#include "lookup/mottoFavourites.h"
#include "lookup/mottoLayout.h"
#include "lookup/mottoState.h"

namespace app {

using engine::Color;
using engine::Font;

namespace {

constexpr double kBottomRowLift = 17;  // x a, above the bottom inset
constexpr double kHeartX = 35;
constexpr double kSpeakerSize = 40;
constexpr double kNextWidth = 75.6, kNextHeight = 31;

// The heart, speaker and next button share this centre line, though the heart is made anew with
// each quote. With a = 1 and no bottom inset it is 480 - 17 = 463.
double bottomRowY(const AppState& s) {
    return 480 - s.layout.bottomHeight - kBottomRowLift * s.layout.a;
}

}  // namespace

Motto::Motto(App& app) : Screen(app, {.back = Back::to("level0")}) {}

void Motto::build() {
    auto& e = app_.engine;
    AppState& s = app_.state;
    quotes_ = quoteList();
    e.newRect(view(), 160, 240, 320, 480)->fill = Color::grey(s.theme.mainBgColor);

    // The title bar's button reflects the list as it is now: a favourite
    // made on this visit adds it at the next build only.
    addTitleBar(!favouriteQuotes(loadMotto(app_), quotes_.size()).empty());
    addBottomRow();

    MottoState& ms = app_.moduleState<MottoState>();
    // The favourites list's choice wins over the recorded number. It is cleared once used, or
    // every later build would return to it; showQuote has by then recorded it, so the next build
    // still finds that quote.
    showQuote(
        chooseQuote(ms.selectMotto, app_.records.number("mottoNum"), quotes_.size(), app_.random));
    ms.selectMotto.reset();
}

void Motto::addTitleBar(bool withFavourites) {
    const AppState& s = app_.state;
    addTopBar(app_, "名言佳句", 160, view());
    backBtn(
        app_, [this](const engine::TouchEvent&) { goBack(); }, view());
    if (!withFavourites) return;
    engine::Button::make(
        app_.engine, view(),
        {.x = 280,
         .y = s.layout.topBgY0 + s.layout.topBgY / 2,
         .width = 80,
         .height = s.layout.topBgY,
         .shape = engine::ButtonOptions::Shape::Rect,
         .fillDefault = Color{1, 1, 1, 0},
         .fillOver = Color{1, 1, 1, 0},
         .label = "儲存紀錄",
         .font = Font::system(),
         .fontSize = 12 * s.layout.ipadScale,
         .labelDefault = Color::grey(1),
         .labelOver = Color::grey(1, 0.5),
         .onRelease =
             [this](const engine::TouchEvent&) { app_.engine.scenes().gotoScene("motto1"); }})
        ->name = "toMotto1";
}

void Motto::addBottomRow() {
    const AppState& s = app_.state;
    const double y = bottomRowY(s);
    pictureButton(app_, view(),
                  {.file = "image/voice1.png",
                   .pressed = "image/voice2.png",
                   .x = 160,
                   .y = y,
                   .width = kSpeakerSize,
                   .height = kSpeakerSize * s.layout.a,
                   .onRelease = [this] { speak(); },
                   .name = "mottoSpeaker"});
    // The draw does not exclude the quote on screen, so a tap can show the same one again.
    btn1(
        app_, "下一句", 320 - 10 - kNextWidth / 2, y, kNextWidth, kNextHeight,
        [this](const engine::TouchEvent&) { showQuote(drawQuote(quotes_.size(), app_.random)); },
        view());
}

// Numbers count from 1 and quotes_ from 0, so quote 1 is quotes_[0]. Without a number the layer
// stays empty and nothing is recorded; the speaker then does nothing.
void Motto::showQuote(std::optional<int> number) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double a = s.layout.a;
    shown_ = number;
    if (quoteLayer_) quoteLayer_->removeSelf();
    quoteLayer_ = e.newGroup(view());
    heart_.reset();
    if (!number) return;
    app_.saveRecord("mottoNum", *number);
    const Quote& quote = quotes_[static_cast<size_t>(*number) - 1];

    const double top = s.layout.topBgY0 + s.layout.topBgY;
    const double lastLine =
        motto::showBtnWords2(app_, quote.A, 11, top + 27 * a, 298, *quoteLayer_);
    auto translation =
        e.newText(*quoteLayer_, quote.B, 8, lastLine + 25 * a, Font::system(), 16, 300);
    translation->anchorX = 0;
    translation->anchorY = 0;
    // The ink contrasts with the background: a grey of 1 gives 0.1, a grey of 0 gives 0.9.
    translation->fill = Color::grey(std::abs(1 - s.theme.mainBgColor - 0.1));
    translation->name = "mottoTranslation";

    heart_ = std::make_unique<MottoHeart>(app_, *quoteLayer_, kHeartX, bottomRowY(s),
                                          MottoHeart::areaAround(kHeartX, kSpeakerSize * a),
                                          holdsQuote(loadMotto(app_), *number),
                                          [this] { toggleHeart(); });
}

// The list is read afresh for each tap, so the toggle works on what is stored now. The picture
// changes only after a successful save and so keeps matching the file.
void Motto::toggleHeart() {
    if (!shown_) return;
    nlohmann::json list = loadMotto(app_);
    const FavouriteChange change = toggleFavourite(app_, list, *shown_);
    if (change != FavouriteChange::NotSaved && heart_)
        heart_->setFilled(change == FavouriteChange::Added);
}

void Motto::speak() {
    if (shown_) wordsSound1(app_, spokenQuote(quotes_[static_cast<size_t>(*shown_) - 1].A));
}

}  // namespace app
