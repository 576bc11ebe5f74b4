// Colours and shapes that several images share. Coordinates are content
// units, like everything a drawing function sees.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace assets {

// The app's theme colour.
inline const QColor kTheme(24, 97, 174);

// A shadow that fades out over `spread` units around `rect`. `colour`'s alpha
// is roughly the darkness under the rect itself.
void softShadow(QPainter& p, const QRectF& rect, double radius, double spread,
                const QColor& colour);

// A pen with round caps and joins, the line style of every icon.
QPen roundPen(const QColor& colour, double width);

// An open book seen from the front: two pages whose edges sag `sag` units
// towards the spine, each page a closed outline, filling `box`.
QPainterPath openBook(const QRectF& box, double sag);

// A heart filling `box`, its lobes at the top.
QPainterPath heart(const QRectF& box);

// A magnifier: a ring of `radius` around `lens` and a handle down to the right.
void magnifier(QPainter& p, QPointF lens, double radius, double width, const QColor& colour);

}  // namespace assets
