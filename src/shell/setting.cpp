#include "shell/setting.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/files.h"
#include "engine/widgets/button.h"
#include "lib/btn.h"
#include "shell/colorPicker.h"

namespace app {

using engine::Color;
using engine::Font;
using engine::TouchEvent;

namespace {

// Applied by the default-colour button. It is not the colour the app starts with, which setTheme
// makes from 24, 97 and 174.
const Color kDefaultColour{0.36, 0.546, 0.795, 1};
const Color kSelectedLanguage{0.24, 0.425, 0.66, 1};

struct Language {
    const char* label;
    int number;  // the record "language"
    double x;
};
// languages_ holds two entries and is indexed in step with this table, so another row here needs a
// larger array there.
const Language kLanguages[] = {{"简体", 1, 216}, {"繁體", 2, 276}};

// Keeps text readable on either background: a light one of 1 gives a dark grey of 0.2, and the
// dark one of 0.08 gives a light grey of 0.72.
double labelGrey(double mainBgColor) {
    return std::abs(1 - mainBgColor - 0.2);
}

std::shared_ptr<engine::Text> leftText(App& app, engine::Group& g, const std::string& text,
                                       double y, double size) {
    auto t = app.engine.newText(g, text, 30, y, Font::system(), size);
    t->anchorX = 0;
    t->fill = Color::grey(labelGrey(app.state.theme.mainBgColor));
    return t;
}

}  // namespace

Setting::Setting(App& app) : Screen(app, {.back = Back::to("level0")}) {}

void Setting::build() {
    const AppState& s = app_.state;
    const double a = s.layout.a;
    start_ = s.theme.color();
    leftTaps_ = rightTaps_ = 0;
    // Every row appends its label, so the list starts empty; otherwise a second build would leave
    // labels of the first one in it.
    labels_.clear();

    addTitleBar();
    const double swatchY = s.layout.topBgY0 + s.layout.topBgY + 115 * a;
    addColourButtons(swatchY);

    // The first row stays hidden: laid out, fully transparent, untouchable.
    auto statusBarTick = addCheckRow("狀態列", swatchY + 42.5 * a,
                                     app_.records.number("page07_mode12").value_or(0) != 0);
    // back() is the label addCheckRow has just appended, so this must stay directly after that
    // call. Dark mode changes only the label's fill, which leaves it hidden.
    labels_.back()->alpha = 0;
    statusBarTick->parent()->alpha = 0;

    darkTick_ = addCheckRow("黑底模式", swatchY + 77.5 * a,
                            app_.records.number("page07_mode11").value_or(0) != 0);
    // The listener sits on the group, so the box and the tick both respond. It toggles only when a
    // touch begins, so that one tap counts once, and returns true for every phase to keep the
    // touch from going further.
    darkTick_->parent()->setTouchListener([this](const TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::Began) toggleDarkMode();
        return true;
    });
    darkTick_->parent()->name = "darkModeBox";

    addLanguage(swatchY + 130 * a);
    addHiddenGesture();
}

void Setting::shown() {
    app_.log("Scene : " + name());
}

void Setting::leaving() {
    colorPicker::close(app_);
    dialog_.reset();
}

void Setting::addTitleBar() {
    auto& e = app_.engine;
    const LayoutState& l = app_.state.layout;
    // Drawn here rather than by addTopBar, so that a new theme colour
    // repaints it at once.
    const double bottom = l.topBgY0 + l.topBgY;
    bar_ = e.newRect(view(), 160, bottom / 2, 320, bottom);
    bar_->fill = app_.state.theme.color();
    auto title =
        e.newText(view(), "其它設定", 160, l.topBgY0 + l.topBgY / 2, Font::systemBold(), 18);
    title->align = engine::Text::Align::Center;
    title->fill = Color::grey(1);
    backBtn(
        app_, [this](const TouchEvent&) { goBack(); }, view());
}

