/*
 * Loads the chosen book into AppState and shows one row per unit. The book has to be in place
 * before the list is made: the row count is taken at that moment, and rows drawn later look their
 * unit up again in s.study.allShowWords. A tap passes the choice on through s.study, then changes
 * the scene.
 */
#include "study/level.h"

#include "core/wordBook.h"
#include "lib/btn.h"
#include "lib/topBar.h"
#include "study/studyList.h"

namespace app {

using engine::Font;

Level::Level(App& app)
    : Screen(app, {.back = Back::to("level0"), .alsoRemove = {"level0", "words", "words1"}}) {}

void Level::build() {
    AppState& s = app_.state;
    const auto& titles = s.shell.level0topic;
    // A position outside the home screen's list names no book.
    std::string title;
    // levelSelect counts from 1: with 3 titles, 3 picks titles[2], while 0 and 4 leave the title
    // empty. Without the first test, 0 would pass the second and index titles[-1].
    if (s.shell.levelSelect >= 1 && static_cast<size_t>(s.shell.levelSelect) <= titles.size())
        title = titles[s.shell.levelSelect - 1];

    studyBackground(app_, view());
    addTopBar(app_, title, 160, view());
    // The last visit's book goes first, so that two books are never held at
    // once.
    s.study.allShowWords = {};
    if (!title.empty()) s.study.allShowWords = openWordBook(app_, title);

    list_ = studyList(app_, view(),
                      {.top = s.layout.topBgY0 + s.layout.topBgY,
                       .bottom = 480,
                       .rows = s.study.allShowWords.size(),
                       .render = [this](engine::Group& row, size_t index,
                                        double height) { renderRow(row, index, height); },
                       .open = [this](size_t index) { openUnit(index); }});
    // The book's number is part of the key, so each book keeps its own scroll position.
    keepScrollPosition(list_, "levelYYYYY" + std::to_string(s.shell.levelSelect));

    backBtn(
        app_, [this](const engine::TouchEvent&) { goBack(); }, view());
}

void Level::renderRow(engine::Group& row, size_t index, double height) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    if (index >= s.study.allShowWords.size()) return;
    const WordRecord& first = s.study.allShowWords.first(index);

    const bool twoLines = !first.title.empty();
    const std::string label =
        first.title0.empty() ? "Unit " + std::to_string(index + 1) : first.title0;
    auto unit =
        e.newText(row, label, 14, height * (twoLines ? 0.3 : 0.5), Font::systemBold(), 14, 310);
    unit->anchorX = 0;
    unit->alpha = 0.85;
    unit->fill = listInk(s);
    if (twoLines) {
        auto subtitle = e.newText(row, first.title, 14, height * 0.7, Font::systemBold(), 12, 310);
        subtitle->anchorX = 0;
        subtitle->alpha = 0.6;
        subtitle->fill = listInk(s);
    }
    rowSeparator(app_, row, height);
}

void Level::openUnit(size_t index) {
    AppState& s = app_.state;
    if (index >= s.study.allShowWords.size()) return;
    // Row 0 is stored as 1; unitWords and unitFirst subtract the 1 again. Both fields are set
    // before the scene change, so the word list finds them ready.
    s.study.levelSelect1 = static_cast<int>(index) + 1;
    s.study.showWords = s.study.allShowWords.unit(index);
    app_.engine.scenes().gotoScene("words");
}

}  // namespace app
