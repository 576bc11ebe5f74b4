/*
 * Fills the results page from the counts and the missed words left in app_.state.quiz by the run.
 * build() first stores the name of the scene being left, because that name decides whether the
 * missed words are dropped, whether the review button shows, whether the familiarity tally is
 * drawn and where the confirm button leads. The quiz mode decides separately whether the accuracy
 * block is drawn. Both buttons hand over through app_.state.study, setting its words or review
 * mode before the scene changes.
 */
#include "quiz/gameover.h"

#include <cmath>

#include "lib/btn.h"
#include "lib/progressRing.h"
#include "lib/topBar.h"
#include "quiz/quizFrame.h"
#include "quiz/quizLayout.h"
#include "quiz/quizResults.h"

namespace app {

using engine::Color;
using engine::Font;

namespace {

const Color kRightColor{85 / 255.0, 182 / 255.0, 224 / 255.0, 1};
const Color kWrongColor{236 / 255.0, 116 / 255.0, 126 / 255.0, 1};
const double kCheerSize = 18;

}  // namespace

Gameover::Gameover(App& app)
    : Screen(app, {.back = Back::keep(), .alsoRemove = {"gameplay", "gameplay1"}}) {}

// A grey opposite to the background: a white one, 1, gives |1 - 1 - 0.05| = 0.05, nearly black,
// and a black one, 0, gives 0.95. Without the absolute value white would give -0.05.
Color Gameover::ink() const {
    return Color::grey(std::abs(1 - app_.state.theme.mainBgColor - 0.05));
}

void Gameover::build() {
    const LayoutState& l = app_.state.layout;
    QuizState& q = app_.state.quiz;
    // The scene being left is the previous one while this one builds.
    previous_ = app_.engine.scenes().previousName();
    const double top = l.topBgY0 + l.topBgY;

    // The cheer line is worked out before it is drawn because its height takes part in placing the
    // buttons. It is measured in the font and size that addAccuracy() draws it with, so kCheerSize
    // has to stay common to both.
    const std::string cheer = quiz::cheerLine(quiz::accuracy(q.rightNum, q.wrongNum));
    const quiz::ResultsPlaces places = quiz::resultsPlaces(
        l, quiz::textHeight(app_, cheer, Font::systemBold(), kCheerSize));

    addTopBar(app_, "結算", 160, view());
    if (quiz::showsAccuracy(q.quizMode)) addAccuracy(top, places.unit);

    auto review = btn1(
        app_, "錯誤複習", 160, places.reviewY, 280, 44,
        [this](const engine::TouchEvent&) {
            StudyState& study = app_.state.study;
            // Without a list of missed words the word list opens on an empty one. The list is read
            // at the tap, after build() has decided whether to drop it.
            study.showWords = app_.state.quiz.wrongWordsArray.value_or(WordList{});
            study.reviewMode = true;
            app_.engine.scenes().gotoScene(study.wordList);
        },
        view());
    review->name = "reviewButton";
    btn1(
        app_, "確 認", 160, places.confirmY, 280, 44,
        [this](const engine::TouchEvent&) {
            app_.state.study.reviewMode = false;
            app_.engine.scenes().gotoScene(
                quiz::confirmTarget(previous_, app_.state.study.wordList));
        },
        view())
        ->name = "confirmButton";

    // The reset comes before showsReview(), which looks at the same list, so a dropped list counts
    // as no list there.
    if (quiz::clearsWrongWords(previous_)) q.wrongWordsArray.reset();
    const bool showsReview = quiz::showsReview(q.wrongWordsArray, previous_);
    review->isVisible = showsReview;
    review->setEnabled(showsReview);
    if (quiz::showsTally(previous_)) addTally(top);
}

void Gameover::addAccuracy(double top, double unit) {
    auto& e = app_.engine;
    const LayoutState& l = app_.state.layout;
    const ThemeState& t = app_.state.theme;
    const QuizState& q = app_.state.quiz;
    const int p = quiz::accuracy(q.rightNum, q.wrongNum);

    auto mode =
        e.newText(view(), quiz::modeLine(q.quizMode), 160, top + 28 * unit, Font::systemBold(), 18);
    mode->fill = ink();
    mode->alpha = 0.6;
    mode->name = "modeLine";

    const double countsY = top + 65 * unit;
    auto mark = [&](const char* picture, Color colour, double x, int count, const char* name) {
        auto image = e.newImage(view(), picture, x, countsY, 24, 24 * l.a);
        colour.a = 0.9;
        image->tint = colour;
        auto number =
            e.newText(view(), std::to_string(count), x + 18, countsY, Font::systemBold(), 20);
        number->anchorX = 0;
        number->fill = ink();
        number->name = name;
    };
    mark("images/circled2.png", kRightColor, 100, q.rightNum, "rightCount");
    mark("images/wrong2.png", kWrongColor, 190, q.wrongNum, "wrongCount");

    const double ringY = top + 165 * unit;
    // Built at radius 270 and shrunk to 0.2 below, which makes a radius of 54; the height is also
    // multiplied by l.a, like the pictures' heights. An accuracy of 80 gives position 0.8, the .0
    // in 100.0 keeping the fraction.
    auto ring = progressRing::newRing(e, {.label = "",
                                          .syncLabelToProgress = true,
                                          .radius = 270,
                                          .ringDepth = 0.95,
                                          .position = p / 100.0,
                                          .ringColor = kRightColor,
                                          .bgColor = Color::grey(t.darkMode() ? 0.3 : 0.89),
                                          .foregroundColor = Color::grey(t.mainBgColor),
                                          .strokeColor = Color{0.3, 0.23, 0.8, 0},
                                          .strokeWidth = 0});
    view().insert(ring);
    ring->x = 160;
    ring->y = ringY;
    ring->xScale = 0.2;
    ring->yScale = 0.2 * l.a;
    ring->name = "accuracyRing";

    auto title = e.newText(view(), "正確率", 160, ringY - 13 * l.a, Font::system(), 14);
    title->fill = ink();
    auto percent =
        e.newText(view(), quiz::percentText(p), 160, ringY + 12 * l.a, Font::systemBold(), 20);
    percent->fill = ink();
    percent->name = "accuracy";
    auto cheer =
        e.newText(view(), quiz::cheerLine(p), 160, ringY + 85 * unit, Font::systemBold(), kCheerSize);
    cheer->fill = ink();
    cheer->name = "cheer";
}

void Gameover::addTally(double top) {
    auto& e = app_.engine;
    const LayoutState& l = app_.state.layout;
    const ThemeState& t = app_.state.theme;
    auto heading = e.newText(view(), "熟悉度", 160, top + 40 * l.a, Font::systemBold(), 18);
    heading->fill = ink();
    for (int level = 1; level <= 3; ++level) {
        // Levels 1, 2 and 3 get their centres at 65, 160 and 255, so squares 80 wide stand 15
        // apart. The colour tables are indexed by the level itself, the counts from 0, so level 1
        // reads memoryCountArray[0].
        const double x = 160 + (level - 2) * 95, y = top + 110 * l.a, w = 80, h = 70 * l.a;
        e.newRoundedRect(view(), x, y, w, h, 8)->fill = t.memoryRgb[level];
        e.newImage(view(), "images/topbar123.png", x, y, w, h)->tint = t.memoryRgb1[level];
        const std::string count = std::to_string(app_.state.quiz.memoryCountArray[level - 1]);
        e.newText(view(), count, x + 1, y + 1, Font::systemBold(), 24)->fill =
            Color::grey(0.3, 0.6);
        auto label = e.newText(view(), count, x, y, Font::systemBold(), 24);
        label->fill = Color::grey(1);
        label->name = "tally" + std::to_string(level);
    }
}

}  // namespace app
