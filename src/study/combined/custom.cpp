/*
 * Lets the user pick a span of units and two filters, and keeps the matching words, already cut to
 * size, ready to save as the open book's custom unit. build() reads the stored choices, lays out
 * the controls and ends with recount(), which the handlers call again after a change to store the
 * range, select anew and update the texts. A field opens a wheel in the stage overlay, and the
 * catcher behind it writes the picked unit back. Confirming saves the selection left by the latest
 * recount(), so no new draw happens at that point.
 */
#include "study/combined/custom.h"

#include <cmath>

#include "engine/widgets/button.h"
#include "lib/btn.h"
#include "lib/topBar.h"
#include "study/combined/bookFiles.h"
#include "study/combined/combinedList.h"
#include "study/combined/customRange.h"
#include "study/combined/settingRecords.h"
#include "study/combined/settingsParts.h"
#include "study/combined/wordPool.h"
#include "study/studyList.h"

namespace app {

using engine::Color;
using engine::Font;
using engine::TouchEvent;

namespace {

const double kLabelX = 34, kBoxX = 280;
const double kFieldX[] = {200, 262};
const double kRangeY = 50, kSavedY = 85, kClassY = 120, kCountY = 185, kNoteY = 225;
// Absolute, unlike the row offsets above, which build() adds to `top`: the wheel fills the lowest
// 160 of the 480 high stage.
const double kWheelTop = 480 - 160;

// Classes 4 and 5 share the default grey. drawClassDots() relies on this to show unrated words as
// the first of the three dots for class 5.
Color classColor(int c) {
    switch (c) {
        case 1:
            return {1, 0, 0, 0.225};
        case 2:
            return {0.87, 0.87, 0.05, 0.621};
        case 3:
            return {0, 0.8, 0, 0.36};
        default:
            return {0.8, 0.8, 0.8, 1};
    }
}

}  // namespace

Custom::Custom(App& app) : Screen(app, {.back = Back::to(app.state.study.wordList)}) {}

// units_ must be known before the stored fields are checked against it, and count_ and note_ must
// exist before the closing recount(), which fills them.
void Custom::build() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double a = s.layout.a, top = s.layout.topBgY0 + s.layout.topBgY;
    book_ = s.shell.levelSelect;
    units_ = unitCount(bookWords(app_, book_).size());
    const std::string bookText = std::to_string(book_);
    // "0", and a unit the book no longer has after a sync shortened it,
    // start from the book's first and last units.
    fields_[0] = choiceRecord(app_, "customUnit1_" + bookText, 1, units_, 1);
    // In a book of 10 units with nothing stored the fields show 1 and 10; a stored last unit of 12
    // also becomes 10.
    fields_[1] = choiceRecord(app_, "customUnit2_" + bookText, 1, units_, units_);
    // A missing record does not equal 1.0, so a filter that was never stored starts unticked.
    bookmarkedOnly_ = app_.records.number("customSave") == 1.0;
    familiarityOnly_ = app_.records.number("customMemory") == 1.0;
    // 0 means that no valid class is stored; drawClassDots() and recount() treat it as class 1.
    familiarityClass_ = choiceRecord(app_, "customMemoryColor", 1, 5, 0);
    editing_ = 0;

    studyBackground(app_, view());
    addTopBar(app_, "範圍選擇", 160, view());
    // The panel is placed by its centre, halfway between the first and last rows: 85 below `top`,
    // and 120 high when a is 1.
    settingsPanel(app_, view(), top + (kRangeY + kClassY) / 2, kClassY - kRangeY + 50 * a);
    auto label = [&](const std::string& text, double y) {
        auto t = e.newText(view(), text, kLabelX, top + y, Font::system(), 15);
        t->anchorX = 0;
        t->fill = Color::grey(0);
        return t;
    };

    auto range = label("選擇範圍(Unit)", kRangeY);
    range->fill = Color::grey(0.15);
    for (int which = 0; which < 2; ++which) addField(which, kFieldX[which], top + kRangeY);
    auto tilde = e.newText(view(), "~", (kFieldX[0] + kFieldX[1]) / 2, top + kRangeY,
                           Font::systemBold(), 16);
    tilde->align = engine::Text::Align::Center;
    tilde->fill = Color::grey(0.15);
    showFields();

    label("只選加入書籤的單字", kSavedY);
    // The press handler has to exist before checkBox() can return the tick it toggles. Both share
    // this holder, which is filled after the call.
    auto savedTick = std::make_shared<std::weak_ptr<engine::Image>>();
    *savedTick = checkBox(
        app_, view(), kBoxX, top + kSavedY, bookmarkedOnly_,
        [this, savedTick] {
            bookmarkedOnly_ = !bookmarkedOnly_;
            if (auto t = savedTick->lock()) t->isVisible = bookmarkedOnly_;
            app_.saveRecord("customSave", bookmarkedOnly_ ? 1 : 0);
            recount();
        },
        "customSave");

