#pragma once

#include <array>
#include <vector>

#include "displayObject.h"

namespace engine {

// A rectangle whose corners can each be moved off the box, which makes it a
// quadrilateral: segments that lean into their neighbours, for one.
class Rect : public DisplayObject {
public:
    enum Corner { TopLeft, TopRight, BottomRight, BottomLeft };

    Kind kind() const override { return Kind::Rect; }

    // Moves `corner` by (dx, dy) from its place on the box, in the rect's
    // own units (before scale and rotation); (0, 0) puts it back.
    void moveCorner(Corner corner, double dx, double dy) { offsets_[corner] = {dx, dy}; }
    Point cornerOffset(Corner corner) const { return offsets_[corner]; }
    bool cornersMoved() const;
    // The four corners in local coordinates, clockwise from the top left.
    std::array<Point, 4> outline() const;

    // Holds the moved corners too, so that drawing and touch follow them.
    Bounds localBox() const override;

private:
    std::array<Point, 4> offsets_{};
};

class RoundedRect : public DisplayObject {
public:
    Kind kind() const override { return Kind::RoundedRect; }
    double cornerRadius = 0;
};

class Circle : public DisplayObject {
public:
    Kind kind() const override { return Kind::Circle; }
    double radius() const { return width_ / 2; }
    void setRadius(double r) { setSize(2 * r, 2 * r); }
    Bounds localBox() const override;  // centred on its position
};

// A polyline through points given relative to its position; drawn with
// `stroke` and `strokeWidth`.
class Line : public DisplayObject {
public:
    Kind kind() const override { return Kind::Line; }
    std::vector<Point> points;
    Bounds localBox() const override;
};

}  // namespace engine
