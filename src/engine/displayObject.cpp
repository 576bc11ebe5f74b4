/*
 * Keeps the display tree consistent and answers where its objects lie and what a point hits. Boxes
 * start in an object's local coordinates; local transforms multiplied up the parent chain carry
 * them to the root, and hit tests go back through the inverse. A group owns its children by shared
 * pointer while each child holds a plain back pointer, so insertAt(), detach() and Group::end()
 * change both sides together. Ending expires the lifetime that removed() reads, after which the
 * object cannot be inserted again.
 */
#include "displayObject.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "shapes.h"

namespace engine {

void DisplayObject::removeSelf() {
    if (removed()) return;
    // Keep this object alive until it has finished ending itself.
    auto self = shared_from_this();
    if (parent_) parent_->detach(this);
    end();
}

void DisplayObject::end() {
    lifetime_.end();
    touch_ = nullptr;
}

// The count still includes this object, so with 3 children the index is 3; insertAt() clamps it to
// 2 after detaching.
void DisplayObject::toFront() {
    if (parent_ && !removed()) parent_->insertAt(parent_->numChildren(), shared_from_this());
}

void DisplayObject::toBack() {
    if (parent_ && !removed()) parent_->insertAt(0, shared_from_this());
}

Transform DisplayObject::worldTransform() const {
    Transform t = localTransform();
    for (const Group* p = parent_; p; p = p->parent_) t = p->localTransform() * t;
    return t;
}

// With anchorX 0.5 a width of 100 spans -50 to 50; with anchorX 0 it spans 0 to 100.
Bounds DisplayObject::localBox() const {
    double w = width(), h = height();
    return {-anchorX * w, -anchorY * h, (1 - anchorX) * w, (1 - anchorY) * h};
}

Bounds mapBox(const Transform& t, const Bounds& b) {
    Point corners[4] = {t.apply({b.xMin, b.yMin}), t.apply({b.xMax, b.yMin}),
                        t.apply({b.xMin, b.yMax}), t.apply({b.xMax, b.yMax})};
    // Starting from a real corner matters: a zero box would stretch every result to the origin.
    Bounds r{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Point& p : corners) {
        r.xMin = std::min(r.xMin, p.x);
        r.yMin = std::min(r.yMin, p.y);
        r.xMax = std::max(r.xMax, p.x);
        r.yMax = std::max(r.yMax, p.y);
    }
    return r;
}

Bounds DisplayObject::contentBounds() const {
    Transform parentT = parent_ ? parent_->worldTransform() : Transform{};
    return mapBox(parentT * localTransform(), localBox());
}

// Even-odd rule: a ray to the right crosses the outline an odd number of
// times from inside.
static bool insidePolygon(const std::array<Point, 4>& corners, Point p) {
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Point& a = corners[i];
        const Point& b = corners[j];
        // The first test also rules out a horizontal edge, so the division never sees b.y equal to
        // a.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

static bool inside(const Bounds& b, Point p) {
    return p.x >= b.xMin && p.x <= b.xMax && p.y >= b.yMin && p.y <= b.yMax;
}

bool DisplayObject::containsContentPoint(Point p) const {
    Transform t = worldTransform();
    if (!t.invertible()) return false;
    Point local = t.inverse().apply(p);
    // A touch area replaces the shape tests below for every kind. Visibility and group clips are
    // not considered here.
    if (touchArea) return inside(*touchArea, local);
    Bounds b = localBox();
    if (kind() == Kind::Rect) {
        const auto& rect = static_cast<const Rect&>(*this);
        if (rect.cornersMoved()) return insidePolygon(rect.outline(), local);
    }
    if (kind() == Kind::Circle) {
        double r = width() / 2;
        double cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
        return std::hypot(local.x - cx, local.y - cy) <= r;
    }
    return inside(b, local);
}

// Alpha plays no part: a fully transparent object still counts as visible.
bool DisplayObject::visibleInTree() const {
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (!o->isVisible || o->removed()) return false;
    }
    return true;
}

// The index counts positions after the child has left its old place: moving A to 1 in A, B, C
// gives B, A, C.
void Group::insertAt(size_t index, const ObjectPtr& child) {
    if (!child || removed() || child->removed()) return;
    // A group inside its own subtree would make a cycle.
    for (const DisplayObject* g = this; g; g = g->parent_)
        if (g == child.get()) return;
    // `child` may refer to an element of the very vector that detach() erases from, so a copy must
    // hold the object.
    ObjectPtr keep = child;
    if (child->parent_) child->parent_->detach(child.get());
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->parent_ = this;
}

// Only unlinks; the child's lifetime goes on. The back pointer is cleared first because erasing
// may destroy the child.
void Group::detach(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const ObjectPtr& c) { return c.get() == child; });
    if (it == children_.end()) return;
    (*it)->parent_ = nullptr;
    children_.erase(it);
}

void Group::end() {
    // Children end before the group, top of the z-order first.
    auto children = std::move(children_);
    children_.clear();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        (*it)->parent_ = nullptr;
        (*it)->end();
    }
    DisplayObject::end();
}

// Hidden children count too, and nested groups recurse through localBox(). No children gives a
// zero box at the origin.
Bounds Group::contentBox() const {
    bool any = false;
    Bounds r;
    for (const auto& c : children_) {
        Bounds b = mapBox(c->localTransform(), c->localBox());
        if (!any) {
            r = b;
            any = true;
        } else {
            r.xMin = std::min(r.xMin, b.xMin);
            r.yMin = std::min(r.yMin, b.yMin);
            r.xMax = std::max(r.xMax, b.xMax);
            r.yMax = std::max(r.yMax, b.yMax);
        }
    }
    return r;
}

// The smallest box holding every point; an empty one without points.
static Bounds boxOf(std::span<const Point> points) {
    if (points.empty()) return {};
    Bounds r{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) {
        r.xMin = std::min(r.xMin, p.x);
        r.yMin = std::min(r.yMin, p.y);
        r.xMax = std::max(r.xMax, p.x);
        r.yMax = std::max(r.yMax, p.y);
    }
    return r;
}

bool Rect::cornersMoved() const {
    return std::any_of(offsets_.begin(), offsets_.end(),
                       [](const Point& o) { return o.x != 0 || o.y != 0; });
}

std::array<Point, 4> Rect::outline() const {
    // The qualified call avoids Rect::localBox(), which calls outline() for moved corners and
    // would recurse endlessly.
    const Bounds b = DisplayObject::localBox();
    // Corners run around the edge, as insidePolygon() needs to join neighbours.
    const Point box[4] = {{b.xMin, b.yMin}, {b.xMax, b.yMin}, {b.xMax, b.yMax}, {b.xMin, b.yMax}};
    std::array<Point, 4> out;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = {box[i].x + offsets_[i].x, box[i].y + offsets_[i].y};
    return out;
}

Bounds Rect::localBox() const {
    if (!cornersMoved()) return DisplayObject::localBox();
    return boxOf(outline());
}

// Anchors are ignored: the box stays centred on the local origin.
Bounds Circle::localBox() const {
    double r = radius();
    return {-r, -r, r, r};
}

Bounds Line::localBox() const {
    return boxOf(points);
}

}  // namespace engine
