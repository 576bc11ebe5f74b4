/*
 * Shows the current words as table rows and lets a stored or newly chosen order rearrange them.
 * apply sorts the shared list, stores the order and rebuilds the screen; the next build then draws
 * the list as it stands. reloadTime in the shared state counts these rounds within a visit, which
 * keeps a stored order from being applied at each build.
 */
#include "study/wordsCopy3.h"

#include <algorithm>

#include "lib/btn.h"
#include "lib/saveBtn.h"
#include "lib/topBar.h"
#include "study/studyList.h"
#include "study/wordListParts.h"

namespace app {

using engine::Color;
using engine::Font;
using engine::TouchEvent;

void sortByKey(WordList& words, int order) {
    auto by = [&](auto key) {
        std::stable_sort(words.begin(), words.end(),
                         [&](const WordPtr& a, const WordPtr& b) { return key(*a) < key(*b); });
    };
    if (order == 1) by([](const WordRecord& w) { return w.No; });
    // Negated so that 1 comes before 0 in an ascending sort: saves of 0, 1, 0 give the keys 0, -1,
    // 0, and the second word moves to the front.
    if (order == 2) by([](const WordRecord& w) { return -w.save; });
    if (order == 3) by([](const WordRecord& w) { return w.memory; });
}

WordsCopy3::WordsCopy3(App& app) : Screen(app, {.back = Back::to("level")}) {}

void WordsCopy3::leaving() {
    // The screen's own rebuild is part of the same visit.
    if (!rebuilding_) app_.state.study.reloadTime = 0;
}

void WordsCopy3::build() {
    AppState& s = app_.state;
    const bool review = takeWords(s, name());
    const int order = storedOrder(app_);
    // With order 3 stored and reloadTime 0, the first build draws nothing: apply raises the count
    // to 1 and rebuilds, and the second build goes on past this test.
    if (s.study.reloadTime < 1 && (order == 2 || order == 3)) {
        apply(order);
        return;
    }

    studyBackground(app_, view());
    addTitle(review);
    // Has to be read before the rows are made, because renderRow dereferences it.
    memoryMap_ = memoryBtn::readMap(app_);
    words_ = s.study.showWords;
    list_ = wordRows(
        app_, view(), words_.size(),
        [this](engine::Group& row, size_t index, double height) { renderRow(row, index, height); });
    titleBarButton(
        app_, view(), "image/btnExam123.png", 300, 1, [this] { openQuiz(app_, words_); },
        "quizButton");
    titleBarButton(
        app_, view(), "image1/sequence.png", 260, 0.8, [this] { openSortPopup(); }, "sortButton");
    keepScrollPosition(list_, unitScrollKey(s));
    backBtn(
        app_, [this](const TouchEvent&) { goBack(); }, view());
}

void WordsCopy3::addTitle(bool review) {
    addTopBar(app_, review ? "錯誤複習" : "", 160, view());
    const WordRecord* first = review ? nullptr : unitFirst(app_.state);
    if (first) unitTitle(app_, view(), "Unit " + unitText(first->Unit), first->title);
}

void WordsCopy3::renderRow(engine::Group& row, size_t index, double height) {
    auto& e = app_.engine;
    if (index >= words_.size()) return;
    WordRecord& w = *words_[index];
    const double middle = height / 2;
    // A word missing from the map counts as 4. The value is written into the shared record, where
    // a later sort by order 3 reads it.
    w.memory = memoryBtn::check(*memoryMap_, w.A).value_or(4);
    memoryBtn::showBtn(app_, w.A, row, 305, middle, memoryMap_, kShowsOnly);
    // A row keeps its heart only when the marker tells the word's bookmark
    // state beside the heart; the bookmark marker gives the heart alone, so
    // no row keeps one and no word counts as bookmarked here.
    saveBtn::showBtn(app_, w.A, row, 270, middle)->removeSelf();
    w.save = 0;

    auto line = e.newLine(row, {3, height}, {317, height});
    line->stroke = Color::grey(0.5, 0.5);
    line->strokeWidth = 1;
    auto word = e.newText(row, w.A, 14, middle, Font::systemBold(), 14, 310);
    word->anchorX = 0;
    word->alpha = 0.85;
    word->fill = listInk(app_.state);

    rowTouchArea(app_, row, height);
}

void WordsCopy3::apply(int order) {
    AppState& s = app_.state;
    sortByKey(s.study.showWords, order);
    app_.saveRecord("sequence", order);
    s.study.reloadMode = true;
    ++s.study.reloadTime;
    // Must be set before rebuild: leaving reads it and would otherwise put reloadTime back to 0,
    // so that build with a stored order 2 or 3 would call apply again.
    rebuilding_ = true;
    rebuild();
}

void WordsCopy3::openSortPopup() {
    // One popup at a time: a further tap does nothing while the last one is still on the screen.
    if (auto open = sortPopup_.lock(); open && !open->removed()) return;
    sortPopup_ = sortPopup(app_, view(), {.band = false, .titleSize = 18, .labelSize = 17},
                           [this](int order) { apply(order); });
}

}  // namespace app
