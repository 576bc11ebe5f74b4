/*
 * Runs the four-choice quiz as a loop between nextQuestion() and answer(). build() makes the
 * widgets once, and nextQuestion() refills them with what FourChoice draws. answer() counts the
 * result in app_.state.quiz, then goes straight to the next question when right, or shows both
 * marks and the next button when wrong. After the last answer the screen stays as it is, with the
 * options disabled, until the student leaves.
 */
#include "quiz/gameplay.h"

#include <cmath>

#include "lib/btn.h"
#include "lib/webDictionary.h"
#include "lib/wordsSound.h"
#include "quiz/quizRun.h"

namespace app {

using engine::Color;
using engine::Font;

namespace {

const double kOptionWidth = 300;
const double kTextLeft = 48, kTextWidth = 220, kTextSize = 16;

}  // namespace

Gameplay::Gameplay(App& app)
    : Screen(app, {.back = Back::to("quiz0")}), frame_(app, *this, false) {}

void Gameplay::build() {
    quiz::startRun(app_);
    questions_.emplace(app_.state.study.showWords, quiz::directionOf(app_.state.quiz.quizMode));
    const quiz::FourChoicePlaces places =
        quiz::fourChoicePlaces(app_.state.layout, quiz::twoLineHeight(app_, kTextSize, kTextWidth));

    frame_.addTitleBar();
    frame_.addQuestionBox(places.boxTop, places.boxHeight);
    questionY_ = places.boxTop + places.boxHeight / 2;
    questionText_ = app_.engine.newText(view(), "", 160, questionY_, Font::systemBold(), 24, 280);
    questionText_->align = engine::Text::Align::Center;
    questionText_->fill = frame_.ink();
    questionText_->name = "question";

    addOptions(places);
    addBottomRow(places.rowY);
    // Comes last because it writes to the question text, the options, the highlight and the next
    // button, which are made above.
    nextQuestion();
}

void Gameplay::addOptions(const quiz::FourChoicePlaces& places) {
    auto& e = app_.engine;
    const ThemeState& t = app_.state.theme;
    const bool toEnglish =
        quiz::directionOf(app_.state.quiz.quizMode) == quiz::Direction::ChineseToEnglish;
    const double height = places.optionHeight;
    const Color fill = t.darkMode() ? Color::grey(0.25) : Color::grey(0.96);
    for (int k = 0; k < 4; ++k) {
        Option& o = options_[k];
        o.y = places.optionY[k];
        o.button = engine::Button::make(
            e, view(),
            {.x = 160,
             .y = o.y,
             .width = kOptionWidth,
             .height = height,
             .shape = engine::ButtonOptions::Shape::RoundedRect,
             .cornerRadius = 8,
             .fillDefault = fill,
             .fillOver = fill,
             .strokeDefault = Color::grey(0.7, 0.6),
             .strokeOver = Color::grey(0.7, 0.6),
             .strokeWidth = 1,
             .onRelease = [this, k](const engine::TouchEvent&) { answer(k + 1); }});
        o.button->name = "option" + std::to_string(k + 1);
        o.text.emplace(e, view(), kTextLeft, o.y, kTextWidth, height, kTextSize);
        o.text->text()->fill = frame_.ink(0.15);
        o.text->text()->name = "optionText";
        if (toEnglish)
            quiz::speakerButton(
                app_, view(), 285, o.y, 28,
                [this, k] {
                    // A slot left without an option has nothing to speak.
                    if (auto& text = question_->options[k]) wordsSound1(app_, *text);
                },
                "optionSpeaker");
    }
    highlight_ = e.newRoundedRect(view(), 160, 0, kOptionWidth, height, 8);
    highlight_->fill = Color::grey(0, 0.12);
    highlight_->isVisible = false;
}

void Gameplay::addBottomRow(double y) {
    const bool fromEnglish =
        quiz::directionOf(app_.state.quiz.quizMode) == quiz::Direction::EnglishToChinese;
    if (fromEnglish)
        quiz::speakerButton(
            app_, view(), 35, y, 34, [this] { wordsSound1(app_, question_->text); },
            "questionSpeaker");
    // The magnifier moves to the left edge, x 35, when there is no question speaker to stand
    // there.
    quiz::magnifierButton(app_, view(), fromEnglish ? 80 : 35, y, 34,
                          [this] { webDictionary(app_, englishWord()); });
    frame_.addEndButton("結 束", 160, y, 90);
    next_ = btn1(
        app_, "下一題", 262, y, 90, 34, [this](const engine::TouchEvent&) { nextQuestion(); },
        view());
    next_->name = "nextQuestion";
}

std::string Gameplay::englishWord() const {
    if (!question_) return "";
    return quiz::directionOf(app_.state.quiz.quizMode) == quiz::Direction::EnglishToChinese
               ? question_->text
               : question_->answer();
}

void Gameplay::nextQuestion() {
    // Once the words run out the draw is empty and the current question stays on screen untouched.
    std::optional<quiz::Question> q = questions_->next(app_.random);
    if (!q) return;
    question_ = std::move(q);
    answered_ = false;
    next_->isVisible = false;
    highlight_->isVisible = false;
    if (cross_) cross_->removeSelf();
    if (rightMark_) rightMark_->removeSelf();
    frame_.setCounter(++number_);

    const bool fromEnglish =
        quiz::directionOf(app_.state.quiz.quizMode) == quiz::Direction::EnglishToChinese;
    questionText_->setText(question_->text);
    // The function tries sizes on the real text and reports the height each gives; the outer call
    // then sets the size returned, whichever was tried last.
    questionText_->setFontSize(
        quiz::shrinkToFit(fromEnglish ? 24 : 20, 96, 15, [this](double size) {
            questionText_->setFontSize(size);
            return questionText_->height();
        }));
    // Spoken by itself just from English; in the other direction the English word is the answer
    // and hearing it would give it away.
    if (fromEnglish) wordsSound1(app_, question_->text);

    frame_.addMarkers(question_->word->A, familiarityButton_);

    for (int k = 0; k < 4; ++k) {
        Option& o = options_[k];
        const auto& text = question_->options[k];
        o.text->setText(text.value_or(""));
        // Undoes the disabling by answer(), except for a slot without an option, which stays blank
        // and can't be chosen.
        o.button->setEnabled(text.has_value());
        o.text->text()->alpha = 0;
        // The options fade in from the top, starting at 60, 120, 180 and 240 ms, so the last is
        // fully shown after 380 ms.
        app_.engine.to(o.text->text(), {.alpha = 1.0, .time = 140, .delay = 60.0 * (k + 1)});
    }
}

std::shared_ptr<engine::Image> Gameplay::markAt(const char* picture, int slot) {
    const double size = 26;
    return app_.engine.newImage(view(), picture, 30, options_[slot - 1].y, size,
                                size * app_.state.layout.a);
}

void Gameplay::answer(int slot) {
    // One answer counts per question: a second tap would raise the counts again.
    if (answered_ || !question_) return;
    answered_ = true;
    for (Option& o : options_) o.button->setEnabled(false);
    highlight_->y = options_[slot - 1].y;
    highlight_->isVisible = true;
    highlight_->toFront();

    QuizState& q = app_.state.quiz;
    // Read before nextQuestion() draws another word; the word on screen has already left the
    // not-asked list, so 0 means it is the last.
    const bool last = questions_->remaining() == 0;
    if (slot == question_->correctSlot) {
        ++q.rightNum;
        // Kept out of the members because nextQuestion() follows at once and would take down a
        // stored mark; this one fades over the new question. The callback holds it weakly, so it
        // doesn't keep the picture alive and does nothing if it is already gone.
        auto tick = markAt("images/right.png", slot);
        tick->alpha = 0.45;
        tick->name = "fadingTick";
        std::weak_ptr<engine::Image> held = tick;
        app_.engine.to(tick, {.alpha = 0.0, .time = 700, .onComplete = [held] {
                                  if (auto t = held.lock()) t->removeSelf();
                              }});
        if (!last) nextQuestion();
        return;
    }
    quiz::countWrong(q.wrongNum, q.wrongWordsArray, question_->word);
    cross_ = markAt("images/wrong.png", slot);
    cross_->name = "cross";
    rightMark_ = markAt("images/right.png", question_->correctSlot);
    rightMark_->name = "rightMark";
    if (!last) {
        next_->isVisible = true;
        next_->toFront();
    }
}

}  // namespace app
