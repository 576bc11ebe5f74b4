/*
 * Plays one run of old-bank questions from the choice left in OldBankState. build() turns that
 * choice into run_, resets the shared quiz counts and makes the slot, mark and button objects
 * once; showNext() then draws a question not yet shown, replaces the stem and refills those same
 * objects, so they must exist before its first call. tapSlot() scores the first tap on an option
 * in the shared counts and, except on the last question, brings up the button that leads back into
 * showNext().
 */
#include "exams/pastExam.h"

#include <cmath>

#include "core/jsonTable.h"
#include "exams/oldBankState.h"
#include "exams/questionTools.h"
#include "lib/btn.h"
#include "lib/libWebView.h"
#include "lib/pastExamBookmarks.h"
#include "lib/savePastExam.h"
#include "lib/serifWords.h"
#include "lib/topBar.h"
#include "lib/webDictionary.h"
#include "lib/wordsSound.h"

namespace app::exams {

using engine::Color;
using engine::TouchEvent;

namespace {

const double kSlotTop = 200, kSlotStep = 45, kSlotWidth = 200, kSlotHeight = 32;  // height x a
const double kOptionWrap = 190;
// 160 - 100 + 14 = 74, so a mark is centred 14 to the right of the slots' left edge at 60.
const double kMarkX = 160 - kSlotWidth / 2 + 14;

// "effectMode": 2 looks words up; 1, "0" (never set) and anything else speak.
int storedTapMode(const App& app) {
    return app.records.number("effectMode").value_or(1) == 2 ? 2 : 1;
}

const char* modePicture(int mode) {
    return mode == 2 ? "images/magnifier.png" : "image/voice1.png";
}

}  // namespace

PastExam::PastExam(App& app)
    : Screen(app, {.back = Back::to("pastExam0")}), tapMode_(storedTapMode(app)) {}

void PastExam::build() {
    AppState& s = app_.state;
    OldBankState& ob = oldBankState(app_);
    const int bank = s.exams.selectType;
    // testData10 holds the questions of all banks, while runList() expects just this bank's, in
    // array order, which the loop keeps.
    std::vector<oldBank::BankQuestionPtr> questions;
    for (const auto& q : ob.testData10)
        if (q->unit == bank) questions.push_back(q);
    run_ = oldBank::runList(questions, ob.testData1, bank, ob.selectYear, ob.saveMode,
                            loadJsonMap(app_, pastExamBookmarks::kFile), app_.random);
    // Positions are kept, not questions: a random test draws with replacement, so run_ may hold
    // the same question twice, and each occurrence is to be asked.
    remaining_.clear();
    for (size_t k = 0; k < run_.size(); ++k) remaining_.push_back(k);
    s.quiz.rightNum = 0;
    s.quiz.wrongNum = 0;
    s.quiz.wordsCount = static_cast<int>(run_.size());
    number_ = 0;

    app_.engine.newRect(view(), 160, 240, 320, 480)->fill = Color::grey(s.theme.mainBgColor);
    addTitleBar();
    addSlots();
    addBottomBar();
    showNext();
}

void PastExam::addTitleBar() {
    const LayoutState& l = app_.state.layout;
    addTopBar(app_, "QUIZ", 160, view());
    backBtn(
        app_, [this](const TouchEvent&) { goBack(); }, view());
    counter_ =
        app_.engine.newText(view(), "", 310, l.topBgY0 + l.topBgY / 2, engine::Font::system(), 17);
    counter_->anchorX = 1;
    counter_->fill = Color::grey(1);
    counter_->name = "questionCounter";
}

void PastExam::addSlots() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double height = kSlotHeight * s.layout.a;
    for (size_t k = 0; k < oldBank::kSlots; ++k) {
        // The buttons get no y here, because layoutOptions() places the filled ones anew for each
        // question. The captured k is an index into slots_.texts, not the number of an option in
        // the bank.
        slotButtons_[k] =
            engine::Button::make(e, view(),
                                 {.x = 160,
                                  .width = kSlotWidth,
                                  .height = height,
                                  .shape = engine::ButtonOptions::Shape::RoundedRect,
                                  .cornerRadius = 6,
                                  .fillDefault = s.theme.color(0.25),
                                  .fillOver = s.theme.color(0.4),
                                  .onRelease = [this, k](const TouchEvent&) { tapSlot(k); }});
        slotButtons_[k]->name = "option";
    }
    // One highlight serves all slots; tapSlot() moves it to the tapped one.
    highlight_ = e.newRoundedRect(view(), 160, 0, kSlotWidth, height, 6);
    highlight_->fill = s.theme.color(0.6);
    for (size_t k = 0; k < oldBank::kSlots; ++k) {
        slotTexts_[k] = e.newText(view(), "", 160, 0, engine::Font::system(), 17, kOptionWrap);
        slotTexts_[k]->align = engine::Text::Align::Center;
        // The grey opposite to the background keeps the text readable: a background of 0 gives 1,
        // one of 0.9 gives 0.1.
        slotTexts_[k]->fill = Color::grey(std::abs(1 - s.theme.mainBgColor));
        slotTexts_[k]->name = "optionText";
    }
    wrongMark_ = e.newImage(view(), "images/wrong.png", kMarkX, 0, 22, 22 * s.layout.a);
    rightMark_ = e.newImage(view(), "images/right.png", kMarkX, 0, 22, 22 * s.layout.a);
    wrongMark_->name = "wrongMark";
    rightMark_->name = "rightMark";
}

