/*
 * Builds a clipped window whose content group slides along one axis, and turns touches into
 * offsets for that group. Drags, jumps and the limits re-applied at a drag's end go through
 * moveTo(), which clamps; a timed scroll clamps its target first and then lets a transition move
 * the content. A drag starts either with a touch on the view itself or with one that takeFocus()
 * takes from a child, and both continue in handle().
 */
#include "scrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<ScrollView> ScrollView::make(Engine& engine, Group& parent,
                                             ScrollViewOptions options) {
    // The view must already be owned by a shared_ptr when build() runs, because build() calls
    // shared_from_this().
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

    // The view stores this listener itself, so a strong pointer here would keep the view alive for
    // ever.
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

double ScrollView::contentWidth() const {
    return options_.scrollWidth ? *options_.scrollWidth
                                : std::max(0.0, content_->contentBox().xMax);
}

double ScrollView::minOffsetX() const {
    return vertical() ? 0 : std::min(0.0, width() - contentWidth());
}

// Content 1000 high in a window of 400 gives -600. Content 300 high gives min(0, 100) = 0, so
// short content stays put and the lower limit never exceeds the upper one, as std::clamp requires.
// contentHeight() is virtual, so a subclass can set the limit.
double ScrollView::minOffsetY() const {
    return vertical() ? std::min(0.0, height() - contentHeight()) : 0;
}

void ScrollView::moveTo(double x, double y) {
    double cx = std::clamp(x, minOffsetX(), 0.0), cy = std::clamp(y, minOffsetY(), 0.0);
    // An unchanged offset ends here, so contentMoved() runs only for a real change.
    if (cx == content_->x && cy == content_->y) return;
    content_->x = cx;
    content_->y = cy;
    contentMoved();
}

void ScrollView::clampOffset() {
    moveTo(content_->x, content_->y);
}

void ScrollView::setContentOffsetX(double x) {
    if (removed()) return;
    engine_->transitions().cancel(scrolling_);
    moveTo(x, content_->y);
}

void ScrollView::setContentOffsetY(double y) {
    if (removed()) return;
    engine_->transitions().cancel(scrolling_);
    moveTo(content_->x, y);
}

void ScrollView::scrollToY(double y, double timeMs) {
    if (removed()) return;
    engine_->transitions().cancel(scrolling_);
    // The transition writes the content's y directly, without moveTo(), so the target has to be
    // within the limits beforehand and contentMoved() has to be called through onUpdate.
    double target = std::clamp(y, minOffsetY(), 0.0);
    if (timeMs <= 0) {
        moveTo(content_->x, target);
        return;
    }
    std::weak_ptr<ScrollView> weak = std::static_pointer_cast<ScrollView>(shared_from_this());
    auto moved = [weak] {
        if (auto self = weak.lock()) self->contentMoved();
    };
    scrolling_ = engine_->to(
        content_, {.y = target, .time = timeMs, .easing = Easing::OutQuad, .onUpdate = moved});
}

// For a vertical view, a move of (30, 4) is no drag under AlongAxis, since 4 is not above 10, but
// is one under AnyMove. Exactly 10 is still a tap.
bool ScrollView::isDrag(double dx, double dy) const {
    if (options_.tapCancel == TapCancel::AlongAxis)
        return std::abs(along(dx, dy)) > kTakeFocusDistance;
    return std::hypot(dx, dy) > kTakeFocusDistance;
}

bool ScrollView::judgeChildTouch(const TouchEvent& e) {
    if (e.phase != TouchEvent::Phase::Moved || !isDrag(e.x - e.xStart, e.y - e.yStart))
        return false;
    takeFocus(e);
    return true;
}

bool ScrollView::takesOver(const TouchEvent& event) {
    if (removed()) return false;
    return judgeChildTouch(event);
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
    // The child's listener may have removed this view.
    if (removed()) return;
    engine_->stage().setFocus(self, event.id);
    touch_ = {event.x, event.y};
    touchStart_ = {event.xStart, event.yStart};
    // The drag is dated back to where the touch began, and the Moved event below then applies the
    // distance already covered. With offset -50, a start at y 300 and the finger now at 288, the
    // content goes straight to -62. beginDrag() must come first, as handle() ignores a move while
    // no drag is on.
    beginDrag(along(event.xStart, event.yStart));
    TouchEvent moved = event;
    moved.phase = TouchEvent::Phase::Moved;
    moved.target = self;
    handle(moved);
}

void ScrollView::beginDrag(double start) {
    engine_->transitions().cancel(scrolling_);
    dragging_ = true;
    dragOffset_ = along(content_->x, content_->y);
    dragStart_ = start;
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
            beginDrag(along(e.x, e.y));
            break;
        case TouchEvent::Phase::Moved: {
            // Measured from the drag's start, not from the last move: a finger that overshoots a
            // limit by 30 must come back those 30 before the content moves again.
            const double offset = dragOffset_ + (along(e.x, e.y) - dragStart_);
            if (vertical()) {
                moveTo(content_->x, offset);
            } else {
                moveTo(offset, content_->y);
            }
            notify(ScrollEvent::Phase::Moved);
            break;
        }
        case TouchEvent::Phase::Ended:
        case TouchEvent::Phase::Cancelled:
            // The end's own position does not scroll; only moves do. The limits are applied again
            // in case the content shrank during the drag.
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
        options_.listener({phase, content_->x, content_->y, touch_.x, touch_.y, touchStart_.x,
                           touchStart_.y});
}

std::function<bool(const TouchEvent&)> handOverTo(const std::shared_ptr<ScrollView>& view) {
    std::weak_ptr<ScrollView> weak = view;
    return [weak](const TouchEvent& e) {
        // Once the view is gone this returns false, which leaves the touch with the button.
        auto v = weak.lock();
        return v && v->takesOver(e);
    };
}

}  // namespace engine