void Setting::addColourButtons(double swatchY) {
    auto& e = app_.engine;
    const double a = app_.state.layout.a;
    Color pressed = kDefaultColour;
    pressed.a = 0.6;
    engine::Button::make(
        e, view(),
        {.x = 160,
         .y = swatchY - 60 * a,
         .width = 100,
         .height = 31 * a,
         .shape = engine::ButtonOptions::Shape::RoundedRect,
         .cornerRadius = 5,
         .fillDefault = kDefaultColour,
         .fillOver = pressed,
         .label = "預設顏色",
         .fontSize = 16,
         .labelDefault = Color::grey(1),
         .labelOver = Color::grey(1),
         .onRelease = [this](const TouchEvent&) { setThemeColour(kDefaultColour); }});

    swatch_ = e.newRoundedRect(view(), 160, swatchY, 100, 31 * a, 5);
    swatch_->fill = app_.state.theme.color();
    swatch_->stroke = Color::grey(0);
    swatch_->strokeWidth = 1;
    // The label is the swatch's touch area's own: on a tall screen, where it
    // is higher than 31 x a, a tap anywhere on it opens the picker.
    engine::ButtonOptions o = touchArea(160, swatchY, 100, 31 * a);
    o.label = "目前顏色";
    o.fontSize = 16;
    o.labelDefault = o.labelOver = Color::grey(1);
    o.onRelease = [this](const TouchEvent&) {
        colorPicker::show(app_, lifetime(), [this](const Color& picked) { setThemeColour(picked); },
                          {.r = start_.r, .g = start_.g, .b = start_.b, .alpha = 1});
    };
    engine::Button::make(e, view(), std::move(o))->name = "colorSwatch";
}

std::shared_ptr<engine::Image> Setting::addCheckRow(const std::string& label, double y, bool on) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double a = s.layout.a, scale = s.layout.ipadScale;
    labels_.push_back(leftText(app_, view(), label, y, 15));
    // The box and its tick in one group, which takes the box's touches.
    auto box = e.newGroup(view());
    e.newImage(*box, "image/checkBox2.png", 278, y, 29.5 * scale, 29.5 * scale * a);
    auto tick = e.newImage(*box, "image/tick2.png", 278, y, 18 * scale, 18 * scale * a);
    // The fourth root lightens the theme colour while keeping its hue recognisable: 24, 97 and 174
    // out of 255 become about 0.55, 0.79 and 0.91.
    tick->tint = Color{std::pow(s.theme.rgb1, 0.25), std::pow(s.theme.rgb2, 0.25),
                       std::pow(s.theme.rgb3, 0.25), 1};
    tick->alpha = 0.8;
    // The visibility is also the switch's state: toggleDarkMode reads it to decide which way to
    // go.
    tick->isVisible = on;
    return tick;
}

void Setting::addLanguage(double y) {
    auto& e = app_.engine;
    const double a = app_.state.layout.a;
    labels_.push_back(leftText(app_, view(), "簡繁轉換", y, 15));
    note_ = leftText(app_, view(), "(重新打開APP即可生效)", y + 24 * a, 12);
    note_->fill = Color::grey(std::abs(1 - app_.state.theme.mainBgColor - 0.42));

    Color pressed = kSelectedLanguage;
    pressed.a = 0.6;
    for (size_t i = 0; i < std::size(kLanguages); ++i) {
        const Language& language = kLanguages[i];
        // Stays visible under the button, so the language not chosen still has an outline when
        // selectLanguage fades its button.
        auto backdrop = e.newRoundedRect(view(), language.x, y, 50, 25 * a, 5);
        backdrop->fill = Color::grey(1, 0.65);
        backdrop->stroke = Color::grey(0);
        backdrop->strokeWidth = 1;
        auto button = engine::Button::make(e, view(),
                                           {.x = language.x,
                                            .y = y,
                                            .width = 50,
                                            .height = 25 * a,
                                            .shape = engine::ButtonOptions::Shape::RoundedRect,
                                            .cornerRadius = 5,
                                            .fillDefault = kSelectedLanguage,
                                            .fillOver = pressed,
                                            .onRelease = [this, i](const TouchEvent&) {
                                                // Stored again when it was the choice already.
                                                app_.saveRecord("language", kLanguages[i].number);
                                                selectLanguage(kLanguages[i].number);
                                            }});
        button->name = std::string("language") + language.label;
        auto text = e.newText(view(), language.label, language.x, y, Font::system(), 16);
        text->align = engine::Text::Align::Center;
        languages_[i] = {button, text};
    }
    // Only a stored 1 selects the first language. A missing record or any other number falls to 2.
    selectLanguage(app_.records.number("language") == 1.0 ? 1 : 2);
}

