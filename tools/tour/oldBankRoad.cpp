#include <algorithm>

#include "engine/text.h"
#include "tour.h"

namespace tour {

namespace {

// Taps the top option on show.
void tapTopOption(testing_support::Harness& h) {
    std::shared_ptr<engine::DisplayObject> top;
    for (const auto& o : h.findNamed("optionText"))
        if (o->alpha > 0 && (!top || o->y < top->y)) top = o;
    if (top) h.tap(top->x, top->y);
}

// A student with two bookmarks in 學測's bank: its rows show their hearts.
testing_support::HarnessOptions withBookmarks(testing_support::HarnessOptions options) {
    options.documents["pastExam.json"] = R"({"1_113_2": 1, "1_113_4": 1, "1_111_1": 1})";
    return options;
}

}  // namespace

// The old question bank, reached from the menu 其它功能 by its scene name:
// 學測's year list light and dark, 會考's with its older years, a question
// before and after a wrong answer, and the results of the run.
void oldBankRoad(Tour& tour) {
    testing_support::Harness h(withBookmarks(withTestAccount(tour)));
    logIn(h);
    auto& scenes = h.engine->scenes();
    scenes.gotoScene("more");
    h.advance(10);
    h.tapText("學測字彙題庫");
    tour.shot(h, "pastExam0-light");

    // 112's four questions show a bracket, a dialogue's line feeds, a
    // volume's italics and a starred word in red.
    h.tapText("112 學年度");
    bool wrongShown = false;
    for (int n = 1; n <= h.app->state.quiz.wordsCount; ++n) {
        tour.shot(h, "pastExam-question-" + std::to_string(n));
        tapTopOption(h);
        if (!wrongShown && h.app->state.quiz.wrongNum > 0) {
            tour.shot(h, "pastExam-wrong");
            wrongShown = true;
        }
        h.tapNamed("next");
    }
    h.tapNamed("finish");
    tour.shot(h, "pastExam-gameover");
    h.tapText("確 認");
    h.advance(10);

    auto& state = h.app->state;
    state.theme.mainBgColor = 0.095;
    h.system.setBackgroundGrey(state.theme.mainBgColor);
    scenes.reload("pastExam0");
    tour.shot(h, "pastExam0-dark");
    h.tapText("隨機測驗");
    tour.shot(h, "pastExam-question-dark");

    state.exams.selectType = 4;
    state.theme.mainBgColor = 1;
    h.system.setBackgroundGrey(state.theme.mainBgColor);
    scenes.gotoScene("pastExam0");
    tour.shot(h, "pastExam0-bank4");
}

}  // namespace tour
