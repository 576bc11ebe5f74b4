/*
 * Builds a screen that pages through the essays of one year group. The constructor copies the
 * group out of ArticleState, build lays out the fixed parts once, and showEssay replaces the
 * scroll area each time page sets n_, the position from 1 of the essay shown. showEssay needs the
 * counter, the essay layer and the area's edges, so build sets these first. openPrompt lays an
 * overlay over it all and leaves n_ and the area as they were.
 */
#include "essays/articles1.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/button.h"
#include "essays/articleRules.h"
#include "essays/articleState.h"
#include "lib/btn.h"
#include "lib/showBtnWords.h"
#include "lib/topBar.h"

namespace app {

using engine::Color;
using engine::Font;
using engine::TouchEvent;

namespace {

const double kEssayFont = 16.5 * 0.92;
const double kButtonHeight = 40;  // x a
// A paging press this soon after a taken one is ignored.
const double kPagingLockMs = 100;

Color inkOf(const AppState& s) {
    // A background of 1 gives grey 0.2, dark on white, and one of 0 gives 0.8, light on black.
    return Color::grey(std::abs(1 - s.theme.mainBgColor - 0.2));
}

}  // namespace

Articles1::Articles1(App& app)
    : Screen(app, {.back = Back::to("articles"), .alsoRemove = {"words", "words1", "level0"}}) {
    const ArticleState& as = app.moduleState<ArticleState>();
    // With no group at that position group_ stays empty: the counter then reads "0/0" and no essay
    // is laid out.
    if (const YearGroup* group = yearGroupAt(as.allArticles, as.selectArticle)) group_ = *group;
}

void Articles1::build() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double a = s.layout.a;
    e.newRect(view(), 160, 240, 320, 480)->fill = Color::grey(s.theme.mainBgColor);
    // Each essay's area goes here, under the bars and the buttons.
    essayLayer_ = e.newGroup(view());
    areaTop_ = s.layout.topBgY0 + s.layout.topBgY;
    // Leaves a strip of 40 x a + 8 above the bottom inset: with a = 1 and no inset the area ends
    // at 432 and the buttons are centred at 456.
    areaBottom_ = 480 - s.layout.bottomHeight - kButtonHeight * a - 8;

    addTopBar(app_, yearTitle(group_), 160, view());
    backBtn(
        app_, [this](const TouchEvent&) { goBack(); }, view());
    counter_ =
        e.newText(view(), "", 310, s.layout.topBgY0 + s.layout.topBgY / 2, Font::system(), 14);
    counter_->anchorX = 1;
    counter_->fill = Color::grey(1);
    counter_->name = "articlesCounter";
    addButtons();
    showEssay();
}

void Articles1::addButtons() {
    const AppState& s = app_.state;
    const double y = 480 - s.layout.bottomHeight - kButtonHeight * s.layout.a / 2 - 4;
    const double w = 320.0 / 3 - 8;
    btn1(
        app_, "上一篇", 320.0 / 6, y, w, kButtonHeight, [this](const TouchEvent&) { page(false); },
        view());
    btn1(
        app_, "題目", 160, y, w, kButtonHeight, [this](const TouchEvent&) { openPrompt(); },
        view());
    btn1(
        app_, "下一篇", 320 - 320.0 / 6, y, w, kButtonHeight,
        [this](const TouchEvent&) { page(true); }, view());
}

void Articles1::showEssay() {
    auto& e = app_.engine;
    AppState& s = app_.state;
    const double a = s.layout.a;
    counter_->setText(essayCounter(group_.empty() ? 0 : n_, group_.size()));

    // The old area goes with its words and comment; in an empty group only a blank new one takes
    // its place.
    if (area_) area_->removeSelf();
    area_ = engine::ScrollView::make(e, *essayLayer_,
                                     {.left = 0,
                                      .top = areaTop_,
                                      .width = 320,
                                      .height = areaBottom_ - areaTop_,
                                      .hideBackground = true});
    area_->name = "articlesEssay";
    if (group_.empty()) return;
    const Article& essay = group_[n_ - 1];

    // The essay's top is reckoned from nowYY, which showEssay leaves at the end of the text it
    // laid out last; without the reset the next essay would start that far down.
    s.study.nowYY = 0;
    // The essay starts 14 x a below the area's top; on a tall screen that is
    // less than half a line, and the first line would reach above the area.
    const double line =
        app_.platform.textMetrics
            ? app_.platform.textMetrics->measure("A", Font::system(), kEssayFont, 0).height
            : 0;
    double y = showBtnWords2(app_, essay.text, 10, s.study.nowYY + std::max(14 * a, line / 2), 310,
                             area_->content(), *area_, kEssayFont);
    y += 18 * a + 40;
    s.study.nowYY = y;
    auto heading = e.newText(area_->content(), "評分說明：", 10, y, Font::systemBold(), 16);
    heading->anchorX = 0;
    heading->fill = inkOf(s);
    auto comment = e.newText(area_->content(), essay.comment + std::string(11, '\n'), 10,
                             y + heading->height() / 2, Font::system(), 15, 300);
    comment->anchorX = 0;
    comment->anchorY = 0;
    comment->fill = inkOf(s);
    comment->name = "articlesComment";
}

