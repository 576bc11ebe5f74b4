/*
 * Builds a password dialog on the stage's overlay and stores a bottom margin when the typed text
 * equals one of two configured codes. The drawn parts live in one group, while the text field
 * belongs to the platform and has to be moved along with it. Holding the field is also what marks
 * the dialog as open, so close() drops it together with the group and submit() does nothing
 * without it.
 */
#include "shell/layoutCodeDialog.h"

#include "engine/widgets/button.h"

namespace app {

using engine::Color;
using engine::Font;

namespace {

constexpr double kSlideUp = 60;
constexpr double kSlideMs = 85;

struct Mode {
    const char* codeSetting;  // the deployment setting that holds the code
    const char* title;
    double heightInA;  // the extra bottom margin, times the aspect factor
};
// Tried in this order by submit(), so if both settings held the same code the mode without margin
// would win.
const Mode kModes[] = {
    {"layoutCodeWithoutMargin", "已關閉底部增長模式", 0},
    {"layoutCodeWithMargin", "已開啟底部增長模式", 44},
};

}  // namespace

LayoutCodeDialog::LayoutCodeDialog(App& app) : app_(app) {
    auto& e = app.engine;
    const double a = app.state.layout.a;
    group_ = e.newGroup(*e.stage().overlay());
    group_->name = "layoutCodeDialog";
    auto closeOnEnd = [this](const engine::TouchEvent& ev) {
        if (ev.phase == engine::TouchEvent::Phase::Ended) close();
        return true;
    };

    auto cover = e.newRect(*group_, 160, 240, 320, 480);
    cover->fill = Color{0, 0, 0, 0.5};
    cover->setTouchListener(closeOnEnd);

    // The layout runs down from the title. With a = 1 the title is at 100, the prompt's top at 121
    // and the field's centre at 156 plus the prompt's measured height, which is why the texts are
    // made before the panel.
    const double titleY = 160 - 60 * a;
    auto title = std::make_shared<engine::Text>(e.platform().textMetrics);
    title->setFont(Font::systemBold());
    title->setFontSize(14);
    title->setText("提示");
    auto prompt = std::make_shared<engine::Text>(e.platform().textMetrics);
    prompt->setFontSize(12);
    prompt->setText("請輸入密碼");
    const double promptTop = titleY + 21 * a;
    const double fieldY = promptTop + prompt->height() + 35 * a;

    // The centre and height put the top edge 24.5 * a above titleY and the bottom edge 40.5 * a
    // below fieldY, whatever the prompt's height.
    auto panel = e.newRoundedRect(*group_, 160, (titleY + fieldY) / 2 + 8 * a, 300,
                                  fieldY - titleY + 65 * a, 5);
    panel->fill = Color::grey(0.1);
    panel->stroke = Color::rgb255(236, 191, 108, 0.8);
    panel->strokeWidth = 1;
    panel->setTouchListener(closeOnEnd);

    for (auto& text : {title, prompt}) {
        text->x = 160;
        text->fill = Color::grey(1);
        text->align = engine::Text::Align::Center;
        group_->insert(text);
    }
    title->y = titleY;
    // Anchored at its top, because fieldY was worked out by adding the prompt's whole height to
    // promptTop.
    prompt->anchorY = 0;
    prompt->y = promptTop;

    engine::Button::make(e, *group_,
                         {.x = 260,
                          .y = fieldY,
                          .width = 40,
                          .height = 30 * a,
                          .shape = engine::ButtonOptions::Shape::Rect,
                          .fillDefault = Color::grey(1),
                          .fillOver = Color::grey(0.8),
                          .label = "送出",
                          .font = Font::system(),
                          .fontSize = 12,
                          .labelDefault = Color::grey(0.2),
                          .labelOver = Color::grey(0.2),
                          .onRelease = [this](const engine::TouchEvent&) { submit(); }})
        ->name = "layoutCodeSubmit";

    field_ = app.platform.createTextInput(false);
    const double fieldHeight = 35 * a;
    // The field is not in the group, so each step of the slide copies the group's y into its
    // frame. The check covers a call after close() has dropped the field.
    auto follow = [this, fieldY, fieldHeight] {
        if (field_) field_->setFrame(140, fieldY + group_->y, 169, fieldHeight);
    };
    follow();
    field_->setFocus(true);
    e.to(group_, {.y = -kSlideUp, .time = kSlideMs, .onUpdate = follow});
}

LayoutCodeDialog::~LayoutCodeDialog() {
    close();
}

// The destructor calls this again after a touch has already closed the dialog, so the field is
// checked first, while group_ stays held and can still be used.
void LayoutCodeDialog::close() {
    if (field_) field_->remove();
    field_.reset();
    group_->removeSelf();
}

void LayoutCodeDialog::submit() {
    if (!field_) return;
    const std::string typed = field_->text();
    for (const Mode& mode : kModes) {
        // A deployment without a code has no way in, not an empty code.
        const std::string code = app_.settings.text(mode.codeSetting);
        if (code.empty() || typed != code) continue;
        // What is stored is the finished height and not the mode: with a = 1.2 it is 52.8 for the
        // mode with margin and 0 for the other.
        app_.saveRecord("additionalBottomHeight", mode.heightInA * app_.state.layout.a);
        app_.platform.alerts->show({mode.title, "請重新啟動APP", {"確定"}}, [](int) {});
        return;
    }
}

}  // namespace app
