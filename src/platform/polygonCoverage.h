// Antialiased filling of polygons of one opaque colour, by the share of each
// pixel that lies inside them: one pass over the edges, adding each edge's
// signed area to the pixels it crosses, then one pass along each row adding
// up. Polygons added to one coverage make their union: where they overlap
// the shares add up, capped at a full pixel.
//
// Qt fills an antialiased polygon a few hundred pixels long (a leaning ring
// segment at phone resolution) several times slower than it fills a turned
// rectangle of the same size; this costs about as much as the rectangle, and
// a run of such polygons is blended once.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <span>
#include <vector>

namespace platform {

class PolygonCoverage {
public:
    // Covers the device pixels of `box`; nothing outside it is painted.
    explicit PolygonCoverage(QRect box);

    // Adds a polygon in device coordinates, turning either way; a polygon
    // with a point that is not finite is left out.
    void add(std::span<const QPointF> polygon);

    // The box's pixels: `colour`, taken as opaque, at each pixel's coverage,
    // premultiplied, to be drawn at the box's top left.
    QImage image(QColor colour) const;

    const QRect& box() const { return box_; }

private:
    // Adds the edge from `from` to `to`, in box coordinates, counted `sign`
    // times (+1 or -1).
    void addEdge(QPointF from, QPointF to, double sign);

    QRect box_;
    int stride_;  // the row's width and two more: an edge on the right side lands past it
    std::vector<float> area_;
};

}  // namespace platform