void Setting::addHiddenGesture() {
    auto& e = app_.engine;
    // The offset lifts the buttons clear of the bottom margin: a bottomHeight of 30 puts them at
    // 435. They cover x 0 to 110 and 210 to 320, which leaves the middle free.
    const double y = 465 - app_.state.layout.bottomHeight;
    for (bool left : {true, false}) {
        engine::Button::make(e, view(),
                             {.x = left ? 55.0 : 265.0,
                              .y = y,
                              .width = 110,
                              .height = 30,
                              .shape = engine::ButtonOptions::Shape::Rect,
                              .fillDefault = Color::grey(1, 0.01),
                              .fillOver = Color::grey(1, 0.1),
                              .onRelease = [this, left](const TouchEvent&) { tapCorner(left); }})
            ->name = left ? "settingLeftCorner" : "settingRightCorner";
    }
}

void Setting::setThemeColour(const Color& colour) {
    ThemeState& theme = app_.state.theme;
    theme.rgb1 = colour.r;
    theme.rgb2 = colour.g;
    theme.rgb3 = colour.b;
    // The bar and start_ take the colour back from the theme, which receives only the three
    // components, so a picked alpha does not reach them.
    bar_->fill = theme.color();
    swatch_->fill = colour;
    start_ = theme.color();
    // Saved for the record; every start begins with the start-up colour.
    const std::string path = app_.documentsPath("rgbs.json");
    // A failed write is only logged; the new colour is already in use and stays for this run.
    if (!writeFileAtomically(path, nlohmann::json::array({colour.r, colour.g, colour.b}).dump()))
        app_.log("Could not save " + path);
}

void Setting::toggleDarkMode() {
    ThemeState& theme = app_.state.theme;
    const bool on = !darkTick_->isVisible;
    darkTick_->isVisible = on;
    // Saved first, because the next line derives the background from the record. On stores 0.92
    // and gives 0.08, off stores 0 and gives 1; start-up applies the same formula, so the choice
    // carries over.
    app_.saveRecord("page07_mode11", on ? 0.92 : 0);
    theme.mainBgColor = std::abs(1 - app_.records.number("page07_mode11").value_or(0));
    app_.platform.system->setBackgroundGrey(theme.mainBgColor);
    for (auto& label : labels_) label->fill = Color::grey(labelGrey(theme.mainBgColor));
    note_->fill = Color::grey(std::abs(1 - theme.mainBgColor - 0.4));
}

// Only repaints and does not save, which lets build show the stored choice without writing it
// again.
void Setting::selectLanguage(int number) {
    for (size_t i = 0; i < std::size(kLanguages); ++i) {
        const bool selected = kLanguages[i].number == number;
        // Nearly transparent rather than 0, as a fully transparent object would no longer take the
        // tap that selects it.
        languages_[i].button->alpha = selected ? 1 : 0.01;
        languages_[i].text->fill = Color::grey(selected ? 1 : 0.2);
    }
}

// A left tap opens the dialog with at least three taps on each side, a right tap only with exactly
// three on each. Three left and then three right open it on the sixth tap; after four left and
// three right it takes another left one.
void Setting::tapCorner(bool left) {
    bool open;
    if (left) {
        ++leftTaps_;
        open = leftTaps_ >= 3 && rightTaps_ >= 3;
    } else {
        ++rightTaps_;
        open = leftTaps_ == 3 && rightTaps_ == 3;
    }
    if (!open) return;
    // Back to zero, so that opening the dialog again takes the whole gesture.
    leftTaps_ = rightTaps_ = 0;
    dialog_ = std::make_unique<LayoutCodeDialog>(app_);
}

}  // namespace app
