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

QPainterPath openBook(const QRectF& box, double sag) {
    const double spine = box.center().x();
    QPainterPath path;
    for (double outer : {box.left(), box.right()}) {
        const double mid = (spine + outer) / 2;
        path.moveTo(spine, box.top() + sag);
        path.quadTo(mid, box.top() - sag * 0.3, outer, box.top());
        path.lineTo(outer, box.bottom() - sag);
        path.quadTo(mid, box.bottom() - sag * 1.3, spine, box.bottom());
        path.closeSubpath();
    }
    return path;
}

QFont textFont(int pixelSize, QFont::Weight weight) {
    QFont font(kFontFamily);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

void magnifier(QPainter& p, QPointF lens, double radius, double width, const QColor& colour) {
    p.setPen(roundPen(colour, width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(lens, radius, radius);
    const QPointF diagonal(M_SQRT1_2, M_SQRT1_2);
    p.setPen(roundPen(colour, width * 1.35));
    p.drawLine(lens + diagonal * (radius + width * 0.6), lens + diagonal * (radius * 2.1));
}

void magnifierIcon(QPainter& p, QSizeF size, const QColor& colour) {
    const double r = size.height() * 0.26;
    magnifier(p, QPointF(size.width() / 2 - r * 0.45, size.height() / 2 - r * 0.45), r, 2, colour);
}

// The loudspeaker filling `box`.
static void speaker(QPainter& p, const QRectF& box, int waves, const QColor& colour) {
    const double h = box.height(), w = box.width();
    const double cy = box.center().y();
    const double left = box.left();
    QPainterPath body;
    body.moveTo(left, cy - h * 0.17);
    body.lineTo(left + w * 0.17, cy - h * 0.17);
    body.lineTo(left + w * 0.4, cy - h * 0.4);
    body.lineTo(left + w * 0.4, cy + h * 0.4);
    body.lineTo(left + w * 0.17, cy + h * 0.17);
    body.lineTo(left, cy + h * 0.17);
    body.closeSubpath();
    p.setPen(roundPen(colour, h * 0.06));
    p.setBrush(colour);
    p.drawPath(body);

    p.setPen(roundPen(colour, h * 0.09));
    p.setBrush(Qt::NoBrush);
    const QPointF centre(left + w * 0.36, cy);
    for (int i = 1; i <= waves; ++i) {
        const double r = w * (0.12 + 0.18 * i);
        const double sweep = 100 - 6 * i;
        p.drawArc(QRectF(centre - QPointF(r, r), QSizeF(2 * r, 2 * r)),
                  static_cast<int>(-sweep / 2 * 16), static_cast<int>(sweep * 16));
    }
}

void speakerIcon(QPainter& p, QSizeF size, int waves, const QColor& colour) {
    const double h = size.height() * 0.62;
    QRectF box(0, 0, h * 1.15, h);
    box.moveCenter(QPointF(size.width() / 2, size.height() / 2));
    speaker(p, box, waves, colour);
}

}  // namespace assets
