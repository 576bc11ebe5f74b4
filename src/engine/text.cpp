/*
 * Keeps a text's box in step with its content: each setter stores its value and measures again at
 * once.
 */
#include "text.h"

namespace engine {

void Text::setText(std::string text) {
    text_ = std::move(text);
    measure();
}

void Text::setFont(Font font) {
    font_ = std::move(font);
    measure();
}

void Text::setFontSize(double size) {
    size_ = size;
    measure();
}

void Text::setWrapWidth(double width) {
    wrapWidth_ = width;
    measure();
}

void Text::measure() {
    Size s = metrics_ ? metrics_->measure(text_, font_, size_, wrapWidth_) : Size{};
    // With a wrap width of 200 and a measured width of 150, the box is 200 wide.
    width_ = wrapWidth_ > 0 ? wrapWidth_ : s.width;
    height_ = s.height;
}

}  // namespace engine
