/*
 * Shows the result of a run measured against its full word count, then updates the stored counters
 * of wrong words. build() reads the quiz state for the two lines and sets up the review and
 * confirm buttons. It ends with countWrongWords(), which loads the counters, changes them and
 * saves them, so entering the scene writes to storage without any button being pressed.
 */
#include "quiz/gameover11.h"

#include <cmath>

#include "core/jsonTable.h"
#include "lib/btn.h"
#include "lib/topBar.h"
#include "quiz/quizResults.h"

namespace app {

using engine::Color;
using engine::Font;

Gameover11::Gameover11(App& app)
    : Screen(app, {.back = Back::keep(), .alsoRemove = {"gameplay", "gameplay1"}}) {}

void Gameover11::build() {
    auto& e = app_.engine;
    const LayoutState& l = app_.state.layout;
    const QuizState& q = app_.state.quiz;
    // A local copy, which the confirm button captures by value because it is pressed after build()
    // has returned.
    const std::string previous = e.scenes().previousName();
    const double top = l.topBgY0 + l.topBgY;
    const Color ink = Color::grey(std::abs(1 - app_.state.theme.mainBgColor - 0.05));

    addTopBar(app_, "結算", 160, view());
    auto panel = e.newRoundedRect(view(), 160, top + 80 * l.a, 260, 110 * l.a, 10);
    panel->fill = app_.state.theme.color(0.15);
    auto right = e.newText(
        view(), "答對數 :  " + std::to_string(q.rightNum) + "/" + std::to_string(q.wordsCount), 160,
        top + 55 * l.a, Font::systemBold(), 18);
    right->fill = ink;
    right->name = "rightLine";
    auto share = e.newText(
        view(),
        "正確率 :  " + quiz::percentText(quiz::runShare(q.rightNum, q.wrongNum, q.wordsCount)), 160,
        top + 105 * l.a, Font::systemBold(), 18);
    share->fill = ink;
    share->name = "shareLine";

    const double bottom = 480 - l.bottomHeight;
    auto review = btn1(
        app_, "錯誤複習", 160, bottom - 95 * l.a, 280, 44,
        [this](const engine::TouchEvent&) {
            // Only the flag changes here; the list of shown words stays as the run left it.
            app_.state.study.reviewMode = true;
            app_.engine.scenes().gotoScene(app_.state.study.wordList, engine::SceneEffect::Fade,
                                           350);
        },
        view());
    review->name = "reviewButton";
    const bool showsReview = quiz::showsReview(q.wrongWordsArray, previous);
    review->isVisible = showsReview;
    review->setEnabled(showsReview);
    btn1(
        app_, "確認", 160, bottom - 40 * l.a, 280, 44,
        [this, previous](const engine::TouchEvent&) {
            // After "gameplay11" the way leads to "pastExam0", otherwise to the current word list
            // scene.
            const std::string target =
                previous == "gameplay11" ? "pastExam0" : app_.state.study.wordList;
            app_.engine.scenes().gotoScene(target, engine::SceneEffect::Fade, 350);
        },
        view())
        ->name = "confirmButton";

    countWrongWords();
}

// The file depends on the selected level. The update gets the shown words along with the missed
// ones, an empty list standing in when none were recorded.
void Gameover11::countWrongWords() {
    const std::string file = quiz::wrongCountersFile(app_.state.shell.levelSelect);
    nlohmann::json counters = loadJsonMap(app_, file);
    quiz::updateWrongCounters(counters, app_.state.study.showWords,
                              app_.state.quiz.wrongWordsArray.value_or(WordList{}));
    saveJsonMap(app_, file, counters);
}

}  // namespace app