    auto classLabel = label("選擇熟悉度", kClassY);
    classDotX_ = kLabelX + classLabel->width() + 15;
    classDotY_ = top + kClassY;
    drawClassDots();
    engine::ButtonOptions dot =
        touchArea(classDotX_, classDotY_, 80 * s.layout.ipadScale, 60 * s.layout.ipadScale * a);
    dot.fillDefault = dot.fillOver = Color{1, 1, 1, 0.01};
    dot.onPress = [this](const TouchEvent&) {
        // The next class is worked out from the record: 2 gives 3, 5 wraps round to 1, and the
        // fallback 0 gives 1.
        int next = choiceRecord(app_, "customMemoryColor", 1, 5, 0) + 1;
        if (next == 6) next = 1;
        app_.saveRecord("customMemoryColor", next);
        // The class can be changed while its filter is unticked; recount() then leaves it out of
        // the request.
        familiarityClass_ = next;
        drawClassDots();
        recount();
    };
    engine::Button::make(e, view(), std::move(dot))->name = "classDot";
    auto classTick = std::make_shared<std::weak_ptr<engine::Image>>();
    *classTick = checkBox(
        app_, view(), kBoxX, top + kClassY, familiarityOnly_,
        [this, classTick] {
            familiarityOnly_ = !familiarityOnly_;
            if (auto t = classTick->lock()) t->isVisible = familiarityOnly_;
            app_.saveRecord("customMemory", familiarityOnly_ ? 1 : 0);
            recount();
        },
        "customMemory");

    const double mbg = s.theme.mainBgColor;
    auto count = e.newText(view(), "", 160, top + kCountY, Font::system(), 15);
    // The text's grey is derived from the background's so that the two stay apart: a background of
    // 1 gives 0.15, and a dark one of 0.08 gives 0.77.
    count->align = engine::Text::Align::Center;
    count->fill = Color::grey(std::abs(1 - mbg - 0.15));
    count_ = count;
    auto note =
        e.newText(view(), "將隨機挑選其中的35個單字", 160, top + kNoteY, Font::system(), 12);
    note->align = engine::Text::Align::Center;
    note->fill = Color::grey(std::abs(1 - mbg - 0.3));
    note_ = note;

    btn1(
        app_, "確認", 160, 400, 80, 31, [this](const TouchEvent&) { showCustomWordsArray1(); },
        view())
        ->name = "confirmButton";
    backBtn(
        app_, [this](const TouchEvent&) { goBack(); }, view());
    recount();
}

// The wheel and its catcher sit in the stage overlay, outside view(), so they have to be removed
// here or they would outlast the screen.
void Custom::leaving() {
    closeWheel();
}

// The label starts blank because showFields() writes the number once both buttons exist.
void Custom::addField(int which, double x, double y) {
    auto button =
        engine::Button::make(app_.engine, view(),
                             {.x = x,
                              .y = y,
                              .width = 50,
                              .height = 30 * app_.state.layout.a,
                              .defaultFile = "image/no.png",
                              .overFile = "image/no1.png",
                              .label = " ",
                              .font = Font::systemBold(),
                              .fontSize = 16,
                              .labelDefault = Color::grey(0.15),
                              .labelOver = Color::grey(0.15),
                              .onRelease = [this, which](const TouchEvent&) { openWheel(which); }});
    button->name = which == 0 ? "firstUnit" : "lastUnit";
    fieldButtons_[which] = button;
}

void Custom::showFields() {
    for (int which = 0; which < 2; ++which) {
        if (auto button = fieldButtons_[which].lock()) {
            button->setLabel(std::to_string(fields_[which]));
            // Full opacity marks the field that the wheel edits or edited last.
            button->alpha = which == editing_ ? 1 : 0.6;
        }
    }
}

// Any open wheel is closed first: wheel_ and catcher_ track a single pair, and overwriting them
// would put the older pair out of reach of closeWheel().
void Custom::openWheel(int which) {
    auto& e = app_.engine;
    editing_ = which;
    showFields();
    closeWheel();
    engine::Group& above = *e.stage().overlay();
    auto catcher = e.newRect(above, 160, 240, 320, 480);
    catcher->fill = Color{0, 0, 0, 0.01};
    catcher->name = "wheelCatcher";
    catcher_ = catcher;
    std::vector<std::string> labels;
    // The label at index 0 is unit 1, which is why the catcher adds 1 to the selected index.
    for (int u = 1; u <= units_; ++u) labels.push_back(std::to_string(u));
    auto wheel = engine::PickerWheel::make(e, above,
                                           {.left = 0,
                                            .top = kWheelTop,
                                            .width = 320,
                                            .height = 160,
                                            .labels = labels,
                                            .rowHeight = 32,
                                            .fontSize = 14});
    wheel->name = "unitWheel";
    wheel_ = wheel;

    // The touch that closes the wheel goes no further: the catcher keeps it
    // to its end, out of sight.
    std::weak_ptr<engine::Rect> weak = catcher;
    // The listener belongs to the catcher, so it holds it weakly; a strong pointer would make the
    // catcher keep itself alive.
    catcher->setTouchListener([this, weak](const TouchEvent& ev) {
        auto c = weak.lock();
        if (!c) return true;
        if (ev.phase == TouchEvent::Phase::Began) {
            app_.engine.stage().setFocus(c, ev.id);
            // The index is read before the wheel is removed. If there is none, the field keeps its
            // old unit.
            std::optional<size_t> chosen;
            if (auto w = wheel_.lock()) chosen = w->selectedIndex();
            if (auto w = wheel_.lock()) w->removeSelf();
            c->isVisible = false;
            if (chosen) fields_[editing_] = static_cast<int>(*chosen) + 1;
            // The field just edited wins and the other follows, so first never exceeds last. With
            // 3 to 8, picking 10 as the first gives 10 to 10; picking 2 as the last gives 2 to 2.
            if (editing_ == 0 && fields_[1] < fields_[0]) fields_[1] = fields_[0];
            if (editing_ == 1 && fields_[1] < fields_[0]) fields_[0] = fields_[1];
            showFields();
            recount();
        } else if (ev.phase == TouchEvent::Phase::Ended ||
                   ev.phase == TouchEvent::Phase::Cancelled) {
            app_.engine.stage().clearFocus(ev.id);
            c->removeSelf();
        }
        return true;
    });
}

