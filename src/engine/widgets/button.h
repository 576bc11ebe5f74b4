// Push buttons made of a shape, an image pair or a text, each with a default
// and an "over" (pressed) look. A touch that begins on the button keeps it
// until the touch ends; the release counts only when it ends on the button.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "../engine.h"

namespace engine {

struct ButtonOptions {
    enum class Shape { None, Rect, RoundedRect };

    double x = 0, y = 0;
    double width = 0, height = 0;

    Shape shape = Shape::None;
    double cornerRadius = 0;
    Color fillDefault{1, 1, 1, 1}, fillOver{1, 1, 1, 1};
    std::optional<Color> strokeDefault, strokeOver;
    double strokeWidth = 0;

    std::string defaultFile, overFile;  // image buttons; over falls back to default

    std::string label;
    Font font = Font::systemBold();
    double fontSize = 14;
    Color labelDefault{0, 0, 0, 1}, labelOver{0, 0, 0, 1};
    double labelYOffset = 0;

    std::function<void(const TouchEvent&)> onPress;
    std::function<void(const TouchEvent&)> onRelease;
    // Sees every phase before the button reacts; returning true consumes it
    // (a list row hands a dragging touch to its scroll view this way).
    std::function<bool(const TouchEvent&)> onEvent;
};

class Button : public Group {
public:
    static std::shared_ptr<Button> make(Engine& engine, Group& parent, ButtonOptions options);

    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    bool pressed() const { return over_; }
    void setLabel(const std::string& label);
    const std::shared_ptr<Text>& labelText() const { return labelText_; }
    const std::shared_ptr<DisplayObject>& shapeObject() const { return shape_; }

private:
    bool handle(const TouchEvent& event);
    void setOver(bool over);

    Engine* engine_ = nullptr;
    ButtonOptions options_;
    bool enabled_ = true;
    bool over_ = false;
    bool tracking_ = false;  // a touch began on the button and has not ended
    std::shared_ptr<DisplayObject> shape_;
    std::shared_ptr<Image> imageDefault_, imageOver_;
    std::shared_ptr<Text> labelText_;
};

}  // namespace engine
