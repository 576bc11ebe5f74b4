/*
 * Builds a scrolling page of settings sections, each a panel with rows of ticks, steppers or a
 * slider, and keeps the choices as records. A record sets the first state of its control; from
 * then on the tick, the value or the knob carries the state, and its handler saves it. An arrow
 * press runs through stepBy and refreshStepper, while a drag of the knob runs through rateAt and
 * stays in draggedRate_ until the touch ends. Widgets are held weakly and locked before use, so
 * the page does not own them.
 */
#include "study/combined/page07.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/button.h"
#include "lib/btn.h"
#include "lib/topBar.h"
#include "study/combined/settingRecords.h"
#include "study/combined/settingsParts.h"
#include "study/studyList.h"

namespace app {

using engine::Color;
using engine::Font;
using engine::TouchEvent;

namespace {

const double kLabelX = 30, kBoxX = 270;
const double kLessX = 222, kValueX = 250, kMoreX = 278;
// The track's centre and the way the knob's centre can go: from 220 - 57.2 = 162.8 to 220 + 57.2 =
// 277.2.
const double kTrackX = 220, kTravel = 114.4;

const char* kOrderKey = "page07_mode2";
struct Flag {
    const char* label;
    const char* key;
};
const Flag kRowButtons[] = {{"線上字典(放大鏡)", "page07_mode3"},
                            {"書籤(愛心)", "page07_mode4"},
                            {"圖片搜尋", "page07_mode5"},
                            {"熟悉度", "page07_mode10"}};

}  // namespace

// The added 2 and 0.39 together make the lowest rate 0.41: fraction 0 gives 0.02 + 0.39 = 0.41,
// 0.5 gives 0.52 + 0.39 = 0.91 and 1 gives 1.02 + 0.39 = 1.41. Fractions outside 0 to 1 count as
// the nearer end.
double Page07::rateAt(double fraction) {
    // The knob's place comes out a hair below a whole hundredth (the centre
    // as 0.4999999...): the margin keeps it on the hundredth it stands on.
    return std::floor(100 * std::clamp(fraction, 0.0, 1.0) + 2 + 1e-9) / 100 + 0.39;
}

Page07::Page07(App& app)
    : Screen(app, {.back = Back::to(app.state.study.wordList),
                   .alsoRemove = {"level0", "level", app.state.study.wordList}}) {}

void Page07::build() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double a = s.layout.a, scale = s.layout.ipadScale;
    const double top = s.layout.topBgY0 + s.layout.topBgY;
    studyBackground(app_, view());

    // The scrolled part ends 40 * a above the bottom area, which leaves a strip for the confirm
    // button. On a very low layout the height stops at 0 instead of going negative.
    auto scroll = engine::ScrollView::make(
        e, view(),
        {.left = 0,
         .top = top,
         .width = 320,
         .height = std::max(0.0, 480 - s.layout.bottomHeight - 40 * a - top),
         .hideBackground = true});
    engine::Group& g = scroll->content();
    const double first = 47 * scale * a, next = 30 * scale * a;
    // Row centres of a section that begins at `start`. With both factors 1, the first section's
    // rows stand at 47, 77 and 107; the next section starts at 107 + 6 = 113, so its first row is
    // at 160.
    auto rowY = [&](double start, int row) { return start + first + row * next; };

    // The order: one tick among three rows.
    double start = 0;
    // A panel goes in before its rows' labels and boxes, so that it lies behind them.
    addPanel(g, rowY(start, 0), rowY(start, 2));
    const int order = choiceRecord(app_, kOrderKey, 1, 3, 1);
    const char* orderLabels[] = {s.study.page05Mode == "wrong" ? "依單元排序" : "基本排序",
                                 "以書籤(愛心)為優先", "依熟悉度排序"};
    for (int i = 0; i < 3; ++i) {
        addLabel(g, orderLabels[i], rowY(start, i));
        const int choice = i + 1;
        // The ticks are kept in the order of the choices, so index k stands for choice k + 1. A
        // press shows that one tick and hides the others; pressing the chosen row again leaves it
        // ticked.
        orderTicks_.push_back(addCheckBox(
            g, rowY(start, i), order == choice,
            [this, choice] {
                for (size_t k = 0; k < orderTicks_.size(); ++k)
                    if (auto tick = orderTicks_[k].lock())
                        tick->isVisible = static_cast<int>(k) + 1 == choice;
                app_.saveRecord(kOrderKey, choice);
            },
            "order" + std::to_string(choice)));
    }