void Custom::closeWheel() {
    if (auto wheel = wheel_.lock()) wheel->removeSelf();
    if (auto catcher = catcher_.lock()) catcher->removeSelf();
}

// Replaces the whole group, since the number of dots depends on the class. classDotX_ and
// classDotY_ must be set before the first call.
void Custom::drawClassDots() {
    auto& e = app_.engine;
    if (auto old = classDots_.lock()) old->removeSelf();
    auto dots = e.newGroup(view());
    dots->name = "classDots";
    classDots_ = dots;
    const int shown = familiarityClass_ == 0 ? 1 : familiarityClass_;
    std::vector<std::pair<double, int>> placed = {{0, shown}};
    // Class 5 takes in everything but level 3, so its dots are grey for unrated, then the colours
    // of levels 1 and 2.
    if (shown == 5) placed.insert(placed.end(), {{11, 1}, {22, 2}});
    for (auto [dx, c] : placed) {
        auto dot = e.newCircle(*dots, classDotX_ + dx, classDotY_, 8);
        // The radius of 8 shrinks to 4 across, and to 4 times a in height.
        dot->xScale = 0.5;
        dot->yScale = 0.5 * app_.state.layout.a;
        dot->fill = classColor(c);
    }
}

// Stores the range, then rebuilds selection_ from the full book. Starting over is necessary
// because the previous selection_ has already been cut and may lack words that a wider range or a
// lifted filter brings back.
void Custom::recount() {
    const std::string bookText = std::to_string(book_);
    app_.saveRecord("customUnit1_" + bookText, fields_[0]);
    app_.saveRecord("customUnit2_" + bookText, fields_[1]);
    RangeRequest request{
        .first = fields_[0], .last = fields_[1], .bookmarkedOnly = bookmarkedOnly_};
    if (familiarityOnly_) request.familiarityClass = familiarityClass_ == 0 ? 1 : familiarityClass_;
    selection_ =
        rangeSelection(bookWords(app_, book_), request,
                       loadNumberList(app_, bookmarkFile(book_)).value_or(std::vector<int>{}),
                       FamiliarityMap::load(app_, book_));
    // The size is taken before the cut, so the text reports the words in range and not the words
    // kept: with 80 matches it says 80, the note appears, and selection_ ends up with 35.
    const size_t n = selection_.size();
    if (auto count = count_.lock()) count->setText("範圍內的單字: " + std::to_string(n));
    if (auto note = note_.lock()) note->isVisible = n > kUnitWords;
    randomCut(selection_, kUnitWords, app_.random);
}

void Custom::showCustomWordsArray1() {
    // Ties the alert's answer to this screen's lifetime, because the user may reply after the
    // screen has gone.
    auto answer = [this](auto fn) { return engine::guarded(lifetime(), std::move(fn)); };
    std::optional<std::vector<int>> saved = loadCustomUnit(app_, book_);
    engine::Alerts* alerts = app_.platform.alerts;
    // The question is asked only if there is something to lose and something to replace it with;
    // an empty selection falls through to the plain notice. Without an alert service neither
    // branch saves.
    if (saved && !saved->empty() && !selection_.empty()) {
        if (alerts)
            alerts->show({"提示", "是否建立新的自訂單元?\n將會覆蓋舊的資料", {"NO", "YES"}},
                         answer([this](int chosen) {
                             // The answer is the button's index, so 1 is YES; any other value
                             // leaves the saved unit as it was.
                             if (chosen == 1) saveAndGo();
                         }));
    } else if (selection_.empty()) {
        if (alerts) alerts->show({"提示", "目前範圍內沒有單字", {"OK"}}, [](int) {});
    } else {
        saveAndGo();
    }
}

void Custom::saveAndGo() {
    // A unit that could not be saved keeps the picker open: going to the
    // list would show the old unit as if it were the new one.
    if (!saveCustomUnit(app_, book_, selection_)) return;
    // The mode is set before the scene change, so that it is in place when the list is shown.
    app_.state.study.page05Mode = "custom";
    app_.engine.scenes().gotoScene(app_.state.study.wordList);
}

}  // namespace app
