#pragma once

#include <vector>

#include "displayObject.h"

namespace engine {

class Rect : public DisplayObject {
public:
    Kind kind() const override { return Kind::Rect; }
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