    // The row buttons: 2 hides a button, any other value shows it.
    start = rowY(start, 2) + 6;
    addPanel(g, rowY(start, 0), rowY(start, 3));
    for (int i = 0; i < 4; ++i) {
        const Flag flag = kRowButtons[i];
        addLabel(g, flag.label, rowY(start, i));
        // The handler needs the tick that addCheckBox only returns after taking the handler, so
        // both share a slot that is filled afterwards. The slot holds the tick weakly, which keeps
        // the handler from owning the picture.
        auto tick = std::make_shared<std::weak_ptr<engine::Image>>();
        *tick = addCheckBox(
            g, rowY(start, i), buttonShown(app_, flag.key),
            [this, flag, tick] {
                auto t = tick->lock();
                if (!t) return;
                // The tick's visibility is the setting itself: it is flipped first, then stored as
                // 1 or 2.
                t->isVisible = !t->isVisible;
                app_.saveRecord(flag.key, t->isVisible ? 1 : 2);
            },
            flag.key);
    }

    // The reading settings, with a note under the last row.
    start = rowY(start, 3) + 6;
    const double noteY = rowY(start, 5) + 24 * a;
    // The note is made before its panel because the panel's height depends on the height of the
    // wrapped text. That order would leave it behind the panel, hence the toFront below.
    auto note = e.newText(g, "(有些裝置可能無法正常撥放中文)", 160, noteY, Font::system(),
                          0.75 * 13.5 * scale, 290);
    note->align = engine::Text::Align::Center;
    note->fill = Color::grey(0.4);
    addPanel(g, rowY(start, 0), rowY(start, 5), note->height() + 12 * a);
    note->toFront();
    const char* steppedLabels[] = {"英文播放次數", "間格秒數", "朗讀次數"};
    // Each entry gives record key, step, lowest, highest and current value; addStepper fills in
    // the three empty widget references.
    const Stepper stepped[] = {
        {"page07_mode6", 1, 1, 5, rangedRecord(app_, "page07_mode6", 1, 5, 2), {}, {}, {}},
        {"page07_mode7", 0.25, 1, 4, rangedRecord(app_, "page07_mode7", 1, 4, 2), {}, {}, {}},
        {"page07_mode12", 1, 1, 5, rangedRecord(app_, "page07_mode12", 1, 5, 1), {}, {}, {}}};
    for (int i = 0; i < 3; ++i) {
        addLabel(g, steppedLabels[i], rowY(start, i));
        addStepper(g, rowY(start, i), stepped[i]);
    }
    addLabel(g, "播放速度", rowY(start, 3));
    addSlider(g, rowY(start, 3), next, rangedRecord(app_, "page07_mode8", 0.01, 100, 0.9));
    const Flag reading[] = {{"播放字母", "page07_mode14"}, {"播放中文", "page07_mode13"}};
    for (int i = 0; i < 2; ++i) {
        const Flag flag = reading[i];
        addLabel(g, flag.label, rowY(start, 4 + i));
        auto tick = std::make_shared<std::weak_ptr<engine::Image>>();
        *tick = addCheckBox(
            g, rowY(start, 4 + i), switchedOn(app_, flag.key),
            [this, flag, tick] {
                auto t = tick->lock();
                if (!t) return;
                t->isVisible = !t->isVisible;
                // Off is stored as 0 here, not as the 2 of the row buttons, so the two kinds of
                // records must not share a handler.
                app_.saveRecord(flag.key, t->isVisible ? 1 : 0);
            },
            flag.key);
    }

