/*
 * Takes the student through showWords one by one: showWord() displays and speaks a word, reveal()
 * uncovers its meaning and adds the rating buttons, and rate() saves the level and calls
 * showWord() again or opens the results. number_ ties these together: it is 0 before the first
 * word and then counts from 1. quizMode is borrowed as 1 during the run and set to 4 on leaving,
 * so code reading it in between sees mode 1.
 */
#include "quiz/gameplayMemory.h"

#include "core/jsonTable.h"
#include "lib/btn.h"
#include "lib/memoryBtn.h"
#include "lib/webDictionary.h"
#include "lib/wordsSound.h"
#include "quiz/familiarityRun.h"
#include "quiz/quizRun.h"

namespace app {

using engine::Color;
using engine::Font;

namespace {

const char* kLevelLabels[] = {"低", "中", "高"};
const double kMeaningWidth = 270, kMeaningSize = 16;

}  // namespace

GameplayMemory::GameplayMemory(App& app)
    : Screen(app, {.back = Back::to("quiz0")}), frame_(app, *this, true) {
    // Laid out as the English-first presentation while it runs.
    app.state.quiz.quizMode = 1;
}

std::string GameplayMemory::shownWord() const {
    // number_ counts from 1, so word 3 is element 2.
    return quiz::withoutStars(app_.state.study.showWords[number_ - 1]->A);
}

void GameplayMemory::build() {
    auto& e = app_.engine;
    quiz::startRun(app_);
    // Starts the tally at zero, or the ratings of an earlier run would be added in.
    app_.state.quiz.memoryCountArray = {};
    // The whole map is kept in memory for the run; rate() changes it and writes it back whole.
    familiarity_ = loadJsonMap(app_, memoryBtn::kFile);
    places_ = quiz::familiarityPlaces(app_.state.layout,
                                      quiz::twoLineHeight(app_, kMeaningSize, kMeaningWidth));

    frame_.addTitleBar();
    box_ = frame_.addQuestionBox(places_.boxTop, places_.boxHeight);
    word_ = e.newText(view(), "", 160, 0, Font::systemBold(), 24, 280);
    word_->align = engine::Text::Align::Center;
    word_->fill = frame_.ink();
    word_->name = "word";
    phonetics_ = e.newText(view(), "", 160, 0, Font::system(), 15);
    phonetics_->fill = frame_.ink(0.25);
    phonetics_->name = "phonetics";
    addReveal();
    ratings_ = e.newGroup(view());
    addBottomRow();
    // With no words number_ stays 0, which reveal() checks for.
    if (!app_.state.study.showWords.empty()) showWord();
}

void GameplayMemory::addReveal() {
    auto& e = app_.engine;
    const double y = places_.revealY, height = places_.revealHeight;
    const Color fill = app_.state.theme.darkMode() ? Color::grey(0.25) : Color::grey(0.96);
    engine::Button::make(e, view(),
                         {.x = 160,
                          .y = y,
                          .width = 300,
                          .height = height,
                          .shape = engine::ButtonOptions::Shape::RoundedRect,
                          .cornerRadius = 8,
                          .fillDefault = fill,
                          .fillOver = fill,
                          .strokeDefault = Color::grey(0.7, 0.6),
                          .strokeOver = Color::grey(0.7, 0.6),
                          .strokeWidth = 1,
                          .onRelease = [this](const engine::TouchEvent&) { reveal(); }})
        ->name = "reveal";
    meaning_.emplace(e, view(), 25, y, kMeaningWidth, height, kMeaningSize);
    meaning_->text()->fill = frame_.ink(0.15);
    meaning_->text()->name = "meaning";
    // Lies on the same spot as the meaning; showWord() and reveal() switch the two so that one of
    // them is visible.
    revealLabel_ = e.newText(view(), "顯示中文", 160, y, Font::systemBold(), 16);
    revealLabel_->fill = frame_.ink(0.15);
}

void GameplayMemory::addBottomRow() {
    const double y = places_.rowY;
    quiz::speakerButton(
        app_, view(), 35, y, 34, [this] { wordsSound1(app_, shownWord()); }, "speaker");
    frame_.addEndButton("結 束", 160, y, 90);
    quiz::magnifierButton(app_, view(), 285, y, 34, [this] { webDictionary(app_, shownWord()); });
}

void GameplayMemory::showWord() {
    const ThemeState& t = app_.state.theme;
    ++number_;
    frame_.setCounter(number_);
    // The loop runs over a copy of the list, because removing a child changes the group's own
    // list.
    for (const auto& child : std::vector(ratings_->children())) child->removeSelf();
    revealed_ = false;

    const WordRecord& w = *app_.state.study.showWords[number_ - 1];
    // Looked up under A with its stars, the same key rate() writes; the shown word without them
    // could miss the entry.
    const std::optional<int> level = memoryBtn::check(familiarity_, w.A);
    box_->fill = quiz::boxTint(level ? std::optional(t.memoryRgb[*level]) : std::nullopt,
                               t.mainBgColor, t.rgb1, t.rgb2, t.rgb3);

    word_->setText(shownWord());
    // The size has to be settled before the heights are measured for centring below.
    word_->setFontSize(quiz::shrinkToFit(24, 103.2, 15, [this](double size) {
        word_->setFontSize(size);
        return word_->height();
    }));
    const double middle = places_.boxTop + places_.boxHeight / 2;
    phonetics_->isVisible = quiz::showsPhonetics(w.B);
    if (phonetics_->isVisible) {
        phonetics_->setText(quiz::phoneticsText(w.B));
        // Word and phonetics are centred as one block. With heights 30 and 18 and a unit of 1 the
        // gap is 4 and the total 52, so the word's centre lies 11 above the middle and the
        // phonetics' 17 below it, leaving 4 between them.
        const double gap = 4 * places_.unit, total = word_->height() + gap + phonetics_->height();
        word_->y = middle - total / 2 + word_->height() / 2;
        phonetics_->y = middle + total / 2 - phonetics_->height() / 2;
    } else {
        word_->y = middle;
    }
    wordsSound1(app_, shownWord());
    frame_.addMarkers(w.A, noFamiliarityButton_);

    meaning_->setText(quiz::withoutStars(w.C));
    meaning_->text()->isVisible = false;
    revealLabel_->isVisible = true;
}

void GameplayMemory::reveal() {
    if (number_ == 0) return;
    // Later taps just repeat the sound; going on would lay a second set of rating buttons over the
    // first.
    if (revealed_) {
        wordsSound1(app_, shownWord());
        return;
    }
    revealed_ = true;
    meaning_->text()->isVisible = true;
    revealLabel_->isVisible = false;
    addRatings();
}

// The buttons are made anew for each word and after the meaning is shown, so a word can't be rated
// before that.
void GameplayMemory::addRatings() {
    auto& e = app_.engine;
    const ThemeState& t = app_.state.theme;
    const double labelY = places_.ratingLabelY, y = places_.ratingY;
    auto heading = e.newText(*ratings_, "熟悉度", 160, labelY, Font::systemBold(), 16);
    heading->fill = frame_.ink(0.15);
    for (int level = 1; level <= 3; ++level) {
        const double x = 160 + (level - 2) * 95, w = 80, h = places_.ratingHeight;
        // Beneath its square and label, which take no touches: the label
        // lies on the square, not under a touch area.
        invisibleButton(app_, *ratings_, x, y, w, h, [this, level] { rate(level); })->name =
            "rate" + std::to_string(level);
        auto square = e.newRoundedRect(*ratings_, x, y, w, h, 8);
        square->fill = t.memoryRgb[level];
        auto sheen = e.newImage(*ratings_, "images/topbar123.png", x, y, w, h);
        sheen->tint = t.memoryRgb1[level];
        auto shadow =
            e.newText(*ratings_, kLevelLabels[level - 1], x + 1, y + 1, Font::systemBold(), 20);
        shadow->fill = Color::grey(0.3, 0.6);
        auto label = e.newText(*ratings_, kLevelLabels[level - 1], x, y, Font::systemBold(), 20);
        label->fill = Color::grey(1);
    }
}

void GameplayMemory::rate(int level) {
    const WordRecord& w = *app_.state.study.showWords[number_ - 1];
    // When quiz::rate() reports false nothing is saved and the same word stays.
    if (!quiz::rate(familiarity_, w.A, level, app_.state.quiz.memoryCountArray)) return;
    // Saved per rating, so a run ended early keeps the ratings given so far.
    saveJsonMap(app_, memoryBtn::kFile, familiarity_);
    // Checked before showWord(), which would raise number_ past the last word.
    if (number_ >= app_.state.quiz.wordsCount) {
        app_.engine.scenes().gotoScene("gameover");
        return;
    }
    showWord();
}

void GameplayMemory::leaving() {
    // The results screen shows the familiarity tally for mode 4.
    app_.state.quiz.quizMode = 4;
}

}  // namespace app
