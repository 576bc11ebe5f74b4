/*
 * Builds a push button as a group whose parts are created once in make() and afterwards only
 * recoloured, shown or hidden by setOver(). The touch listener set there passes events to
 * handle(), where tracking_ links the phases: Began sets it, and later phases are ignored without
 * it. The onEvent callback runs ahead of that check, so it also sees events of a touch the button
 * does not track.
 */
#include "button.h"

namespace engine {

std::shared_ptr<Button> Button::make(Engine& engine, Group& parent, ButtonOptions options) {
    auto b = std::make_shared<Button>();
    b->engine_ = &engine;
    b->options_ = std::move(options);
    const ButtonOptions& o = b->options_;
    b->x = o.x;
    b->y = o.y;
    parent.insert(b);

    if (o.shape == ButtonOptions::Shape::Rect) {
        b->shape_ = engine.newRect(*b, 0, 0, o.width, o.height);
    } else if (o.shape == ButtonOptions::Shape::RoundedRect) {
        b->shape_ = engine.newRoundedRect(*b, 0, 0, o.width, o.height, o.cornerRadius);
    }
    if (b->shape_) b->shape_->strokeWidth = o.strokeWidth;
    if (!o.defaultFile.empty()) {
        // Both images are created together, so setOver() need only test imageDefault_ before it
        // uses either.
        b->imageDefault_ = engine.newImage(*b, o.defaultFile, 0, 0, o.width, o.height);
        b->imageOver_ = engine.newImage(*b, o.overFile.empty() ? o.defaultFile : o.overFile, 0, 0,
                                        o.width, o.height);
    }
    if (!o.label.empty()) {
        b->labelText_ = engine.newText(*b, o.label, 0, o.labelYOffset, o.font, o.fontSize);
        b->labelText_->align = Text::Align::Center;
    }
    b->setOver(false);

    // The button holds this listener, so a strong pointer in it would make the button own itself
    // and never be freed.
    std::weak_ptr<Button> weak = b;
    b->setTouchListener([weak](const TouchEvent& e) {
        auto self = weak.lock();
        return self && self->handle(e);
    });
    return b;
}

void Button::setOver(bool over) {
    over_ = over;
    if (shape_) {
        shape_->fill = over ? options_.fillOver : options_.fillDefault;
        shape_->stroke = over ? options_.strokeOver : options_.strokeDefault;
    }
    if (imageDefault_) {
        imageDefault_->isVisible = !over;
        imageOver_->isVisible = over;
    }
    if (labelText_) labelText_->fill = over ? options_.labelOver : options_.labelDefault;
}

void Button::setLabel(const std::string& label) {
    if (labelText_) labelText_->setText(label);
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled) return;
    // A disabled button lets go of the touch it had: that touch's end must
    // not count as a release once the button is enabled again.
    tracking_ = false;
    setOver(false);
}

bool Button::handle(const TouchEvent& e) {
    if (!enabled_) return false;
    // Keeps the button alive to the end of the call even if a callback removes it and drops the
    // other references.
    auto self = std::static_pointer_cast<Button>(shared_from_this());
    if (options_.onEvent && options_.onEvent(e)) {
        tracking_ = false;
        if (!removed()) setOver(false);
        return true;
    }
    // onEvent may have removed the button and still returned false; the event then counts as
    // handled and no other callback runs.
    if (removed()) return true;
    if (e.phase != TouchEvent::Phase::Began && !tracking_) return false;
    bool inside = containsContentPoint({e.x, e.y});
    switch (e.phase) {
        case TouchEvent::Phase::Began:
            engine_->stage().setFocus(self, e.id);
            tracking_ = true;
            setOver(true);
            if (options_.onPress) options_.onPress(e);
            break;
        case TouchEvent::Phase::Moved:
            setOver(inside);
            break;
        case TouchEvent::Phase::Ended:
            // The touch is let go and the look reset before onRelease runs, so nothing here
            // touches the button after that callback.
            tracking_ = false;
            engine_->stage().clearFocus(e.id);
            setOver(false);
            if (inside && options_.onRelease) options_.onRelease(e);
            break;
        case TouchEvent::Phase::Cancelled:
            tracking_ = false;
            engine_->stage().clearFocus(e.id);
            setOver(false);
            break;
    }
    return true;
}

}  // namespace engine
