#include "lib/btn.h"

#include <cmath>

namespace app {

using engine::ButtonOptions;
using engine::Color;

std::shared_ptr<engine::Button> btn1(App& app, const std::string& label, double x, double y,
                                     double width, double height, ReleaseHandler onRelease,
                                     engine::Group& group) {
    const AppState& s = app.state;
    double labelGrey = std::abs((1 - s.theme.mainBgColor) * 1.95 - 1);
    ButtonOptions o;
    o.x = x;
    o.y = y;
    o.width = width;
    o.height = height * s.layout.a;
    o.shape = ButtonOptions::Shape::RoundedRect;
    o.cornerRadius = 5;
    o.fillDefault = s.theme.color(0.8);
    o.fillOver = {std::sqrt(s.theme.rgb1) * 0.5, std::sqrt(s.theme.rgb2) * 0.5,
                  std::sqrt(s.theme.rgb3) * 0.5, 0.6};
    o.label = label;
    o.font = engine::Font::systemBold();
    o.fontSize = 16;
    o.labelDefault = Color::grey(labelGrey);
    o.labelOver = Color::grey(1);
    o.onRelease = std::move(onRelease);
    return engine::Button::make(app.engine, group, std::move(o));
}

std::shared_ptr<engine::Button> backBtn(App& app, ReleaseHandler onRelease, engine::Group& group) {
    const AppState& s = app.state;
    ButtonOptions o;
    o.defaultFile = "image/btnBack.png";
    o.overFile = "image/btnBack1.png";
    o.width = 2 * s.layout.topBgY / s.layout.a;
    o.height = s.layout.topBgY;
    o.x = 20;
    o.y = s.layout.topBgY0 + s.layout.topBgY / 2;
    o.onRelease = std::move(onRelease);
    return engine::Button::make(app.engine, group, std::move(o));
}

ButtonOptions touchArea(double x, double y, double width, double height) {
    ButtonOptions o;
    o.x = x;
    o.y = y;
    o.width = width;
    o.height = height;
    o.shape = ButtonOptions::Shape::Rect;
    o.fillDefault = o.fillOver = Color{1, 1, 1, 0};
    return o;
}

std::shared_ptr<engine::Button> btnColor(App& app, const std::string& label, double x, double y,
                                         double width, double height, double r, double g, double b,
                                         ReleaseHandler onRelease, engine::Group& group) {
    ButtonOptions o;
    o.x = x;
    o.y = y;
    o.width = width;
    o.height = height * app.state.layout.a;
    o.shape = ButtonOptions::Shape::RoundedRect;
    o.cornerRadius = 5;
    o.fillDefault = {r, g, b, 1};
    o.fillOver = {r * 0.8, g * 0.8, b * 0.8, 1};
    o.label = label;
    o.fontSize = 16;
    o.labelDefault = Color::grey(1);
    o.labelOver = Color::grey(1);
    o.onRelease = std::move(onRelease);
    return engine::Button::make(app.engine, group, std::move(o));
}

}  // namespace app