    // Dark mode, at once: the background now, the screens as they build.
    start = noteY + 6;
    addPanel(g, rowY(start, 0), rowY(start, 0));
    addLabel(g, "黑底模式", rowY(start, 0));
    auto darkTick = std::make_shared<std::weak_ptr<engine::Image>>();
    *darkTick = addCheckBox(
        g, rowY(start, 0), switchedOn(app_, "page07_mode11"),
        [this, darkTick] {
            auto t = darkTick->lock();
            if (!t) return;
            t->isVisible = !t->isVisible;
            // Must come before the grey is worked out, which reads this record back: 0.92 gives a
            // background of |1 - 0.92| = 0.08, nearly black, and 0 gives 1, white.
            app_.saveRecord("page07_mode11", t->isVisible ? 0.92 : 0);
            ThemeState& theme = app_.state.theme;
            theme.mainBgColor = std::abs(1 - app_.records.number("page07_mode11").value_or(0));
            if (app_.platform.system) app_.platform.system->setBackgroundGrey(theme.mainBgColor);
        },
        "page07_mode11");
    // Lengthens what the page scrolls.
    e.newText(g, "", 160, start + 200, Font::system(), 10);

    // The bar and the confirm button go into the page's view, not the scrolled content, so they
    // stay in place while the rows move.
    addTopBar(app_, "設定", 160, view());
    btn1(
        app_, "確 認", 160, 480 - s.layout.bottomHeight - 25 * a, 80, 31,
        [this](const TouchEvent&) { confirm(); }, view())
        ->name = "confirmButton";
}

void Page07::addLabel(engine::Group& g, const std::string& label, double y) {
    auto text = app_.engine.newText(g, label, kLabelX, y, Font::system(),
                                    13.5 * app_.state.layout.ipadScale);
    text->anchorX = 0;
    text->fill = Color::grey(0);
}

// `firstY` and `lastY` are row centres; the panel reaches 17.5 * a beyond both, and `extra`
// lengthens it downwards only. With a = 1, rows from 47 to 107 give a height of 95 around the
// centre 77.
void Page07::addPanel(engine::Group& g, double firstY, double lastY, double extra) {
    const double a = app_.state.layout.a;
    const double height = lastY - firstY + 35 * a + extra;
    settingsPanel(app_, g, firstY - 17.5 * a + height / 2, height);
}

std::shared_ptr<engine::Image> Page07::addCheckBox(engine::Group& g, double y, bool ticked,
                                                   std::function<void()> onPress,
                                                   const std::string& name) {
    return checkBox(app_, g, kBoxX, y, ticked, std::move(onPress), name);
}

void Page07::addStepper(engine::Group& g, double y, Stepper stepper) {
    auto& e = app_.engine;
    const double a = app_.state.layout.a, scale = app_.state.layout.ipadScale;
    // The place this stepper will have once it is pushed below. The arrows keep this index rather
    // than a reference, since a later push can move the vector's elements.
    const size_t index = steppers_.size();
    auto arrow = [&](double x, double direction, const std::string& name) {
        auto button =
            pictureButton(app_, g,
                          {.file = "image/arrowRightGreen.png",
                           .x = x,
                           .y = y,
                           .width = 20 * scale,
                           .height = 24 * scale * a,
                           .onRelease = [this, index, direction] { stepBy(index, direction); },
                           .name = name});
        // The one picture points right; a scale of -1 mirrors it for the left arrow.
        button->xScale = direction;
        for (const auto& child : button->children())
            if (auto image = std::dynamic_pointer_cast<engine::Image>(child))
                image->tint = tickTint(app_.state.theme, 0.8);
        return button;
    };
    stepper.less = arrow(kLessX, -1, stepper.key + "Less");
    stepper.more = arrow(kMoreX, 1, stepper.key + "More");
    auto value =
        e.newText(g, numberText(stepper.value), kValueX, y, Font::system(), 1.1 * 13.5 * scale);
    value->align = engine::Text::Align::Center;
    value->fill = Color::grey(0);
    value->name = stepper.key + "Value";
    stepper.text = value;
    steppers_.push_back(std::move(stepper));
    refreshStepper(steppers_.back());
}

// Clamping stops the value exactly at its ends: an interval of 3.75 goes to 4, and a further step
// up leaves it at 4. `index` must belong to a stepper already added, otherwise at() throws.
void Page07::stepBy(size_t index, double direction) {
    Stepper& stepper = steppers_.at(index);
    stepper.value = std::clamp(stepper.value + direction * stepper.step, stepper.lo, stepper.hi);
    app_.saveRecord(stepper.key, stepper.value);
    refreshStepper(stepper);
}

