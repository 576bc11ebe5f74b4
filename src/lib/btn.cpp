/*
 * Makes the app's standard buttons by filling in engine::Button's options: place, size, colours
 * and handler. Positions are centres on a screen 320 wide and 480 high; some functions multiply
 * the height by the aspect factor themselves, others take it as given. Theme and layout are read
 * once, when the button is made, so a later change does not reach an existing button. The return
 * bar takes its top edge from returnBarTop, which other screens can use to end their content
 * exactly there.
 */
#include "lib/btn.h"

#include <cmath>

namespace app {

using engine::ButtonOptions;
using engine::Color;

// The height is passed unscaled and multiplied by the aspect factor here: 29 becomes 34.8 at
// factor 1.2. y is used as given, so a caller that wants it scaled must do that itself.
std::shared_ptr<engine::Button> btn1(App& app, const std::string& label, double x, double y,
                                     double width, double height, ReleaseHandler onRelease,
                                     engine::Group& group) {
    const AppState& s = app.state;
    // Keeps the label light at both ends of the background range: a background of 1 gives 1, and 0
    // gives 0.95. In between it turns dark, with 0.5 giving 0.025.
    double labelGrey = std::abs((1 - s.theme.mainBgColor) * 1.95 - 1);
    // The pressed colour takes half the square root of each theme channel, which narrows their
    // range: 0.09 rises to 0.15, 0.25 stays and 1 falls to 0.5. A dark theme colour therefore
    // still shows a visible change.
    return engine::Button::make(
        app.engine, group,
        {.x = x,
         .y = y,
         .width = width,
         .height = height * s.layout.a,
         .shape = ButtonOptions::Shape::RoundedRect,
         .cornerRadius = 5,
         .fillDefault = s.theme.color(0.8),
         .fillOver = {std::sqrt(s.theme.rgb1) * 0.5, std::sqrt(s.theme.rgb2) * 0.5,
                      std::sqrt(s.theme.rgb3) * 0.5, 0.6},
         .label = label,
         .font = engine::Font::systemBold(),
         .fontSize = 16,
         .labelDefault = Color::grey(labelGrey),
         .labelOver = Color::grey(1),
         .onRelease = std::move(onRelease)});
}

std::shared_ptr<engine::Button> backBtn(App& app, ReleaseHandler onRelease, engine::Group& group) {
    const LayoutState& l = app.state.layout;
    auto arrow = engine::Button::make(app.engine, group,
                                      {.x = 20,
                                       .y = l.topBgY0 + l.topBgY / 2,
                                       .width = 2 * l.topBgY / l.a,
                                       .height = l.topBgY,
                                       .defaultFile = "image/btnBack.png",
                                       .overFile = "image/btnBack1.png",
                                       .onRelease = std::move(onRelease)});
    arrow->name = "backBtn";
    return arrow;
}

// Only fills in options and makes no button, so the caller can still add handlers. Both fills have
// alpha 0, so a press shows nothing either.
ButtonOptions touchArea(double x, double y, double width, double height) {
    return {.x = x,
            .y = y,
            .width = width,
            .height = height,
            .shape = ButtonOptions::Shape::Rect,
            .fillDefault = Color{1, 1, 1, 0},
            .fillOver = Color{1, 1, 1, 0}};
}

std::shared_ptr<engine::Button> invisibleButton(
    App& app, engine::Group& group, double x, double y, double width, double height,
    std::function<void()> onRelease, std::function<bool(const engine::TouchEvent&)> onEvent) {
    ButtonOptions o = touchArea(x, y, width, height);
    // Drops the touch event for callers that do not need it. onRelease is called without a test,
    // so it must hold a function.
    o.onRelease = [onRelease = std::move(onRelease)](const engine::TouchEvent&) { onRelease(); };
    o.onEvent = std::move(onEvent);
    return engine::Button::make(app.engine, group, std::move(o));
}

// Takes the options by value and moves the files, name and handlers out of that copy. Width and
// height are used as they are, so the caller applies the aspect factor.
std::shared_ptr<engine::Button> pictureButton(App& app, engine::Group& group,
                                              PictureButton options) {
    auto button =
        engine::Button::make(app.engine, group,
                             {.x = options.x,
                              .y = options.y,
                              .width = options.width,
                              .height = options.height,
                              .defaultFile = std::move(options.file),
                              .overFile = std::move(options.pressed),
                              .onRelease = [onRelease = std::move(options.onRelease)](
                                               const engine::TouchEvent&) { onRelease(); },
                              .onEvent = std::move(options.onEvent)});
    button->name = std::move(options.name);
    return button;
}

// The icon is a plain picture and the touch area a separate button over it, centred on the same
// point. The area is 40 wide and as high as the bar, so a touch beside the icon of 24 still
// counts. The name goes to the touch area, not to the picture.
void titleBarButton(App& app, engine::Group& group, const std::string& icon, double x,
                    double iconAlpha, std::function<void()> onRelease, std::string name) {
    const LayoutState& l = app.state.layout;
    const double y = l.topBgY0 + l.topBgY / 2;
    app.engine.newImage(group, icon, x, y, 24, 24 * l.a)->alpha = iconAlpha;
    invisibleButton(app, group, x, y, 40, l.topBgY, std::move(onRelease))->name = std::move(name);
}

// The bar is 30 times the aspect factor plus 2 high and stands on the bottom inset. With factor
// 1.2 and an inset of 20, its top is 480 - 20 - 38 = 422.
double returnBarTop(const App& app) {
    const LayoutState& l = app.state.layout;
    return 480 - l.bottomHeight - (30 * l.a + 2);
}

std::shared_ptr<engine::Button> returnBar(App& app, engine::Group& group, double alpha,
                                          std::function<void()> onRelease) {
    const AppState& s = app.state;
    // The height is derived from the top edge, so a change in returnBarTop moves and resizes the
    // bar together. A top of 422 and an inset of 20 give a height of 38 and a centre at 441.
    const double top = returnBarTop(app), height = 480 - s.layout.bottomHeight - top;
    // `alpha` applies only while the bar is not pressed; the pressed colour is opaque, with each
    // theme channel at 80%.
    auto bar = engine::Button::make(
        app.engine, group,
        {.x = 160,
         .y = top + height / 2,
         .width = 320,
         .height = height,
         .shape = ButtonOptions::Shape::Rect,
         .fillDefault = s.theme.color(alpha),
         .fillOver = {s.theme.rgb1 * 0.8, s.theme.rgb2 * 0.8, s.theme.rgb3 * 0.8, 1},
         .label = "返 回",
         .font = engine::Font::system(),
         .fontSize = 18,
         .labelDefault = Color::grey(1),
         .labelOver = Color::grey(1),
         .onRelease = [onRelease = std::move(onRelease)](const engine::TouchEvent&) {
             onRelease();
         }});
    bar->name = "returnBar";
    return bar;
}

// The channels r, g and b run from 0 to 1, and a press darkens each to 80%, so 0.5 becomes 0.4.
// The height is scaled here as in btn1, but the colours do not follow the theme.
std::shared_ptr<engine::Button> btnColor(App& app, const std::string& label, double x, double y,
                                         double width, double height, double r, double g, double b,
                                         ReleaseHandler onRelease, engine::Group& group) {
    return engine::Button::make(app.engine, group,
                                {.x = x,
                                 .y = y,
                                 .width = width,
                                 .height = height * app.state.layout.a,
                                 .shape = ButtonOptions::Shape::RoundedRect,
                                 .cornerRadius = 5,
                                 .fillDefault = {r, g, b, 1},
                                 .fillOver = {r * 0.8, g * 0.8, b * 0.8, 1},
                                 .label = label,
                                 .fontSize = 16,
                                 .labelDefault = Color::grey(1),
                                 .labelOver = Color::grey(1),
                                 .onRelease = std::move(onRelease)});
}

}  // namespace app
