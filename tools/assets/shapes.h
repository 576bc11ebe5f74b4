// Colours and shapes that several images share. Coordinates are content
// units, like everything a drawing function sees.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace assets {

// The app's theme colour.
inline const QColor kTheme(24, 97, 174);
// Icons on a page: a mid blue that reads on the white page and on the dark
// one; a pressed icon's pale blue reads on the page and on the theme colour.
inline const QColor kOnPage(44, 126, 210);
inline const QColor kPressed(168, 204, 240);

// A shadow that fades out over `spread` units around `rect`. `colour`'s alpha
// is roughly the darkness under the rect itself.
void softShadow(QPainter& p, const QRectF& rect, double radius, double spread,
                const QColor& colour);

// A pen with round caps and joins, the line style of every icon.
QPen roundPen(const QColor& colour, double width);

// A heart filling `box`, its lobes at the top.
QPainterPath heart(const QRectF& box);

// An open book seen from the front: two pages whose edges sag `sag` units
// towards the spine, each page a closed outline, filling `box`.
QPainterPath openBook(const QRectF& box, double sag);

// The font of texts drawn into images, `pixelSize` content units high.
QFont textFont(int pixelSize, QFont::Weight weight = QFont::Normal);


// A magnifier: a ring of `radius` around `lens` and a handle down to the right.
void magnifier(QPainter& p, QPointF lens, double radius, double width, const QColor& colour);
// A magnifier centred in an icon of `size`.
void magnifierIcon(QPainter& p, QSizeF size, const QColor& colour);

// A loudspeaker facing right with `waves` sound arcs, centred in an icon of
// `size`. Its box keeps the same proportions for every wave count, so that a
// pressed speaker lines up with the one it replaces.
void speakerIcon(QPainter& p, QSizeF size, int waves, const QColor& colour);

}  // namespace assets
