// The display tree. Objects are shared: a parent group holds its children,
// and screens may keep handles to them. removeSelf() detaches an object and
// ends it (and its children); later calls on it do nothing harmful.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "color.h"
#include "lifetime.h"
#include "touch.h"
#include "transform.h"

namespace engine {

class Group;

// How an object's colours meet what is drawn beneath it: painted over it,
// or multiplied with it channel by channel (white keeps it, black blackens).
enum class Blend { Normal, Multiply };

struct Bounds {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    double width() const { return xMax - xMin; }
    double height() const { return yMax - yMin; }
};

// The smallest upright box holding `b` mapped through `t`.
Bounds mapBox(const Transform& t, const Bounds& b);

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    enum class Kind { Group, Rect, RoundedRect, Circle, Line, Text, Image, Snapshot };

    virtual ~DisplayObject() = default;
    virtual Kind kind() const = 0;

    double x = 0, y = 0;
    double anchorX = 0.5, anchorY = 0.5;
    double xScale = 1, yScale = 1;
    double rotation = 0;  // degrees
    double alpha = 1;
    bool isVisible = true;
    // An invisible or fully transparent object takes touches only when set.
    bool isHitTestable = false;
    // Where the object takes touches, in its local coordinates, when that is
    // not its own box: words set closer than their labels are high keep
    // their touches to their own line.
    std::optional<Bounds> touchArea;
    std::optional<Color> fill;
    // Shapes are filled with it instead of `fill` when it is set.
    std::optional<Gradient> gradient;
    std::optional<Color> stroke;
    double strokeWidth = 0;
    // Shapes and pictures honour it; a group's children each blend alone.
    Blend blend = Blend::Normal;
    std::string name;  // for tests and logs

    virtual double width() const { return width_; }
    virtual double height() const { return height_; }
    virtual void setSize(double w, double h) {
        width_ = w;
        height_ = h;
    }

    void setTouchListener(TouchListener listener) { touch_ = std::move(listener); }
    const TouchListener& touchListener() const { return touch_; }

    Group* parent() const { return parent_; }
    bool removed() const { return !lifetime_.alive(); }
    const Lifetime& lifetime() const { return lifetime_; }
    void removeSelf();

    void toFront();
    void toBack();

    Transform localTransform() const { return Transform::place(x, y, xScale, yScale, rotation); }
    Transform worldTransform() const;
    // The object's own box in its local coordinates (anchors applied).
    virtual Bounds localBox() const;
    // Box in the coordinates of the root (content units).
    Bounds contentBounds() const;
    // Whether a touch at p (content units) lands on the object: inside its
    // touch area when it has one, else inside its outline.
    bool containsContentPoint(Point p) const;
    // Effective visibility: this object and every ancestor visible.
    bool visibleInTree() const;

protected:
    double width_ = 0, height_ = 0;

private:
    friend class Group;
    virtual void end();

    Group* parent_ = nullptr;
    Lifetime lifetime_;
    TouchListener touch_;
};

using ObjectPtr = std::shared_ptr<DisplayObject>;

// A greyscale picture laid over a group's content: the content shows where
// the picture is white, shows faintly where it is grey, and is hidden where
// it is black and everywhere outside the picture. The picture lies centred
// on (x, y) of the group's own coordinates, one unit per pixel, times its
// scales. It shapes what is drawn, not what takes touches.
struct Mask {
    std::string path;  // relative to the bundle
    double x = 0, y = 0;
    double xScale = 1, yScale = 1;
    bool operator==(const Mask&) const = default;
};

class Group : public DisplayObject {
public:
    Kind kind() const override { return Kind::Group; }

    // Inserts (or moves) `child` on top of this group's children.
    template <typename T>
    std::shared_ptr<T> insert(std::shared_ptr<T> child) {
        insertAt(children_.size(), child);
        return child;
    }
    void insertAt(size_t index, const ObjectPtr& child);
    void detach(DisplayObject* child);

    const std::vector<ObjectPtr>& children() const { return children_; }
    size_t numChildren() const { return children_.size(); }

    // Groups have no box of their own: their size is that of their content.
    double width() const override { return contentBox().width(); }
    double height() const override { return contentBox().height(); }
    Bounds localBox() const override { return contentBox(); }
    Bounds contentBox() const;

    // When set, children are drawn and touched only inside this box (in the
    // group's own coordinates): the window of a scroll view.
    std::optional<Bounds> clip;
    // Set with Engine::setMask, which starts reading the picture.
    std::optional<Mask> mask;

private:
    void end() override;
    std::vector<ObjectPtr> children_;
};

using GroupPtr = std::shared_ptr<Group>;

}  // namespace engine
