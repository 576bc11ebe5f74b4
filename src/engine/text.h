#pragma once

#include <string>

#include "displayObject.h"
#include "platform.h"

namespace engine {

// A text whose width and height are measured from its content (or, with a
// wrap width, that width and the measured height).
class Text : public DisplayObject {
public:
    enum class Align { Left, Center, Right };

    explicit Text(TextMetrics* metrics) : metrics_(metrics) {}
    Kind kind() const override { return Kind::Text; }

    const std::string& text() const { return text_; }
    const Font& font() const { return font_; }
    double size() const { return size_; }
    double wrapWidth() const { return wrapWidth_; }
    Align align = Align::Left;

    void setText(std::string text);
    void setFont(Font font);
    void setFontSize(double size);
    void setWrapWidth(double width);
    void setSize(double, double) override {}  // sized by its content

private:
    void measure();
    TextMetrics* metrics_;
    std::string text_;
    Font font_;
    double size_ = 14;
    double wrapWidth_ = 0;
};

class Image : public DisplayObject {
public:
    Kind kind() const override { return Kind::Image; }
    std::string path;  // relative to the bundle
    std::optional<Color> tint;
};

// A picture of the screen that the platform took (Engine::newSnapshot),
// stretched over the object's box like an image. Without pixels (a platform
// that takes no snapshots) it draws nothing.
class Snapshot : public DisplayObject {
public:
    Kind kind() const override { return Kind::Snapshot; }
    std::shared_ptr<const Bitmap> bitmap;
};

}  // namespace engine