void PastExam::addBottomBar() {
    auto& e = app_.engine;
    const double y = savePastExam::bottomBarY(app_);
    btn1(
        app_, "結 束", 50, y, 80, 35,
        [this](const TouchEvent&) { app_.engine.scenes().gotoScene("gameover"); }, view())
        ->name = "finish";

    auto picture = e.newImage(view(), modePicture(tapMode_), 125, y, 26, 26 * app_.state.layout.a);
    picture->name = "tapModePicture";
    // The handler holds the picture weakly, so it does not keep the image alive and does nothing
    // to it once it is gone. switchMode() has to run first, since modePicture() reads the new
    // mode.
    invisibleButton(app_, view(), 125, y, 44, 40, [this, weak = std::weak_ptr(picture)] {
        switchMode();
        if (auto p = weak.lock()) p->path = modePicture(tapMode_);
    })->name = "tapMode";

    next_ = btn1(
        app_, "下一題", 270, y, 80, 35, [this](const TouchEvent&) { showNext(); }, view());
    next_->name = "next";
    translate_ = btn1(
        app_, "翻 譯", 270, y - 40 * app_.state.layout.a, 80, 30,
        [this](const TouchEvent&) { translate(); }, view());
    translate_->name = "translate";
}

// Hides what belongs to an answered question before drawing the next, so that no mark or button of
// the old one stays on screen.
void PastExam::showNext() {
    AppState& s = app_.state;
    next_->alpha = 0;
    translate_->alpha = 0;
    highlight_->alpha = 0;
    rightMark_->alpha = 0;
    wrongMark_->alpha = 0;
    answered_ = false;
    if (remaining_.empty()) {
        // A run without questions (a year set whose bookmarks went since the
        // list was drawn) shows no question; "結 束" and the back arrow lead on.
        question_.reset();
        for (auto& b : slotButtons_) b->alpha = 0;
        for (auto& t : slotTexts_) t->alpha = 0;
        counter_->setText("0/0");
        return;
    }
    ++number_;
    counter_->setText(std::to_string(number_) + "/" + std::to_string(s.quiz.wordsCount));

    // The draw picks a place in remaining_, whose value is the position in run_. With remaining_
    // {0, 3, 5, 7} and pick 2, run_[5] is shown and {0, 3, 7} is left, so no position comes up
    // twice.
    const size_t pick = oldBank::draw(app_.random, remaining_.size());
    question_ = run_[remaining_[pick]];
    remaining_.erase(remaining_.begin() + static_cast<std::ptrdiff_t>(pick));

    if (auto old = stem_.lock()) old->removeSelf();
    auto stem = app_.engine.newGroup(view());
    stem_ = stem;
    const double top = s.layout.topBgY0 + s.layout.topBgY;
    // The box is made with no height because the number of stem lines is known only after the
    // words are laid out. With top 60, a 1 and lastY 124, bottom is 138: the centre becomes 101
    // and the height 74, so the box reaches from 64 to 138.
    auto box = app_.engine.newRoundedRect(*stem, 160, 0, 310, 0, 8);
    box->fill = s.theme.color(0.15);
    const double lastY = serifWords::layOut(app_, question_->Q + oldBank::yearSuffix(*question_),
                                            10, top + 24 * s.layout.a, 300, *stem, "stemWord",
                                            [this](const std::string& word) { tapWord(word); });
    const double bottom = lastY + 14 * s.layout.a;
    box->y = (top + 4 + bottom) / 2;
    box->setSize(310, bottom - top - 4);

    // The slots must be filled before layoutOptions(), which reads their texts; tapSlot() later
    // judges by the same slots_.
    slots_ = oldBank::fillSlots(*question_, app_.random);
    layoutOptions();
    savePastExam::addBtn(app_, oldBank::bookmarkKey(*question_), view());
}

