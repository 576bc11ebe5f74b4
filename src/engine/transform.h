#pragma once

#include <cmath>

namespace engine {

struct Point {
    double x = 0;
    double y = 0;
};

// 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // this after `inner`: first inner, then this.
    Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    bool invertible() const { return std::abs(a * d - b * c) > 1e-12; }

    Transform inverse() const {
        double det = a * d - b * c;
        Transform r{d / det, -b / det, -c / det, a / det, 0, 0};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }

    static Transform place(double x, double y, double sx, double sy, double degrees) {
        double rad = degrees * M_PI / 180.0;
        double cs = std::cos(rad), sn = std::sin(rad);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
};

}  // namespace engine
