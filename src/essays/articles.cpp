/*
 * Draws the list of essay years with its two tabs and opens the reader on the year chosen. The
 * constructor settles the tab and loads its groups into ArticleState, and build() then draws from
 * them. Tabs and rows write their choice to that shared state before they change what is shown,
 * because the next screen reads it while being constructed.
 */
#include "essays/articles.h"

#include <cmath>

#include "engine/widgets/button.h"
#include "engine/widgets/scrollView.h"
#include "essays/articleRules.h"
#include "essays/articleState.h"
#include "lib/btn.h"
#include "lib/topBar.h"

namespace app {

using engine::Color;
using engine::Font;
using engine::TouchEvent;

namespace {

const double kRowHeight = 50;  // x a

struct Tab {
    const char* label;
    int number;
    double x;
};
const Tab kTabs[] = {{"學測", 1, 250}, {"指考", 2, 292}};

}  // namespace

// An unset tab is written back as 1, so the state holds a value from here on. Assigning
// allArticles destroys the groups held before, so no reference into them may be kept across this;
// the reader takes a copy for that reason.
Articles::Articles(App& app)
    : Screen(app, {.back = Back::to("level0"), .alsoRemove = {"words", "words1", "level0"}}) {
    ArticleState& as = app.moduleState<ArticleState>();
    tab_ = currentTab(as.articleSelect);
    as.articleSelect = tab_;
    as.allArticles = allArticles(tab_);
}

void Articles::build() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    e.newRect(view(), 160, 240, 320, 480)->fill = Color::grey(s.theme.mainBgColor);
    // Added before the bar and the tabs, so those lie over the list.
    addList(s.layout.topBgY0 + s.layout.topBgY);
    addTopBar(app_, "作文佳作", 160, view());
    backBtn(
        app_, [this](const TouchEvent&) { goBack(); }, view());
    addTabs();
}

void Articles::addTabs() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double a = s.layout.a, y = s.layout.topBgY0 + s.layout.topBgY / 2;
    for (const Tab& tab : kTabs) {
        const bool current = tab.number == tab_;
        auto button =
            engine::Button::make(e, view(),
                                 {.x = tab.x,
                                  .y = y,
                                  .width = 40,
                                  .height = 26 * a,
                                  .shape = engine::ButtonOptions::Shape::RoundedRect,
                                  .cornerRadius = 4,
                                  .fillDefault = s.theme.color(),
                                  .fillOver = s.theme.color(),
                                  .label = tab.label,
                                  .font = Font::systemBold(),
                                  .fontSize = 13,
                                  .labelDefault = Color::grey(1),
                                  .labelOver = Color::grey(1),
                                  .onRelease = [this, number = tab.number](const TouchEvent&) {
                                      // A release on the current tab would only build the same
                                      // list again.
                                      if (number == tab_) return;
                                      // Must come before rebuild(): the constructor takes the tab
                                      // from the state, while tab_ still has the old number.
                                      app_.moduleState<ArticleState>().articleSelect = number;
                                      rebuild();
                                  }});
        // The tab not chosen is dimmed but still takes touches; only the current one goes on to
        // get the underline below.
        button->alpha = current ? 1 : 0.5;
        button->name = "articlesTab";
        if (!current) continue;
        auto mark = e.newText(view(), "____", tab.x, y + 6 * a, Font::system(), 10);
        mark->fill = Color::grey(0.8);
        mark->name = "articlesTabMark";
    }
}

void Articles::addList(double top) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const std::vector<YearGroup>& groups = app_.moduleState<ArticleState>().allArticles;
    auto list = engine::ScrollView::make(e, view(), pageListOptions(app_, top));
    // Each tab has its own record, so the two sets remember their last opened year separately.
    const std::string lastOpened = app_.loadRecord(lastOpenedRecord(tab_));
    const double h = kRowHeight * s.layout.a;
    for (size_t i = 0; i < groups.size(); ++i) {
        // Buttons are placed by their centre. With a = 1 the first row is centred at 25 and its
        // line is at 50; the second is centred at 75 with its line at 100.
        const double y = h * (i + 0.5);
        // The loop counts from 0, the record and selectArticle from 1.
        const bool tinted = isLastOpened(i + 1, lastOpened);
        // A row that is not tinted has a fill of alpha 0, so the page colour shows through. The
        // release callback copies i, since it runs long after the loop has ended.
        auto row =
            engine::Button::make(e, list->content(),
                                 {.x = 160,
                                  .y = y,
                                  .width = 320,
                                  .height = h,
                                  .shape = engine::ButtonOptions::Shape::Rect,
                                  .fillDefault = tinted ? s.theme.color(0.32) : Color::grey(0, 0),
                                  .fillOver = Color::grey(0.5, 0.2),
                                  .onRelease = [this, i](const TouchEvent&) { openYear(i + 1); },
                                  .onEvent = engine::handOverTo(list)});
        row->name = tinted ? "articlesRowTinted" : "articlesRow";
        auto label = e.newText(list->content(), yearTitle(groups[i]), 20, y, Font::system(),
                               16 * s.layout.ipadScale);
        label->anchorX = 0;
        // Keeps the label readable on light and dark pages: a background of 1 gives grey 0.2, a
        // background of 0 gives 0.8.
        label->fill = Color::grey(std::abs(1 - s.theme.mainBgColor - 0.2));
        auto line = e.newRect(list->content(), 160, h * (i + 1), 320, 0.6);
        line->fill = Color::grey(0.5, 0.4);
    }
}

// selectArticle has to be set before the scene change, because the reader's constructor looks up
// its group by it. The record is what tints this row the next time the list is built.
void Articles::openYear(size_t position) {
    app_.moduleState<ArticleState>().selectArticle = static_cast<int>(position);
    app_.saveRecord(lastOpenedRecord(tab_), static_cast<double>(position));
    app_.engine.scenes().gotoScene("articles1");
}

}  // namespace app
