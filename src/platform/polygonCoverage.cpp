#include "platform/polygonCoverage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

// Floor and ceiling of a value that is not negative, without the library
// calls that std::floor and std::ceil compile to on baseline x86-64: the
// fill takes four of them for each row an edge crosses.
int floorOf(double v) {
    return static_cast<int>(v);
}

int ceilOf(double v) {
    const int i = static_cast<int>(v);
    return i + (i < v ? 1 : 0);
}

// `v` limited to 0 to `width`; what overflowed to not-a-number counts as 0.
double withinRow(double v, double width) {
    return std::min(width, std::max(0.0, v));
}

}  // namespace

PolygonCoverage::PolygonCoverage(QRect box)
    : box_(box.normalized()),
      stride_(box_.width() + 2),
      area_(static_cast<size_t>(stride_) * static_cast<size_t>(box_.height()), 0.0f) {}

void PolygonCoverage::add(std::span<const QPointF> polygon) {
    if (polygon.size() < 3 || box_.isEmpty()) return;
    double twiceArea = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        if (!std::isfinite(a.x()) || !std::isfinite(a.y())) return;
        twiceArea += a.x() * b.y() - b.x() * a.y();
    }
    // Both ways round add the same sign, so that overlaps never cancel.
    const double sign = twiceArea < 0 ? -1 : 1;
    const QPointF origin(box_.left(), box_.top());
    for (size_t i = 0; i < polygon.size(); ++i)
        addEdge(polygon[i] - origin, polygon[(i + 1) % polygon.size()] - origin, sign);
}

void PolygonCoverage::addEdge(QPointF from, QPointF to, double sign) {
    if (from.y() == to.y()) return;
    double direction = sign;
    if (from.y() > to.y()) {
        std::swap(from, to);
        direction = -direction;
    }
    const double width = box_.width();
    const double top = std::max(from.y(), 0.0);
    const double bottom = std::min(to.y(), static_cast<double>(box_.height()));
    if (top >= bottom) return;
    const double dxdy = (to.x() - from.x()) / (to.y() - from.y());
    if (!std::isfinite(dxdy)) return;  // flat to the last bit: it covers nothing
    double x = from.x() + (top - from.y()) * dxdy;
    const int lastRow = ceilOf(bottom);
    for (int row = floorOf(top); row < lastRow; ++row) {
        const double dy = std::min(row + 1.0, bottom) - std::max(static_cast<double>(row), top);
        const double xNext = x + dxdy * dy;
        const double d = dy * direction;
        // Left of the box, an edge counts as on its left side; right of it,
        // it lands in the spare cells past the row, which nothing reads.
        const double x0 = withinRow(std::min(x, xNext), width);
        const double x1 = withinRow(std::max(x, xNext), width);
        float* line = &area_[static_cast<size_t>(row) * static_cast<size_t>(stride_)];
        const int i0 = floorOf(x0), i1 = ceilOf(x1);
        const double x0Floor = i0, x1Ceil = i1;
        if (i1 <= i0 + 1) {
            // Within one pixel: its share right of the edge's middle, the
            // rest to the pixel after it.
            const double middle = 0.5 * (x0 + x1) - x0Floor;
            line[i0] += static_cast<float>(d * (1 - middle));
            line[i0 + 1] += static_cast<float>(d * middle);
        } else {
            // Across several pixels: the triangle in the first, a strip of
            // even steps in those between, the rest in the last.
            const double step = 1 / (x1 - x0);
            const double x0Frac = x0 - x0Floor;
            const double first = 0.5 * step * (1 - x0Frac) * (1 - x0Frac);
            const double x1Frac = x1 - x1Ceil + 1;
            const double beyond = 0.5 * step * x1Frac * x1Frac;
            line[i0] += static_cast<float>(d * first);
            if (i1 == i0 + 2) {
                line[i0 + 1] += static_cast<float>(d * (1 - first - beyond));
            } else {
                const double second = step * (1.5 - x0Frac);
                line[i0 + 1] += static_cast<float>(d * (second - first));
                for (int i = i0 + 2; i < i1 - 1; ++i) line[i] += static_cast<float>(d * step);
                const double before = second + (i1 - i0 - 3) * step;
                line[i1 - 1] += static_cast<float>(d * (1 - before - beyond));
            }
            line[i1] += static_cast<float>(d * beyond);
        }
        x = xNext;
    }
}

QImage PolygonCoverage::image(QColor colour) const {
    QImage out(box_.size(), QImage::Format_ARGB32_Premultiplied);
    if (out.isNull()) return out;
    std::array<QRgb, 256> atLevel;
    for (int level = 0; level < 256; ++level)
        atLevel[level] =
            qRgba((colour.red() * level + 127) / 255, (colour.green() * level + 127) / 255,
                  (colour.blue() * level + 127) / 255, level);
    for (int y = 0; y < box_.height(); ++y) {
        const float* line = &area_[static_cast<size_t>(y) * static_cast<size_t>(stride_)];
        auto* pixels = reinterpret_cast<QRgb*>(out.scanLine(y));
        float sum = 0;
        for (int x = 0; x < box_.width(); ++x) {
            sum += line[x];
            pixels[x] = atLevel[static_cast<int>(std::min(std::abs(sum), 1.0f) * 255 + 0.5f)];
        }
    }
    return out;
}

}  // namespace platform