void Page07::refreshStepper(const Stepper& stepper) {
    if (auto text = stepper.text.lock()) text->setText(numberText(stepper.value));
    // Exact comparison of doubles works here because clamp returns the bound itself at either end.
    // The arrow that could lead no further is hidden.
    if (auto less = stepper.less.lock()) less->isVisible = stepper.value != stepper.lo;
    if (auto more = stepper.more.lock()) more->isVisible = stepper.value < stepper.hi;
}

void Page07::addSlider(engine::Group& g, double y, double rowStep, double rate) {
    auto& e = app_.engine;
    const double a = app_.state.layout.a;
    e.newImage(g, "image/imgControlBar.png", kTrackX, y, 130, 4 * a);
    for (auto [sign, x] : {std::pair{"-", kTrackX - 73}, std::pair{"+", kTrackX + 73}}) {
        auto t = e.newText(g, sign, x, y, Font::system(), 16);
        t->align = engine::Text::Align::Center;
        t->fill = Color::grey(0.1);
    }
    auto knob = e.newImage(g, "image/carrotP.png", 0, y, 120, 40.8 * a);
    knob->tint = tickTint(app_.state.theme, 1);
    knob->name = "speedKnob";
    // The picture is a small grip on a wide clear area that is higher than
    // a row: it takes touches only within its own row, halfway to the rows
    // above and below, so the stepper and the check box there keep theirs.
    const double half = std::min(knob->height(), rowStep) / 2;
    knob->touchArea = engine::Bounds{-knob->width() / 2, -half, knob->width() / 2, half};
    knob_ = knob;
    // The knob stands at the fraction rate - 0.4 of its way: 0.9 puts it at 162.8 + 57.2 = 220,
    // the centre. The record may hold up to 100, and moveKnob then leaves the knob at the right
    // end.
    moveKnob(kTrackX - kTravel / 2 + kTravel * (rate - 0.4));

    // The knob holds this listener, so a shared pointer in it would keep the knob alive for good.
    std::weak_ptr<engine::Image> weak = knob;
    knob->setTouchListener([this, weak](const TouchEvent& ev) {
        auto k = weak.lock();
        if (!k) return false;
        // Without a touch that began on the knob, moves and ends are left to others.
        if (ev.phase != TouchEvent::Phase::Began && !dragging_) return false;
        // Taken from the finger, not from the knob, and cut to the track: a finger at 191.4 is
        // 28.6 / 114.4 = 0.25 along, which rateAt turns into 0.66.
        const double fraction = std::clamp((ev.x - (kTrackX - kTravel / 2)) / kTravel, 0.0, 1.0);
        switch (ev.phase) {
            case TouchEvent::Phase::Began:
                // With the focus, the knob keeps getting this touch after the finger leaves its
                // narrow touch area.
                app_.engine.stage().setFocus(k, ev.id);
                dragging_ = true;
                moveKnob(ev.x);
                break;
            case TouchEvent::Phase::Moved:
                moveKnob(ev.x);
                // Moves only remember the rate; the record is written when the touch ends.
                draggedRate_ = rateAt(fraction);
                break;
            case TouchEvent::Phase::Ended:
            // A cancelled touch counts like a finished one: the focus is released and the last
            // rate is stored.
            case TouchEvent::Phase::Cancelled:
                dragging_ = false;
                app_.engine.stage().clearFocus(ev.id);
                draggedRate_ = rateAt(fraction);
                app_.saveRecord("page07_mode8", *draggedRate_);
                return true;
        }
        // The button sounds' channel plays at the knob's place while it is held.
        if (app_.platform.sound) app_.platform.sound->setVolume(fraction, 2);
        return true;
    });
}

void Page07::moveKnob(double x) {
    if (auto knob = knob_.lock())
        knob->x = std::clamp(x, kTrackX - kTravel / 2, kTrackX + kTravel / 2);
}

void Page07::confirm() {
    // Copied before the scene change, so what is stored is the rate at the press. Without a drag
    // there is none, and the record stays untouched.
    const std::optional<double> rate = draggedRate_;
    app_.engine.scenes().gotoScene(app_.state.study.wordList);
    // A drag whose end the knob did not see is stored now.
    if (rate) app_.saveRecord("page07_mode8", *rate);
}

}  // namespace app
