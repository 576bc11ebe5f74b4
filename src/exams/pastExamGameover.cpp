/*
 * Shows the result of a finished run and offers what to do next. The build reads the totals and
 * the wrongly answered questions that the quiz left in the shared state, lays the page out from
 * the title bar down in one vertical unit, and then files the attempt. The buttons hand control
 * on: a review and a repeat both go to the quiz scene, which plays whatever quizArray holds at
 * that moment, so the review swaps that list first.
 */
#include "exams/pastExamGameover.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "exams/attemptHistory.h"
#include "lib/topBar.h"

namespace app::exams {

using engine::Color;
using engine::Font;

namespace {

const Color kRightBlue = Color::rgb255(85, 182, 224);
const Color kWrongRose = Color::rgb255(236, 116, 126);

double textGrey(const AppState& s) {
    return s.theme.darkMode() ? 0.7 : 0.55;
}

// The paper list stores either this label or a paper's year in select2, so the text compared here
// must stay the same as the one stored there. A select2 of 110 with a select1 of X gives "110年 X".
std::string subtitle(const ExamState& exam) {
    const std::string paper = fieldText(exam.select2);
    if (paper == "隨機試題") return exam.select1 + " 隨機試題";
    return paper + "年 " + exam.select1;
}

// Down from the title bar, in the screen's vertical unit: the first button's
// centre; each button's height and the gap between two.
const double kFirstButton = 265, kButtonHeight = 40, kButtonGap = 16;

}  // namespace

PastExamGameover::PastExamGameover(App& app)
    : Screen(app, {.back = Back::to("pastExamPage2")}), exam_(examState(app)) {}

double PastExamGameover::verticalUnit(const LayoutState& layout, size_t buttons) {
    const double top = layout.topBgY0 + layout.topBgY;
    // Three buttons need 265 + 2 x 56 + 20 + 8 = 405 units, two need 349. With the title bar
    // ending at 60 and a bottom inset of 15, 405 are left, so three buttons hold the unit to 1
    // even where the aspect factor is larger.
    const double column = kFirstButton + (buttons - 1.0) * (kButtonHeight + kButtonGap) +
                          kButtonHeight / 2 + kButtonGap / 2;
    return std::min(layout.a, (480 - layout.bottomHeight - top) / column);
}

void PastExamGameover::build() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double top = s.layout.topBgY0 + s.layout.topBgY;
    const int right = s.quiz.rightNum, wrong = s.quiz.wrongNum;
    // The count must match what addButtons makes: the review button is there only when
    // wrongQuizArray has entries.
    const double unit = verticalUnit(s.layout, exam_.wrongQuizArray.empty() ? 2 : 3);

    addTopBar(app_, "測試結果", 160, view());
    auto heading = e.newText(view(), subtitle(exam_), 160, top + 40 * unit, Font::system(), 17);
    heading->align = engine::Text::Align::Center;
    heading->fill = Color::grey(textGrey(s));
    addCounts(top + 95 * unit);
    const int percent = accuracy(right, wrong);
    addAccuracy(top + 155 * unit, percent);
    auto praise = e.newText(view(), percent == 100 ? "太棒了！" : "繼續加油！", 160,
                            top + 200 * unit, Font::system(), 18);
    praise->align = engine::Text::Align::Center;
    praise->fill = Color::grey(textGrey(s) - 0.1);
    addButtons(top + kFirstButton * unit, unit);

    // A review run leaves the three selections as they were, so it is filed under the same paper
    // as the run it came from.
    recordAttempt(app_, exam_.select0, exam_.select1, exam_.select2, right, wrong);
}

// The circle and the number of right answers, then the cross and the
// number of wrong ones, side by side.
void PastExamGameover::addCounts(double y) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    // The icons' height takes the full aspect factor and not the vertical unit, which may be
    // smaller, so they keep their proportions when the column is squeezed.
    const double a = s.layout.a;
    struct Count {
        const char* icon;
        Color tint;
        int number;
        double x;
    };
    for (const Count& c : {Count{"images/circled2.png", kRightBlue, s.quiz.rightNum, 105},
                           Count{"images/wrong2.png", kWrongRose, s.quiz.wrongNum, 195}}) {
        e.newImage(view(), c.icon, c.x, y, 30, 30 * a)->tint = c.tint;
        auto number = e.newText(view(), std::to_string(c.number), c.x + 22, y, Font::system(), 24);
        number->anchorX = 0;
        number->fill = Color::grey(textGrey(s));
    }
}

// "此次作答的正確率：" and the accuracy in a larger type with "%", centred
// as one line.
void PastExamGameover::addAccuracy(double y, int percent) {
    auto& e = app_.engine;
    const Color grey = Color::grey(textGrey(app_.state));
    auto label = e.newText(view(), "此次作答的正確率：", 0, y, Font::system(), 15);
    auto number = e.newText(view(), std::to_string(percent), 0, y, Font::systemBold(), 34);
    auto sign = e.newText(view(), "%", 0, y, Font::system(), 15);
    // The widths are known only once the texts exist, so all three are made at x 0 and moved here.
    // Widths of 135, 38 and 13 make 186, so the parts start at 67, 202 and 240 and the line ends
    // at 253.
    double x = 160 - (label->width() + number->width() + sign->width()) / 2;
    for (const auto& part : {label, number, sign}) {
        part->anchorX = 0;
        part->x = x;
        part->fill = grey;
        x += part->width();
    }
}

void PastExamGameover::addButtons(double y, double unit) {
    const AppState& s = app_.state;
    const double height = kButtonHeight * unit;
    struct Choice {
        const char* label;
        std::function<void()> act;
    };
    std::vector<Choice> choices;
    if (!exam_.wrongQuizArray.empty())
        choices.push_back({"錯誤複習", [this] {
                               // This has to be a copy, as the quiz empties wrongQuizArray when it
                               // builds. From here on quizArray holds just these questions, so a
                               // later repeat plays them and not the full paper.
                               exam_.quizArray = exam_.wrongQuizArray;
                               app_.engine.scenes().gotoScene("pastExamQuiz");
                           }});
    choices.push_back({"再次測驗", [this] { app_.engine.scenes().gotoScene("pastExamQuiz"); }});
    choices.push_back({"返 回", [this] { goBack(); }});
    // y is a button's centre, so one step is a height and a gap, 56 units. Each handler takes its
    // own copy of act because choices ends with this method.
    for (const Choice& c : choices) {
        auto button = engine::Button::make(
            app_.engine, view(),
            {.x = 160,
             .y = y,
             .width = 200,
             .height = height,
             .shape = engine::ButtonOptions::Shape::RoundedRect,
             .cornerRadius = 6,
             .fillDefault = s.theme.color(),
             .fillOver = {s.theme.rgb1 * 0.8, s.theme.rgb2 * 0.8, s.theme.rgb3 * 0.8, 1},
             .label = c.label,
             .font = Font::systemBold(),
             .fontSize = 16,
             .labelDefault = Color::grey(1),
             .labelOver = Color::grey(1),
             .onRelease = [act = c.act](const engine::TouchEvent&) { act(); }});
        if (s.theme.darkMode()) button->alpha = 0.5;
        y += height + kButtonGap * unit;
    }
}

}  // namespace app::exams
