/*
 * Shows the stored attempts under one history key as a table and erases them on request. build()
 * loads them into attempts_, and the table then calls renderRow with an index into that vector, so
 * the vector has to be filled before addList() takes its size. Clearing goes through a YES/NO
 * alert, then drops the table, the vector and the stored entry.
 */
#include "exams/pastExamStatistics.h"

#include <cmath>

#include "core/jsonTable.h"
#include "engine/widgets/button.h"
#include "exams/examList.h"
#include "exams/examState.h"
#include "lib/btn.h"
#include "lib/topBar.h"

namespace app {

using engine::Color;
using engine::Font;
using engine::TouchEvent;

namespace {

// Loading and erasing both go through this key, so clear() removes what build() showed as long as
// select0 and select1 do not change in between.
std::string currentKey(App& app) {
    const exams::ExamState& es = exams::examState(app);
    return exams::historyKey(es.select0, es.select1);
}

}  // namespace

PastExamStatistics::PastExamStatistics(App& app)
    : Screen(app, {.back = Back::to("pastExamPage2")}) {}

void PastExamStatistics::build() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    attempts_ = exams::attemptsOf(loadJsonMap(app_, exams::kHistoryFile), currentKey(app_));

    exams::examBackground(app_, view());
    // Added before the bar and its buttons, so that they lie above the list.
    addList();
    addTopBar(app_, "成績統計", 160, view());
    backBtn(
        app_, [this](const TouchEvent&) { goBack(); }, view());

    // Alpha 0: only the label shows until the button is pressed.
    const Color face{1, 1, 1, 0};
    engine::Button::make(
        e, view(),
        {.x = 284,
         .y = s.layout.topBgY0 + s.layout.topBgY / 2,
         .width = 72,
         .height = s.layout.topBgY,
         .shape = engine::ButtonOptions::Shape::Rect,
         .fillDefault = face,
         .fillOver = {s.theme.rgb1 * 0.8, s.theme.rgb2 * 0.8, s.theme.rgb3 * 0.8, 1},
         .label = "清除紀錄",
         .font = Font::system(),
         .fontSize = 13,
         .labelDefault = Color::grey(1),
         .labelOver = Color::grey(1),
         .onRelease = [this](const TouchEvent&) { askToClear(); }})
        ->name = "clearRecords";
}

void PastExamStatistics::addList() {
    const AppState& s = app_.state;
    // The table gets the row count as it is now; later changes to attempts_ do not reach it, which
    // is why clear() removes the table.
    list_ = exams::examList(app_, view(),
                            {.top = s.layout.topBgY0 + s.layout.topBgY,
                             .rows = attempts_.size(),
                             .rowHeight = 54,
                             .pressed = s.theme.color(0.1),
                             .render = [this](engine::Group& row, size_t index, double height) {
                                 renderRow(row, index, height);
                             }});
}

void PastExamStatistics::renderRow(engine::Group& row, size_t index, double height) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    // An index past the end leaves the row empty instead of reading outside the vector, which
    // clear() empties.
    if (index >= attempts_.size()) return;
    const exams::Attempt& attempt = attempts_[index];
    // Keeps contrast with the page: a background of 1 gives 0.14, nearly black, and one of 0 gives
    // 0.86, nearly white.
    const Color ink = Color::grey(std::abs(0.86 - s.theme.mainBgColor));
    auto text = [&](const std::string& content, double x, double y, double size) {
        auto t = e.newText(row, content, x, y, Font::system(), size);
        t->anchorX = 0;
        t->fill = ink;
        return t;
    };

    text(exams::paperTitle(attempt.n), 15, height * 0.36, 16);
    text(attempt.t, 15, height * 0.75, 9.6)->alpha = 0.7;

    const double mid = height / 2, icon = 16;
    auto mark = [&](const char* picture, int count, double x) {
        e.newImage(row, picture, x, mid, icon, icon * s.layout.a)->tint = Color::grey(0.5);
        // The count starts 4 units after the icon's right edge: for x = 150 at 150 + 8 + 4 = 162.
        text(std::to_string(count), x + icon / 2 + 4, mid, 14);
    };
    mark("images/circled2.png", attempt.r, 150);
    mark("images/wrong2.png", attempt.w, 205);

    auto percent = e.newText(row, std::to_string(exams::accuracy(attempt.r, attempt.w)) + "%", 308,
                             mid, Font::system(), 16);
    // x is the right edge here, so "5%" and "100%" end in the same column.
    percent->anchorX = 1;
    percent->fill = ink;
}

void PastExamStatistics::askToClear() {
    // The answer may come after the screen has gone: it then clears nothing.
    app_.platform.alerts->show({"提示", "是否要清除紀錄 ?", {"YES", "NO"}},
                               engine::guarded(lifetime(), [this](int chosen) {
                                   // Choices are numbered in the order of the labels, so 0 is YES;
                                   // any other value leaves the history as it is.
                                   if (chosen == 0) clear();
                               }));
}

void PastExamStatistics::clear() {
    // The table goes before the vector that its render callback reads.
    if (list_) list_->removeSelf();
    list_.reset();
    attempts_.clear();
    // The history is read afresh: only this kind and section's attempts go.
    nlohmann::json history = loadJsonMap(app_, exams::kHistoryFile);
    // erase returns the number of entries removed; with 0 nothing has changed and the file is not
    // written.
    if (history.erase(currentKey(app_)) != 0) saveJsonMap(app_, exams::kHistoryFile, history);
}

}  // namespace app
