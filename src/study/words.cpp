/*
 * Shows the words of a unit, or those missed in a quiz, as a scrolling list that can be sorted.
 * Each build takes the words into `showWords`, writes the stored familiarity and bookmark marks
 * into the records, sorts by them and only then creates the rows. A sort choice reorders
 * `showWords` and rebuilds the screen, with `reloadMode` telling the build to keep that list.
 */
#include "study/words.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "lib/btn.h"
#include "lib/topBar.h"
#include "study/studyList.h"
#include "study/wordListParts.h"

namespace app {

using engine::Color;
using engine::Font;
using engine::TouchEvent;

// Orders 2 and 3 read `save` and `memory` from the records, so build() has to fill these first.
// Within equal marks the words go by No: under order 2, bookmarked words 3 and 7 come before
// unmarked word 1. An order such as 0 leaves the list as it is.
void sortWords(WordList& words, int order) {
    auto byNo = [](const WordPtr& a, const WordPtr& b) { return a->No < b->No; };
    switch (order) {
        case 1:
            std::stable_sort(words.begin(), words.end(), byNo);
            break;
        case 2:
            std::stable_sort(words.begin(), words.end(), [&](const WordPtr& a, const WordPtr& b) {
                return a->save != b->save ? a->save > b->save : byNo(a, b);
            });
            break;
        case 3:
            std::stable_sort(words.begin(), words.end(), [&](const WordPtr& a, const WordPtr& b) {
                return a->memory != b->memory ? a->memory < b->memory : byNo(a, b);
            });
            break;
        default:
            break;
    }
}

Words::Words(App& app) : Screen(app, {.back = Back::to("level")}) {}

void Words::leaving() {
    // Lets the next build apply the stored order again.
    app_.state.study.reloadTime = 0;
}

void Words::build() {
    AppState& s = app_.state;
    const bool review = takeWords(s, name());

    studyBackground(app_, view());
    addTitle(review);

    // Both maps are read once for the whole list; every row's markers are
    // drawn from these readings. They only show state here: they take no
    // touch, which belongs to the row.
    memoryMap_ = memoryBtn::readMap(app_);
    saveMap_ = saveBtn::readMap(app_);
    for (const WordPtr& w : s.study.showWords) {
        // A word with no stored level counts as 4, so order 3 puts it after the words with lower
        // levels.
        w->memory = memoryBtn::check(*memoryMap_, w->A).value_or(4);
        w->save = saveBtn::check(*saveMap_, w->A) ? 1 : 0;
    }
    const int order = storedOrder(app_);
    // Orders 0 and 1 leave the list as it was taken.
    if (s.study.reloadTime < 1 && (order == 2 || order == 3)) {
        sortWords(s.study.showWords, order);
        app_.saveRecord("sequence", order);
        ++s.study.reloadTime;
    }
    // Taken after the sort, so that the rows and the quiz numbering follow the order shown.
    words_ = s.study.showWords;

    list_ = wordRows(
        app_, view(), words_.size(),
        [this](engine::Group& row, size_t index, double height) { renderRow(row, index, height); });
    addTitleButtons();
    keepScrollPosition(list_, unitScrollKey(s));
    backBtn(
        app_, [this](const TouchEvent&) { goBack(); }, view());
}

void Words::addTitle(bool review) {
    addTopBar(app_, review ? "錯誤複習" : "", 160, view());
    // The title belongs to the unit: it is read from the unit's first record
    // in book order, whatever order the list is in.
    const WordRecord* first = review ? nullptr : unitFirst(app_.state);
    // In review mode, or when no unit is selected, the bar keeps just the text given to addTopBar.
    if (first)
        unitTitle(app_, view(),
                  first->title0.empty() ? "Unit " + unitText(first->Unit) : first->title0,
                  first->title);
}

void Words::addTitleButtons() {
    titleBarButton(
        app_, view(), "image/btnExam123.png", 300, 1, [this] { openQuiz(app_, words_); },
        "quizButton");
    titleBarButton(
        app_, view(), "image1/sequence.png", 260, 0.8, [this] { openSortPopup(); }, "sortButton");
}

void Words::renderRow(engine::Group& row, size_t index, double height) {
    auto& e = app_.engine;
    if (index >= words_.size()) return;
    const WordRecord& w = *words_[index];
    const double middle = height / 2;

    memoryBtn::showBtn(app_, w.A, row, 305, middle, memoryMap_, kShowsOnly);
    auto heart = saveBtn::showBtn(app_, w.A, row, 270, middle, saveMap_, kShowsOnly);
    // The heart is created for every row and merely made invisible when the word is not
    // bookmarked.
    if (w.save != 1) heart->alpha = 0;
    rowSeparator(app_, row, height);
    auto word = e.newText(row, w.A, 14, middle, Font::systemBold(), 15, 310);
    word->anchorX = 0;
    word->alpha = 0.85;
    word->fill = listInk(app_.state);

    // Comes last, so that the area lies above the markers and the text.
    rowTouchArea(app_, row, height);
}

void Words::openSortPopup() {
    // A popup that was closed may still be held elsewhere, so a live pointer alone does not mean
    // it is open.
    if (auto open = sortPopup_.lock(); open && !open->removed()) return;
    sortPopup_ = sortPopup(app_, view(), {}, [this](int order) { chooseOrder(order); });
}

void Words::chooseOrder(int order) {
    AppState& s = app_.state;
    sortWords(s.study.showWords, order);
    app_.saveRecord("sequence", order);
    // Has to be set before the rebuild; otherwise takeWords would fetch the unit's words anew and
    // drop the list just sorted.
    s.study.reloadMode = true;
    // The rebuild counts as leaving: the list keeps its scroll position.
    rebuild();
}

}  // namespace app
