#include "shell/forms.h"

#include "engine/widgets/button.h"

namespace app {

using engine::Color;

Forms::Forms(App& app) : Screen(app, {.back = Back::to("level0")}) {}

void Forms::build() {
    const AppState& s = app_.state;
    const double buttonHeight = 30 * s.layout.a;
    const double bottom = 480 - s.layout.bottomHeight;

    const double pageHeight = bottom - buttonHeight;
    // Each visit loads the form afresh; the view goes when the screen is left.
    engine::NativeWebView& form = ownWebView();
    form.setFrame(160, pageHeight / 2, 320, pageHeight);
    form.load(app_.settings.text("feedbackFormUrl"));

    engine::Button::make(
        app_.engine, view(),
        {.x = 160,
         .y = bottom - (buttonHeight + 2) / 2,
         .width = 320,
         .height = buttonHeight + 2,
         .shape = engine::ButtonOptions::Shape::Rect,
         .fillDefault = s.theme.color(0.9),
         .fillOver = {s.theme.rgb1 * 0.8, s.theme.rgb2 * 0.8, s.theme.rgb3 * 0.8, 1},
         .label = "返 回",
         .font = engine::Font::system(),
         .fontSize = 18,
         .labelDefault = Color::grey(1),
         .labelOver = Color::grey(1),
         .onRelease = [this](const engine::TouchEvent&) {
             app_.engine.scenes().gotoScene("level0");
         }});
}

}  // namespace app
