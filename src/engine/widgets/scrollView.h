// A clipped window onto a larger content group that a drag scrolls along
// one axis. The content follows the finger and always stays within its
// limits: offset 0 shows the top (or left) end, -(content size - window
// size) the other. There is no momentum or bounce, so where a drag ends is
// where it stays.
//
// A child that takes touches itself (a button in a list row) asks the view
// at each phase of its touch whether the view takes it over (takesOver()).
// The view takes it at the first move that its TapCancel rule counts as a
// drag; then the child gets a Cancelled phase and the view scrolls as if the
// drag had begun where the touch did. Until then the touch is the child's.
#pragma once

#include <functional>
#include <optional>

#include "../engine.h"

namespace engine {

// How far a touch moves before it counts as a drag rather than a tap.
inline constexpr double kTakeFocusDistance = 10;

enum class ScrollAxis { Vertical, Horizontal };

// Which moves of a child's touch hand it to the view, measured from where
// the touch began.
enum class TapCancel {
    // Only more than kTakeFocusDistance along the axis, whatever the touch
    // did across it before or does after: a touch that slides sideways along
    // a row stays the row's and still ends as its tap.
    AlongAxis,
    // More than kTakeFocusDistance in any direction: such a touch is never a
    // tap.
    AnyMove,
};

struct ScrollEvent {
    enum class Phase { Began, Moved, Ended };
    Phase phase = Phase::Began;
    double offsetX = 0, offsetY = 0;  // contentOffsetX/Y() after the event
    // Where the touch is and where it began, in content units: a listener
    // can tell a sideways swipe over the view from a scroll.
    double x = 0, y = 0;
    double xStart = 0, yStart = 0;
};

struct ScrollViewOptions {
    // The top-left corner when given, else the centre x, y.
    std::optional<double> left, top;
    double x = 0, y = 0;
    double width = 0, height = 0;
    Color backgroundColor{1, 1, 1, 1};
    bool hideBackground = false;
    ScrollAxis axis = ScrollAxis::Vertical;
    TapCancel tapCancel = TapCancel::AlongAxis;
    // The scrolled size along the axis; by default the far edge of what the
    // content holds.
    std::optional<double> scrollWidth, scrollHeight;
    std::function<void(const ScrollEvent&)> listener;
};

class ScrollView : public Group {
public:
    static std::shared_ptr<ScrollView> make(Engine& engine, Group& parent,
                                            ScrollViewOptions options);

    // Callers insert into the content, in coordinates whose origin is the
    // top-left corner of the view at offset 0.
    Group& content() const { return *content_; }
    // The view's box is its window, whatever the content holds.
    double width() const override { return options_.width; }
    double height() const override { return options_.height; }
    Bounds localBox() const override { return {0, 0, options_.width, options_.height}; }
    virtual double contentHeight() const;
    double contentWidth() const;

    // Across the axis the offset is always 0.
    double contentOffsetX() const { return content_->x; }
    double contentOffsetY() const { return content_->y; }
    // They clamp to the limits and stop a running scrollToY.
    void setContentOffsetX(double x);
    void setContentOffsetY(double y);
    void scrollToY(double y, double timeMs);

    // Called by a child with every phase of a touch it holds: true once the
    // view has taken the touch over, after the child got its Cancelled
    // phase. The child then leaves the event alone.
    bool takesOver(const TouchEvent& event);
    // Takes a child's touch over whatever the rule says.
    void takeFocus(const TouchEvent& event);
    // Whether a touch that has moved (dx, dy) from where it began is a drag
    // by the view's rule.
    bool isDrag(double dx, double dy) const;

protected:
    void build(Engine& engine, Group& parent, ScrollViewOptions options);
    // Runs after every change of the offset (drag, jump, animation step).
    virtual void contentMoved() {}
    // Re-applies the limits, for when the content changed size.
    void clampOffset();

    // Takes a child's touch over once it is a drag; true when the view has
    // it (the child then had its Cancelled phase).
    bool judgeChildTouch(const TouchEvent& event);

    Engine* engine_ = nullptr;

private:
    bool handle(const TouchEvent& event);
    bool vertical() const { return options_.axis == ScrollAxis::Vertical; }
    double along(double x, double y) const { return vertical() ? y : x; }
    void beginDrag(double start);
    void moveTo(double x, double y);
    double minOffsetX() const;
    double minOffsetY() const;
    void notify(ScrollEvent::Phase phase);

    ScrollViewOptions options_;
    GroupPtr content_;
    TransitionHandle scrolling_;
    bool dragging_ = false;
    double dragOffset_ = 0;  // the offset along the axis when the drag began
    double dragStart_ = 0;   // where the drag began, along the axis
    Point touch_;            // where the touch that drags is now
    Point touchStart_;       // and where it began
};

// The onEvent of a button on `view`: hands its touch over by the view's rule.
std::function<bool(const TouchEvent&)> handOverTo(const std::shared_ptr<ScrollView>& view);

}  // namespace engine
