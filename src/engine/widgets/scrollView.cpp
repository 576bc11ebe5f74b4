#include "scrollView.h"

#include <algorithm>

namespace engine {

std::shared_ptr<ScrollView> ScrollView::make(Engine& engine, Group& parent,
                                             ScrollViewOptions options) {
    auto view = std::make_shared<ScrollView>();
    view->build(engine, parent, std::move(options));
    return view;
}

void ScrollView::build(Engine& engine, Group& parent, ScrollViewOptions options) {
    engine_ = &engine;
    options_ = std::move(options);
    const ScrollViewOptions& o = options_;
    x = o.left ? *o.left : o.x - o.width / 2;
    y = o.top ? *o.top : o.y - o.height / 2;
    clip = Bounds{0, 0, o.width, o.height};
    parent.insert(std::static_pointer_cast<ScrollView>(shared_from_this()));

    // The view takes touches over its whole window (its box), so a hidden
    // background need not exist at all.
    if (!o.hideBackground)
        engine.newRect(*this, o.width / 2, o.height / 2, o.width, o.height)->fill =
            o.backgroundColor;
    content_ = engine.newGroup(*this);

    std::weak_ptr<ScrollView> weak = std::static_pointer_cast<ScrollView>(shared_from_this());
    setTouchListener([weak](const TouchEvent& e) {
        auto self = weak.lock();
        return self && self->handle(e);
    });
}

double ScrollView::contentHeight() const {
    return options_.scrollHeight ? *options_.scrollHeight
                                 : std::max(0.0, content_->contentBox().yMax);
}

double ScrollView::minOffset() const {
    return std::min(0.0, height() - contentHeight());
}

void ScrollView::moveTo(double offset) {
    double clamped = std::clamp(offset, minOffset(), 0.0);
    if (clamped == content_->y) return;
    content_->y = clamped;
    contentMoved();
}

void ScrollView::clampOffset() {
    moveTo(content_->y);
}

void ScrollView::setContentOffsetY(double y) {
    if (removed()) return;
    engine_->transitions().cancel(scrolling_);
    moveTo(y);
}

void ScrollView::scrollToY(double y, double timeMs) {
    if (removed()) return;
    engine_->transitions().cancel(scrolling_);
    double target = std::clamp(y, minOffset(), 0.0);
    if (timeMs <= 0) {
        moveTo(target);
        return;
    }
    std::weak_ptr<ScrollView> weak = std::static_pointer_cast<ScrollView>(shared_from_this());
    auto moved = [weak] {
        if (auto self = weak.lock()) self->contentMoved();
    };
    scrolling_ = engine_->to(
        content_, {.y = target, .time = timeMs, .easing = Easing::OutQuad, .onUpdate = moved});
}

void ScrollView::takeFocus(const TouchEvent& event) {
    if (removed()) return;
    auto self = shared_from_this();
    // The child resets its look first: its Cancelled handling may clear the
    // focus it held, which must not undo the focus taken below.
    if (auto child = event.target.lock(); child && child != self && !child->removed()) {
        if (auto listener = child->touchListener()) {
            TouchEvent cancel = event;
            cancel.phase = TouchEvent::Phase::Cancelled;
            listener(cancel);
        }
    }
    if (removed()) return;
    engine_->stage().setFocus(self, event.id);
    touch_ = {event.x, event.y};
    touchStart_ = {event.xStart, event.yStart};
    beginDrag(event.yStart);
    TouchEvent moved = event;
    moved.phase = TouchEvent::Phase::Moved;
    moved.target = self;
    handle(moved);
}

void ScrollView::beginDrag(double yStart) {
    engine_->transitions().cancel(scrolling_);
    dragging_ = true;
    dragOffset_ = content_->y;
    dragY_ = yStart;
    notify(ScrollEvent::Phase::Began);
}

bool ScrollView::handle(const TouchEvent& e) {
    // Only a touch that began here (or was handed over) drags the content.
    if (e.phase != TouchEvent::Phase::Began && !dragging_) return false;
    touch_ = {e.x, e.y};
    touchStart_ = {e.xStart, e.yStart};
    switch (e.phase) {
        case TouchEvent::Phase::Began:
            engine_->stage().setFocus(shared_from_this(), e.id);
            beginDrag(e.y);
            break;
        case TouchEvent::Phase::Moved:
            moveTo(dragOffset_ + (e.y - dragY_));
            notify(ScrollEvent::Phase::Moved);
            break;
        case TouchEvent::Phase::Ended:
        case TouchEvent::Phase::Cancelled:
            dragging_ = false;
            engine_->stage().clearFocus(e.id);
            clampOffset();
            notify(ScrollEvent::Phase::Ended);
            break;
    }
    return true;
}

void ScrollView::notify(ScrollEvent::Phase phase) {
    if (options_.listener)
        options_.listener({phase, content_->y, touch_.x, touch_.y, touchStart_.x, touchStart_.y});
}

}  // namespace engine