void Articles1::page(bool forward) {
    if (locked_) return;
    locked_ = true;
    // After a press taken at 0 ms, one at 60 ms is dropped and does not extend the lock. The timer
    // gets the screen's lifetime because its callback writes to this object.
    app_.engine.after(lifetime(), kPagingLockMs, [this] { locked_ = false; });
    n_ = forward ? nextEssay(n_, group_.size()) : previousEssay(n_, group_.size());
    // An empty group gives 0. In a group of three, forward from 3 gives 1 and back from 1 gives 3,
    // so n_ stays at 1 or above, as the index n_ - 1 in showEssay needs.
    if (n_ == 0) n_ = 1;
    showEssay();
}

void Articles1::openPrompt() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double a = s.layout.a;
    auto overlay = e.newGroup(view());
    overlay->name = "articlesPrompt";
    // The return button lives inside the overlay, so a shared pointer in its handler would make
    // the group keep itself alive. The weak one is locked just for the removal.
    std::weak_ptr<engine::Group> held = overlay;
    // The background takes every touch, so nothing under the overlay acts.
    engine::Button::make(e, *overlay,
                         {.x = 160,
                          .y = 240,
                          .width = 320,
                          .height = 480,
                          .shape = engine::ButtonOptions::Shape::Rect,
                          .fillDefault = Color::grey(s.theme.mainBgColor),
                          .fillOver = Color::grey(s.theme.mainBgColor)});

    const double top = s.layout.topBgY0 + s.layout.topBgY;
    const double bottom = 480 - s.layout.bottomHeight - kButtonHeight * a - 8;
    auto area = engine::ScrollView::make(
        e, *overlay,
        {.left = 0, .top = top, .width = 320, .height = bottom - top, .hideBackground = true});
    double y = 14 * a;
    const std::string prompt = group_.empty() ? "" : group_.front().prompt;
    auto text = e.newText(area->content(), prompt, 160, y, Font::systemBold(), 15, 300);
    text->anchorY = 0;
    text->fill = inkOf(s);
    text->name = "articlesPromptText";
    y += text->height() + 14 * a;
    if (std::optional<std::string> picture = promptPicture(group_)) {
        auto natural =
            app_.platform.images ? app_.platform.images->naturalSize(*picture) : std::nullopt;
        // A picture whose size is not found is left out, and the width test prevents a division by
        // zero. One of 600 x 400 becomes 300 wide and 200 x a high.
        if (natural && natural->width > 0) {
            auto image = e.newImage(area->content(), *picture, 160, y, 300,
                                    natural->height * (300 / natural->width) * a);
            image->anchorY = 0;
            image->name = "articlesPromptPicture";
        }
    }

    // The full-size background also covers the reader's title bar, so the overlay draws its own,
    // added after the scroll area to lie over it.
    e.newRect(*overlay, 160, s.layout.topBgY0 + s.layout.topBgY / 2, 320, s.layout.topBgY)->fill =
        s.theme.color();
    auto title = e.newText(*overlay, "題目", 160, s.layout.topBgY0 + s.layout.topBgY / 2,
                           Font::systemBold(), 18);
    title->fill = Color::grey(1);
    btnColor(
        app_, "返 回", 160, 480 - s.layout.bottomHeight - kButtonHeight * a / 2 - 4, 320,
        kButtonHeight, s.theme.rgb1, s.theme.rgb2, s.theme.rgb3,
        [held](const TouchEvent&) {
            if (auto g = held.lock()) g->removeSelf();
        },
        *overlay);
}

}  // namespace app
