/*
 * Runs a spelling quiz through showWords in list order. showWord() sets up one word; typing then
 * passes through onField() to showHint(), and a submit leads to judge() or on to the next word.
 * The verdict on the current word is the shared isRight, unset until the word is judged. A right
 * answer starts a timer that calls showWord(), so both showWord() and leaving() cancel it.
 */
#include "quiz/gameplay1.h"

#include "lib/btn.h"
#include "lib/memoryBtn.h"
#include "lib/webDictionary.h"
#include "lib/wordsSound.h"
#include "quiz/quizRun.h"
#include "quiz/spelling.h"

namespace app {

using engine::Color;
using engine::Font;
using engine::TextInputEvent;

Gameplay1::Gameplay1(App& app) : Gameplay1(app, Hint::MissingCount) {}

Gameplay1::Gameplay1(App& app, Hint hint)
    : Screen(app, {.back = Back::to("quiz0"), .alsoRemove = {"gameover"}}),
      hint_(hint),
      frame_(app, *this, false) {}

// number_ counts from 1 and is 0 until the first showWord(), so this may only be called after
// that.
const WordPtr& Gameplay1::word() const {
    return app_.state.study.showWords[number_ - 1];
}

bool Gameplay1::lastWord() const {
    return number_ >= app_.state.quiz.wordsCount;
}

void Gameplay1::build() {
    auto& e = app_.engine;
    const LayoutState& l = app_.state.layout;
    quiz::startRun(app_);
    frame_.addTitleBar();
    if (hint_ == Hint::Letters) addBulb();

    const double top = l.topBgY0 + l.topBgY + 12 * l.a, boxHeight = 150 * l.a;
    frame_.addQuestionBox(top, boxHeight);
    meaningY_ = top + 28 * l.a;
    meaning_ = e.newText(view(), "", 160, meaningY_, Font::system(), 15, 270);
    meaning_->align = engine::Text::Align::Center;
    meaning_->fill = frame_.ink();
    meaning_->name = "meaning";
    // The hint, the answer and the tick share one spot; judge() hides the hint when it shows the
    // answer.
    hintText_ = e.newText(view(), "", 160, top + 70 * l.a, Font::systemBold(), 20);
    hintText_->name = "hint";
    answer_ = e.newText(view(), "", 160, top + 70 * l.a, Font::systemBold(), 20);
    answer_->fill = Color{1, 0.43, 0.43, 1};
    answer_->name = "answer";
    tick_ = e.newImage(view(), "images/right.png", 160, top + 70 * l.a, 40, 40 * l.a);
    tick_->name = "tick";
    cross_ = e.newImage(view(), "images/wrong.png", 28, top + 118 * l.a, 24, 24 * l.a);
    cross_->name = "cross";
    addField(top + 118 * l.a);
    addBottomRow(top + boxHeight + 30 * l.a);

    // Without words number_ stays 0, and showWord() would read past the end of the empty list.
    if (app_.state.study.showWords.empty()) return;
    showWord();
    field_->setFocus(true);
}

void Gameplay1::addField(double y) {
    const LayoutState& l = app_.state.layout;
    auto back = app_.engine.newRoundedRect(view(), 165, y, 250, 32 * l.a, 6);
    back->fill = Color::grey(1);
    engine::NativeTextInput& field = ownTextInput(false);
    field.setFrame(165, y, 240, 30 * l.a);
    field.setFontSize(18);
    // The white rectangle made above, 10 wider than the field, serves as its background.
    field.setHasBackground(false);
    field.setTextColor(0, 0, 0);
    field.setListener([this](const TextInputEvent& event) { onField(event); });
    // field_ and the shared textField point to the same input, and leaving() clears both.
    field_ = &field;
    app_.state.quiz.textField = &field;
    // Captures the app instead of the screen and looks the field up when called, so a cleared
    // pointer is simply skipped.
    app_.state.shell.showKeyBoard = [&app = app_] {
        if (auto* f = app.state.quiz.textField) f->setFocus(true);
    };
}

void Gameplay1::addBottomRow(double y) {
    frame_.addEndButton("結束", 45, y, 70);
    quiz::speakerButton(
        app_, view(), 120, y, 34,
        [this] {
            if (!typed_.empty()) wordsSound1(app_, typed_);
        },
        "speaker");
    quiz::magnifierButton(app_, view(), 165, y, 34, [this] { webDictionary(app_, typed_); });
    next_ = btn1(
        app_, "下一題", 262, y, 90, 34, [this](const engine::TouchEvent&) { showWord(); }, view());
    next_->name = "nextWord";
}

void Gameplay1::addBulb() {
    const LayoutState& l = app_.state.layout;
    const double x = 245, y = l.topBgY0 + l.topBgY / 2;
    bulb_ = app_.engine.newImage(view(), "images/bulb.png", x, y, 24, 24 * l.a);
    // A local, so the button's handler below keeps its own copy; a reference would dangle once
    // this method returns.
    auto apply = [this] {
        bulb_->alpha = app_.loadRecord("tipMode") == "1" ? 1 : 0.35;
        showHint();
    };
    invisibleButton(app_, view(), x, y, 30, l.topBgY, [this, apply] {
        // Any stored value other than "1" counts as off, and a touch then stores "1".
        app_.saveRecord("tipMode", app_.loadRecord("tipMode") == "1" ? "0" : "1");
        apply();
    })->name = "bulb";
    // Set directly and not through apply, which ends in showHint(): build() calls this method
    // before hintText_ exists.
    bulb_->alpha = app_.loadRecord("tipMode") == "1" ? 1 : 0.35;
}

void Gameplay1::showWord() {
    // If the word changes before the 1300 ms are over, a timer left running would call this again
    // and skip a word.
    app_.engine.timers().cancel(advance_);
    // onSubmit() decides by this verdict, so the one on the previous word must not carry over.
    app_.state.quiz.isRight.reset();
    next_->isVisible = false;
    answer_->isVisible = false;
    tick_->isVisible = false;
    cross_->isVisible = false;
    hintText_->isVisible = true;
    ++number_;
    frame_.setCounter(number_);

    const WordRecord& w = *word();
    typed_ = quiz::typedForm(w.A);
    wordsSound1(app_, typed_);
    // The letters hint already gives the first letter, so only the other variant puts it in the
    // field.
    field_->setText(hint_ == Hint::MissingCount ? quiz::firstCharacter(typed_) : "");
    // With the text selected, typing replaces it.
    field_->selectAll();
    // Needs typed_ and the field's text, both set just above.
    showHint();
    answer_->setText(typed_);

    meaning_->setText(quiz::withoutStars(w.C));
    // Each trial size is set on the text to measure its height, so the meaning has to be in place
    // first.
    meaning_->setFontSize(quiz::shrinkToFit(15, 27.5, 20, [this](double size) {
        meaning_->setFontSize(size);
        return meaning_->height();
    }));
    frame_.addMarkers(w.A, memoryBtn::memoryGroup0(app_));
}

// The letters hint depends on the word and "tipMode" alone; the count also depends on the field,
// which is why onField() refreshes only that one.
void Gameplay1::showHint() {
    if (hint_ == Hint::Letters) {
        hintText_->setText(quiz::letterHint(typed_, app_.loadRecord("tipMode") == "1"));
        hintText_->fill = frame_.ink();
        return;
    }
    const int missing = quiz::missingLength(typed_, field_->text());
    hintText_->setText(quiz::hintText(missing));
    hintText_->fill = quiz::hintColor(missing);
}

void Gameplay1::onField(const TextInputEvent& event) {
    switch (event.phase) {
        case TextInputEvent::Phase::Began:
        case TextInputEvent::Phase::Editing:
            if (hint_ == Hint::MissingCount) showHint();
            break;
        case TextInputEvent::Phase::Submitted:
            // The same key submits an answer and moves on; onSubmit() tells the two apart by the
            // text, the verdict so far, the expected word and whether this is the last one.
            switch (quiz::onSubmit(event.text, app_.state.quiz.isRight, lastWord(), typed_)) {
                case quiz::Submit::Judge:
                    judge(event.text);
                    break;
                case quiz::Submit::NextWord:
                    showWord();
                    break;
                case quiz::Submit::Nothing:
                    break;
            }
            break;
        case TextInputEvent::Phase::Ended:
            break;
    }
}

void Gameplay1::judge(const std::string& field) {
    QuizState& q = app_.state.quiz;
    if (quiz::isRightSpelling(typed_, field)) {
        q.isRight = true;
        ++q.rightNum;
        tick_->isVisible = true;
        // No timer after the last word: with ten words showWord() would raise number_ to 11 and
        // word() would read index 10, past the end.
        if (!lastWord()) advance_ = app_.engine.after(lifetime(), 1300, [this] { showWord(); });
        return;
    }
    q.isRight = false;
    // The word goes into the shared list of wrong words together with the count.
    quiz::countWrong(q.wrongNum, q.wrongWordsArray, word());
    cross_->isVisible = true;
    answer_->isVisible = true;
    hintText_->isVisible = false;
    if (!lastWord()) next_->isVisible = true;
}

void Gameplay1::leaving() {
    // The field itself is gone by now, and the keyboard with it.
    app_.engine.timers().cancel(advance_);
    field_ = nullptr;
    app_.state.quiz.textField = nullptr;
    app_.state.shell.showKeyBoard = nullptr;
}

}  // namespace app
