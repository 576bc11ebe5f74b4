/*
 * Lets the student pick a mode and narrow the words before a run. The filters live in saved
 * records rather than in members: a tap saves its record, then recount() reads the records back,
 * works out inRange_ and closes the four-choice modes when it holds too few words. showWords keeps
 * the full list while the menu is open, and start() replaces it with inRange_ for the quiz scene.
 * build() makes the buttons, count line and note before the first recount(), which writes to them.
 */
#include "quiz/quiz0.h"

#include <cmath>

#include "core/jsonTable.h"
#include "lib/btn.h"
#include "lib/memoryBtn.h"
#include "lib/saveBtn.h"
#include "lib/topBar.h"
#include "quiz/quizRun.h"

namespace app {

using engine::Color;
using engine::Font;

namespace {

const char* kModeLabels[] = {"英翻中", "中翻英", "拼字", "熟悉度"};
const char* kCountLine = "範圍內的單字: ";

}  // namespace

Quiz0::Quiz0(App& app)
    : Screen(app, {.back = Back::to(app.state.study.wordList),
                   .alsoRemove = {"gameplay", "gameplay1"}}) {}

// Reads the three records anew at every call, so a change shows here once it has been saved and
// not before.
quiz::Filters Quiz0::filters() const {
    return quiz::storedFilters(app_.loadRecord("customSave"), app_.loadRecord("customMemory"),
                               app_.loadRecord("customMemoryColor"));
}

void Quiz0::build() {
    const LayoutState& l = app_.state.layout;
    const double top = l.topBgY0 + l.topBgY;
    const quiz::MenuPlaces places = quiz::menuPlaces(l);
    unit_ = places.unit;
    addTopBar(app_, "QUIZ", 160, view());
    backBtn(
        app_,
        [this](const engine::TouchEvent&) {
            app_.engine.scenes().gotoScene(app_.state.study.wordList);
        },
        view())
        ->name = "quizMenuBack";

    // Back to the full list, since start() leaves showWords narrowed to the words of the last run.
    app_.state.study.showWords = app_.state.study.quizWords;
    addModeButtons(top + 205 * unit_);
    select(quiz::storedMode(app_.loadRecord("quizMode")));
    addPanel(top + 15 * unit_);

    count_ = app_.engine.newText(view(), "", 160, top + 125 * unit_, Font::system(), 16);
    count_->fill = Color::grey(std::abs(1 - app_.state.theme.mainBgColor - 0.2));
    count_->name = "rangeCount";
    recount();

    btn1(
        app_, "開 始", 160, places.startY, 280, 44,
        [this](const engine::TouchEvent&) { start(); }, view())
        ->name = "startButton";
}

void Quiz0::addPanel(double top) {
    auto& e = app_.engine;
    const LayoutState& l = app_.state.layout;
    const ThemeState& t = app_.state.theme;
    const double rowHeight = 45 * unit_;
    auto panel = e.newRoundedRect(view(), 160, top + rowHeight, 300, 2 * rowHeight, 8);
    panel->fill = t.darkMode() ? Color::grey(0.2) : Color::grey(0.95);
    panel->stroke = Color::grey(0.7, 0.5);
    panel->strokeWidth = 1;

    const Color ink = Color::grey(std::abs(1 - t.mainBgColor - 0.2));
    const quiz::Filters f = filters();
    const double y1 = top + rowHeight / 2, y2 = top + rowHeight * 1.5;
    auto row1 = e.newText(view(), "只選加入書籤的單字", 25, y1, Font::system(), 15);
    row1->anchorX = 0;
    row1->fill = ink;
    addCheckBox(y1, f.bookmarks, "customSave", "bookmarkFilter");

    auto row2 = e.newText(view(), "選擇熟悉度", 25, y2, Font::system(), 15);
    row2->anchorX = 0;
    row2->fill = ink;
    addCheckBox(y2, f.familiarity, "customMemory", "familiarityFilter");
    dotsY_ = y2;
    dots_ = e.newGroup(view());
    drawDots();
    // Larger than the dot, so that a finger finds it.
    invisibleButton(app_, view(), 120, y2, 80 * l.ipadScale, 60 * l.ipadScale, [this] {
        nextClass();
    })->name = "familiarityClass";

    note_ = e.newText(view(), "單字量應大於10個才可測驗英翻中、中翻英", 160,
                      top + 150 * unit_, Font::system(), 12);
    note_->fill = Color::grey(0.55);
    note_->name = "minimumNote";
}

void Quiz0::addCheckBox(double y, bool on, const char* record, const char* name) {
    auto& e = app_.engine;
    const ThemeState& t = app_.state.theme;
    e.newImage(view(), "image/checkBox2.png", 285, y, 22, 22 * app_.state.layout.a);
    auto tick = e.newImage(view(), "image/tick2.png", 285, y, 16, 16 * app_.state.layout.a);
    // The square root lightens the theme colour, as channels lie between 0 and 1: 0.25 becomes
    // 0.5.
    tick->tint = Color{std::sqrt(t.rgb1), std::sqrt(t.rgb2), std::sqrt(t.rgb3), 1};
    tick->isVisible = on;
    tick->name = std::string(name) + "Tick";
    // The tick's visibility is the box's state. The handler holds the tick weakly, so it doesn't
    // keep the picture alive once the view has dropped it.
    std::weak_ptr<engine::Image> held = tick;
    invisibleButton(app_, view(), 285, y, 50, 40 * app_.state.layout.a,
                    [this, held, record = std::string(record)] {
                        auto tick = held.lock();
                        if (!tick) return;
                        tick->isVisible = !tick->isVisible;
                        // Saved first, because recount() takes the filters from the records.
                        app_.saveRecord(record, tick->isVisible ? "1" : "0");
                        recount();
                    })
        ->name = name;
}

void Quiz0::drawDots() {
    for (const auto& child : std::vector(dots_->children())) child->removeSelf();
    const auto& rgb = app_.state.theme.memoryRgb;
    const int familiarityClass = filters().familiarityClass;
    // Class 5 is drawn as three dots, for levels 5, 1 and 2, at x 120, 138 and 156; another class
    // gets one dot at 120.
    std::vector<int> levels =
        familiarityClass == 5 ? std::vector{5, 1, 2} : std::vector{familiarityClass};
    double x = 120;
    for (int level : levels) {
        auto dot = app_.engine.newCircle(*dots_, x, dotsY_, 7);
        dot->yScale = app_.state.layout.a;  // round on the device, as the check boxes are
        dot->fill = rgb[level];
        dot->name = "classDot" + std::to_string(level);
        x += 18;
    }
}

void Quiz0::addModeButtons(double top) {
    auto& e = app_.engine;
    const LayoutState& l = app_.state.layout;
    const ThemeState& t = app_.state.theme;
    const Color tint{std::sqrt(t.rgb1) * 0.9, std::sqrt(t.rgb2) * 0.9, std::sqrt(t.rgb3) * 0.9, 1};
    for (int k = 0; k < 4; ++k) {
        // Two columns, two rows: k / 2 is a whole-number division, so k = 3 gives x 232 and one
        // row step, 70 * unit_, below top.
        const double x = k % 2 == 0 ? 88 : 232, y = top + (k / 2) * 70 * unit_;
        ModeButton& m = modes_[k];
        // A group per mode lets select() dim the button, shadow and label with one alpha.
        m.group = e.newGroup(view());
        m.button = engine::Button::make(
            e, *m.group,
            {.x = x,
             .y = y,
             .width = 130,
             .height = 54 * l.a,
             .shape = engine::ButtonOptions::Shape::RoundedRect,
             .cornerRadius = 8,
             .fillDefault = tint,
             .fillOver = tint,
             .onRelease = [this, k](const engine::TouchEvent&) { select(k + 1); }});
        m.button->name = std::string("mode") + std::to_string(k + 1);
        m.shadow = e.newText(*m.group, kModeLabels[k], x + 1, y + 1, Font::systemBold(), 18);
        m.shadow->fill = Color::grey(0, 0.25);
        m.label = e.newText(*m.group, kModeLabels[k], x, y, Font::systemBold(), 18);
        m.label->fill = Color::grey(1);
    }
}

void Quiz0::select(int mode) {
    app_.state.quiz.quizMode = mode;
    for (int k = 0; k < 4; ++k) modes_[k].group->alpha = k + 1 == mode ? 1 : 0.505;
}

void Quiz0::recount() {
    // A map is loaded just when its filter is on; otherwise a null value is passed in its place.
    auto bookmarks = filters().bookmarks ? loadJsonMap(app_, saveBtn::kFile) : nlohmann::json();
    auto familiarity =
        filters().familiarity ? loadJsonMap(app_, memoryBtn::kFile) : nlohmann::json();
    // Counted from showWords, which stays unchanged, so turning a filter off brings its words
    // back.
    inRange_ = quiz::wordsInRange(app_.state.study.showWords, filters(), bookmarks, familiarity);
    count_->setText(kCountLine + std::to_string(inRange_.size()));

    // The minimum can replace the chosen mode, so select() runs again with the result. The loop
    // below covers modes 1 and 2, the two four-choice ones, and the note appears when they are
    // closed.
    const quiz::ModeChoice choice = quiz::applyMinimum(app_.state.quiz.quizMode, inRange_.size());
    select(choice.mode);
    for (int k = 0; k < 2; ++k) {
        modes_[k].button->setEnabled(choice.fourChoiceOpen);
        modes_[k].label->alpha = choice.fourChoiceOpen ? 1 : 0.25;
        modes_[k].shadow->isVisible = choice.fourChoiceOpen;
    }
    note_->isVisible = !choice.fourChoiceOpen;
}

void Quiz0::nextClass() {
    // Saved before the redraw and the recount, which both read the class from the record.
    app_.saveRecord("customMemoryColor",
                    std::to_string(quiz::nextClass(filters().familiarityClass)));
    drawDots();
    recount();
}

void Quiz0::start() {
    if (inRange_.empty()) {
        app_.platform.alerts->show({"提示", "目前範圍內沒有單字", {"OK"}}, [](int) {});
        return;
    }
    app_.state.study.showWords = inRange_;
    const int mode = app_.state.quiz.quizMode;
    // The mode is stored at the start of a run, not at a tap in the menu, so leaving without
    // starting keeps the earlier one.
    app_.saveRecord("quizMode", std::to_string(mode));
    app_.engine.scenes().gotoScene(quiz::sceneForMode(mode), engine::SceneEffect::Fade, 350);
}

}  // namespace app
