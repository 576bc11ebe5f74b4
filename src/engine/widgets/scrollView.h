// A clipped window onto a taller content group that a drag scrolls
// vertically. The content follows the finger and always stays within its
// limits: offset 0 shows the top, -(contentHeight - height) the bottom.
// There is no momentum or bounce, so where a drag ends is where it stays.
//
// A child that takes touches itself (a button in a list row) hands a touch
// that turns into a drag over with takeFocus(): the child gets a Cancelled
// phase and the view scrolls as if the drag had begun where the touch did.
#pragma once

#include <functional>
#include <optional>

#include "../engine.h"

namespace engine {

// How far a touch moves before it counts as a drag rather than a tap.
inline constexpr double kTakeFocusDistance = 10;

struct ScrollEvent {
    enum class Phase { Began, Moved, Ended };
    Phase phase = Phase::Began;
    double offsetY = 0;  // contentOffsetY() after the event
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
    // The scrolled height; by default the bottom of what the content holds.
    // The view scrolls vertically only, so the width and the horizontal flag
    // are accepted from callers and change nothing.
    std::optional<double> scrollWidth, scrollHeight;
    bool horizontalScrollDisabled = true;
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

    double contentOffsetY() const { return content_->y; }
    // Both clamp to the limits; they stop a running scrollToY.
    void setContentOffsetY(double y);
    void scrollToY(double y, double timeMs);

    // Called by a child when its touch has moved more than kTakeFocusDistance.
    void takeFocus(const TouchEvent& event);

protected:
    void build(Engine& engine, Group& parent, ScrollViewOptions options);
    // Runs after every change of the offset (drag, jump, animation step).
    virtual void contentMoved() {}
    // Re-applies the limits, for when the content changed size.
    void clampOffset();

    Engine* engine_ = nullptr;

private:
    bool handle(const TouchEvent& event);
    void beginDrag(double yStart);
    void moveTo(double offset);
    double minOffset() const;
    void notify(ScrollEvent::Phase phase);

    ScrollViewOptions options_;
    GroupPtr content_;
    TransitionHandle scrolling_;
    bool dragging_ = false;
    double dragOffset_ = 0;  // the offset when the drag began
    double dragY_ = 0;       // where the drag began
    Point touch_;            // where the touch that drags is now
    Point touchStart_;       // and where it began
};

}  // namespace engine
