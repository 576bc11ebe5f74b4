/*
 * Drives the quiz screens by widget name and visible text, taking a shot at each stop. One harness
 * carries a single login through the runs in turn, so each step starts on the screen the previous
 * one left, and the steps can't be reordered freely. The helpers read the words on show from the
 * shared study state to pick answers. The two-line option shots come last, on a harness of their
 * own.
 */
#include <memory>

#include "engine/widgets/button.h"
#include "tour.h"

namespace tour {

namespace {

// Taps the option that is not the right one: the one without the asked
// word's meaning.
void answerWrongly(testing_support::Harness& h) {
    // An option counts as right only if one word has both the question as its A and the option as
    // its C. The question must therefore show A, as in mode 1; if it showed a meaning, no option
    // would count as right and the first non-empty one would be tapped.
    const auto& words = h.app->state.study.showWords;
    auto question = std::dynamic_pointer_cast<engine::Text>(h.findNamed("question").at(0));
    auto texts = h.findNamed("optionText");
    for (size_t k = 0; k < texts.size(); ++k) {
        const std::string text = std::dynamic_pointer_cast<engine::Text>(texts[k])->text();
        bool right = false;
        for (const auto& w : words) right = right || (w->A == question->text() && w->C == text);
        if (!right && !text.empty()) {
            // Texts are indexed from 0 but the buttons are named from 1, so texts[2] belongs to
            // "option3".
            h.tapNamed("option" + std::to_string(k + 1));
            return;
        }
    }
}

void start(testing_support::Harness& h, int mode) {
    h.tapNamed("mode" + std::to_string(mode));
    h.tapNamed("startButton");
    h.advance(400);
}

void backToMenu(testing_support::Harness& h) {
    h.tapNamed("quizBack");
    h.advance(400);
}

void endRun(testing_support::Harness& h) {
    h.tapNamed("endButton");
    h.advance(300);
    h.tapText("YES");
    h.advance(300);
}

// Meanings long enough to wrap to two lines in every option, answered.
void twoLineOptions(Tour& tour) {
    testing_support::Harness h(withTestAccount(tour));
    logIn(h);
    h.tapText("國中基礎單字 第一冊");
    h.tapText("第一課");
    // Lengthened before the run starts, and in the words themselves, so answerWrongly still
    // compares the options with the same longer meanings.
    for (const auto& w : h.app->state.study.showWords)
        w->C += "；在學校裡每天都會用到的一個字";
    h.tapNamed("quizButton");
    start(h, 1);
    tour.shot(h, "gameplay-two-lines");
    answerWrongly(h);
    tour.shot(h, "gameplay-two-lines-answered");
}

}  // namespace

// From a unit's word list into the quizzes: the menu with its filters, the
// four-choice quiz both ways, the spelling quiz, the familiarity run, the
// results with the ring in light and dark, the tally and the mistake review.
void quizRoad(Tour& tour) {
    auto options = withTestAccount(tour);
    options.documents["memory.json"] = R"({"school": 1, "teacher": 2, "classroom": 3})";
    options.documents["saveWords.json"] = R"({"teacher": 1, "homework": 1})";
    testing_support::Harness h(options);
    logIn(h);
    h.tapText("國中基礎單字 第一冊");
    h.tapText("第一課");
    h.tapNamed("quizButton");
    tour.shot(h, "quiz0");
    h.tapNamed("bookmarkFilter");
    h.tapNamed("familiarityClass");
    h.tapNamed("familiarityClass");
    h.tapNamed("familiarityClass");
    h.tapNamed("familiarityClass");
    h.tapNamed("familiarityFilter");
    tour.shot(h, "quiz0-filters");
    h.tapNamed("bookmarkFilter");
    h.tapNamed("familiarityFilter");

    start(h, 1);
    tour.shot(h, "gameplay-english");
    answerWrongly(h);
    tour.shot(h, "gameplay-wrong");
    backToMenu(h);
    start(h, 2);
    tour.shot(h, "gameplay-chinese");
    backToMenu(h);

    start(h, 3);
    tour.shot(h, "gameplay1");
    h.lastTextInput()->type("x");
    h.lastTextInput()->submit();
    tour.shot(h, "gameplay1-wrong");
    h.tapNamed("nextWord");
    // The first word went to the wrong "x", so index 1 answers the second question, provided the
    // run asks in list order.
    h.lastTextInput()->type(h.app->state.study.showWords.at(1)->A);
    h.lastTextInput()->submit();
    tour.shot(h, "gameplay1-right");
    h.advance(1400);
    endRun(h);
    tour.shot(h, "gameover-light");

    h.tapNamed("reviewButton");
    tour.shot(h, "words-quizReview");
    h.tapNamed("backBtn");
    h.advance(10);

    auto& state = h.app->state;
    state.theme.mainBgColor = 0.095;
    h.system.setBackgroundGrey(state.theme.mainBgColor);
    // Removed first so that the results are built again with the grey set above.
    h.engine->scenes().removeScene("gameover");
    h.engine->scenes().gotoScene("gameover");
    tour.shot(h, "gameover-dark");
    state.theme.mainBgColor = 1;
    h.system.setBackgroundGrey(1);

    h.tapText("確 認");
    h.tapNamed("quizButton");
    start(h, 4);
    tour.shot(h, "gameplayMemory");
    h.tapNamed("reveal");
    tour.shot(h, "gameplayMemory-revealed");
    // Two words get different ratings, 1 and 3, each after its own reveal, before the tally is
    // shot.
    h.tapNamed("rate1");
    h.tapNamed("reveal");
    h.tapNamed("rate3");
    endRun(h);
    tour.shot(h, "gameover-tally");

    state.study.showWords = {state.study.showWords.at(0)};
    h.engine->scenes().gotoScene("gameplay1000");
    h.tapNamed("bulb");
    tour.shot(h, "gameplay1000");
    // Set by hand before the scene opens, since no run leads here; 7 right and 3 wrong add up to
    // the 10 words.
    state.quiz.wordsCount = 10;
    state.quiz.rightNum = 7;
    state.quiz.wrongNum = 3;
    h.engine->scenes().gotoScene("gameover11");
    tour.shot(h, "gameover11");

    twoLineOptions(tour);
}

}  // namespace tour