// Only filled slots take up a row, wherever the empty one fell: with slot 1 empty, slots 0, 2, 3
// and 4 stand at 200, 245, 290 and 335, without a gap.
void PastExam::layoutOptions() {
    auto& metrics = *app_.platform.textMetrics;
    const double a = app_.state.layout.a;
    size_t shown = 0;
    for (size_t k = 0; k < oldBank::kSlots; ++k) {
        const std::string& text = slots_.texts[k];
        const bool visible = !text.empty();
        slotButtons_[k]->alpha = visible ? 1 : 0;
        slotTexts_[k]->alpha = visible ? 1 : 0;
        slotTexts_[k]->setText(text);
        if (!visible) continue;
        const double y = kSlotTop + kSlotStep * static_cast<double>(shown++);
        slotButtons_[k]->y = y;
        slotTexts_[k]->y = y;
        // The measurement uses the font and wrap width the text object was made with; otherwise
        // the size would be chosen for other line breaks than those shown.
        slotTexts_[k]->setFontSize(oldBank::optionTextSize(a, [&](double size) {
            return metrics.measure(text, engine::Font::system(), size, kOptionWrap).height;
        }));
    }
}

// question_ is null in an empty run, where there is nothing to answer. answered_ separates the one
// scoring tap from the later ones, so a question counts once.
void PastExam::tapSlot(size_t slot) {
    AppState& s = app_.state;
    if (!question_) return;
    if (answered_) {
        const std::string& text = slots_.texts[slot];
        if (lookUpMode()) {
            webDictionary(app_, text, &view());
        } else {
            wordsSound1(app_, text);
        }
        return;
    }
    answered_ = true;
    // number_ reaches wordsCount on the last question, for instance 15 of 15 in a random test;
    // there both buttons stay hidden.
    if (number_ != s.quiz.wordsCount) {
        next_->alpha = 1;
        translate_->alpha = 1;
    }
    highlight_->y = slotButtons_[slot]->y;
    highlight_->alpha = 1;
    // An empty slots_.right equals no slot, so a question whose right option is unknown counts as
    // wrong whatever is tapped, and no right mark appears below.
    if (slots_.right == slot) {
        ++s.quiz.rightNum;
    } else {
        ++s.quiz.wrongNum;
        wrongMark_->y = slotButtons_[slot]->y;
        wrongMark_->alpha = 1;
    }
    if (slots_.right) {
        rightMark_->y = slotButtons_[*slots_.right]->y;
        rightMark_->alpha = 1;
    }
}

void PastExam::tapWord(const std::string& word) {
    if (!lookUpMode()) {
        wordsSound1(app_, word);
    } else if (serifWords::opensDictionary(word)) {
        webDictionary(app_, word, &view());
    }
}

// The mode is saved at once, so the next quiz screen starts with it through storedTapMode().
void PastExam::switchMode() {
    tapMode_ = lookUpMode() ? 1 : 2;
    app_.saveRecord("effectMode", tapMode_);
}

void PastExam::translate() {
    if (question_)
        libWebView::show(app_, translationAddress(app_, oldBank::translationSentence(*question_)));
}

}  // namespace app::exams
