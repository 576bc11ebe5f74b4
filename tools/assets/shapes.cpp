/*
 * Paints or builds shapes in content units. softShadow and magnifier draw at once and leave their
 * pen and brush set on the painter, while openBook and heart only return outlines for the caller
 * to paint.
 */
#include "shapes.h"

#include <QtMath>

#include "assets.h"

namespace assets {

// Stacked rounded rects, one per pixel of spread, each adding a little
// darkness, so that the darkness falls off linearly towards the outside.
void softShadow(QPainter& p, const QRectF& rect, double radius, double spread,
                const QColor& colour) {
    const int layers = static_cast<int>(spread * kPixelsPerUnit);
    const double step = spread / layers;
    QColor layer = colour;
    // Under the rect all layers overlap and blend to a little less than the colour's own alpha:
    // 0.5 over 10 layers gives 1 - 0.95^10, about 0.40.
    layer.setAlphaF(colour.alphaF() / layers);
    p.setPen(Qt::NoPen);
    p.setBrush(layer);
    for (int i = 1; i <= layers; ++i) {
        const double grow = spread - i * step;
        p.drawRoundedRect(rect.adjusted(-grow, -grow, grow, grow), radius + grow, radius + grow);
    }
}

QPen roundPen(const QColor& colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPainterPath openBook(const QRectF& box, double sag) {
    const double spine = box.center().x();
    QPainterPath path;
    for (double outer : {box.left(), box.right()}) {
        const double mid = (spine + outer) / 2;
        path.moveTo(spine, box.top() + sag);
        path.quadTo(mid, box.top() - sag * 0.3, outer, box.top());
        path.lineTo(outer, box.bottom() - sag);
        // This is the page's top curve moved down by the box height less the sag, hence 0.3 + 1 =
        // 1.3, which keeps a page equally high from spine to outer edge.
        path.quadTo(mid, box.bottom() - sag * 1.3, spine, box.bottom());
        path.closeSubpath();
    }
    return path;
}

QPainterPath heart(const QRectF& box) {
    const double w = box.width(), h = box.height();
    const QPointF o = box.topLeft();
    auto at = [&](double x, double y) { return o + QPointF(x * w, y * h); };
    QPainterPath path;
    path.moveTo(at(0.5, 0.22));
    path.cubicTo(at(0.38, 0.0), at(0.0, 0.0), at(0.0, 0.33));
    path.cubicTo(at(0.0, 0.6), at(0.3, 0.78), at(0.5, 1.0));
    path.cubicTo(at(0.7, 0.78), at(1.0, 0.6), at(1.0, 0.33));
    path.cubicTo(at(1.0, 0.0), at(0.62, 0.0), at(0.5, 0.22));
    path.closeSubpath();
    return path;
}

void magnifier(QPainter& p, QPointF lens, double radius, double width, const QColor& colour) {
    p.setPen(roundPen(colour, width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(lens, radius, radius);
    const QPointF diagonal(M_SQRT1_2, M_SQRT1_2);
    p.setPen(roundPen(colour, width * 1.35));
    // The round cap reaches back 0.675 widths from a start 0.6 widths outside the radius, so the
    // handle overlaps the ring's stroke without showing inside the ring.
    p.drawLine(lens + diagonal * (radius + width * 0.6), lens + diagonal * (radius * 2.1));
}

}  // namespace assets
