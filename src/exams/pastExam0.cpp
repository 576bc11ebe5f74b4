/*
 * Decodes the old bank, lists the year sets of the chosen bank and starts a run from them. build()
 * leaves the questions and their grouping in OldBankState, where the rows read them back and the
 * quiz finds them together with the selected set. A tap on a row, on its heart area or on the
 * random-test button ends in startRun(), which records the choice before it changes the scene.
 */
#include "exams/pastExam0.h"

#include <cmath>

#include "core/jsonTable.h"
#include "engine/widgets/button.h"
#include "exams/examList.h"
#include "exams/examSets.h"
#include "exams/oldBankState.h"
#include "lib/btn.h"
#include "lib/pastExamBookmarks.h"
#include "lib/topBar.h"

namespace app::exams {

using engine::Color;
using engine::TouchEvent;

PastExam0::PastExam0(App& app)
    : Screen(app, {.back = Back::to("level0"),
                   .alsoRemove = {"words", "words1", "level0", "pastExam"}}) {}

void PastExam0::build() {
    OldBankState& ob = oldBankState(app_);
    bank_ = app_.state.exams.selectType;
    ob.testData10 = oldBank::decode(examSets(app_).text("oldBank"));
    // Grouping also sets each question's No. The questions are shared pointers, so those in
    // testData10 get it too, and the quiz needs it for their bookmark keys.
    ob.testData1 = oldBank::group(ob.testData10);

    const auto& sets = ob.testData1.bankSets(bank_);
    const nlohmann::json bookmarks = loadJsonMap(app_, pastExamBookmarks::kFile);
    // counts_ runs parallel to the year sets and must be complete before the list is made, because
    // renderRow() indexes it while drawing.
    counts_.clear();
    for (const oldBank::YearSet& set : sets)
        counts_.push_back(oldBank::bookmarkCount(bookmarks, bank_, set));

    examBackground(app_, view());
    addTitleBar(bank_);
    list_ = examList(app_, view(),
                     {.top = app_.state.layout.topBgY0 + app_.state.layout.topBgY,
                      .rows = sets.size(),
                      .rowHeight = 60,
                      .render = [this](engine::Group& row, size_t index,
                                       double height) { renderRow(row, index, height); },
                      .open =
                          [this](size_t index) {
                              // Rows count from 0 and year sets from 1, as set 0 means the random
                              // test: the first row starts set 1. A tap already taken by a heart
                              // is ignored.
                              if (!heartUsed_) startRun(index + 1, false);
                          }});
    // The key contains the bank number, so each bank's list has a scroll position of its own.
    keepScrollPosition(list_, "pastExam0" + std::to_string(bank_));
    ob.saveMode = false;
}

void PastExam0::addTitleBar(int bank) {
    const LayoutState& l = app_.state.layout;
    addTopBar(app_, oldBank::bankTitle(bank), 160, view());
    backBtn(
        app_, [this](const TouchEvent&) { goBack(); }, view());
    engine::Button::make(app_.engine, view(),
                         {.x = 280,
                          .y = l.topBgY0 + l.topBgY / 2,
                          .width = 80,
                          .height = l.topBgY,
                          .shape = engine::ButtonOptions::Shape::Rect,
                          .fillDefault = Color{1, 1, 1, 0},
                          .fillOver = Color{1, 1, 1, 0.2},
                          .label = "隨機測驗",
                          .font = engine::Font::system(),
                          .fontSize = 12 * l.ipadScale,
                          .labelDefault = Color::grey(1),
                          .labelOver = Color::grey(1),
                          .onRelease = [this](const TouchEvent&) { startRun(0, false); }})
        ->name = "randomTest";
}

void PastExam0::renderRow(engine::Group& row, size_t index, double height) {
    const auto& sets = oldBankState(app_).testData1.bankSets(bank_);
    if (index >= sets.size()) return;
    const AppState& s = app_.state;
    auto label = app_.engine.newText(row, oldBank::rowLabel(bank_, index + 1, sets[index].year), 20,
                                     height / 2, engine::Font::system(), 16 * s.layout.ipadScale);
    label->anchorX = 0;
    // Nearly the opposite grey of the background: 0 gives 0.9 and 1 gives 0.1.
    label->fill = Color::grey(std::abs(1 - s.theme.mainBgColor - 0.1));
    label->name = "yearLabel";
    // A set without bookmarks gets no heart area, so its row offers no bookmarked run that would
    // be empty.
    if (counts_[index] != 0) addHeartArea(row, index, height);
}

void PastExam0::addHeartArea(engine::Group& row, size_t index, double height) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double y = height / 2;
    auto count = e.newText(row, "x" + std::to_string(counts_[index]), 312, y,
                           engine::Font::system(), 14 * s.layout.ipadScale);
    count->anchorX = 1;
    count->fill = Color::grey(std::abs(1 - s.theme.mainBgColor - 0.1));
    count->name = "bookmarkCount";
    // The count is right-aligned at 312, so its width decides where the heart goes: a width of 18
    // puts the heart's centre at 282 and leaves a gap of 2 between them.
    const double heartX = 312 - count->width() - 12;
    e.newImage(row, "images/heart.png", heartX, y, 20, 17 * s.layout.a);
    e.newImage(row, "images/heart1.png", heartX, y, 20, 17 * s.layout.a)->tint = s.theme.color(0.6);

    engine::ButtonOptions area = touchArea(290, y, 60, height);
    area.onRelease = [this, index](const TouchEvent&) {
        // The flag keeps the row beneath from also opening on this touch, which would start the
        // whole set and overwrite saveMode. The timer clears it soon after, so that rows can be
        // tapped again.
        heartUsed_ = true;
        app_.engine.after(lifetime(), 30, [this] { heartUsed_ = false; });
        startRun(index + 1, true);
    };
    // A dragging touch goes to the list, as from the row (which the list is
    // still making when the first hearts are drawn).
    area.onEvent = [this](const TouchEvent& t) { return list_ && list_->takesOver(t); };
    engine::Button::make(app_.engine, row, std::move(area))->name = "bookmarkRun";
}

// Both fields are set before the scene change because the quiz reads them when it builds its run.
// The third row's heart, for example, gives selectYear 3 and saveMode true.
void PastExam0::startRun(size_t yearSet, bool bookmarkedOnly) {
    OldBankState& ob = oldBankState(app_);
    ob.selectYear = yearSet;
    ob.saveMode = bookmarkedOnly;
    app_.engine.scenes().gotoScene("pastExam");
}

}  // namespace app::exams
