// The rows of the menu "其它功能": a light band with a rule along its foot
// and an arrow at its right end, and a pressed form in a pale theme blue.
// The app shows them at half opacity under dark grey labels, in light and
// dark mode alike, so both stay light.
#include <QLinearGradient>
#include <QPainterPath>

#include "assets.h"
#include "shapes.h"

namespace assets {

static void row(QPainter& p, QSizeF size, const QColor& top, const QColor& bottom) {
    const double w = size.width(), h = size.height();
    QLinearGradient band(0, 0, 0, h);
    band.setColorAt(0, top);
    band.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRect(QRectF(0, 0, w, h));

    p.setPen(QPen(QColor(170, 180, 192), 0.8));
    p.drawLine(QPointF(12, h - 0.6), QPointF(w - 12, h - 0.6));

    QPainterPath arrow;
    arrow.moveTo(w - 26, h / 2 - 7);
    arrow.lineTo(w - 19, h / 2);
    arrow.lineTo(w - 26, h / 2 + 7);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(120, 132, 148), 2.2));
    p.drawPath(arrow);
}

static void level(QPainter& p, QSizeF size) {
    row(p, size, QColor(255, 255, 255), QColor(236, 240, 245));
}

static void levelPressed(QPainter& p, QSizeF size) {
    row(p, size, QColor(214, 230, 248), QColor(190, 212, 240));
}

std::vector<Asset> moreAssets() {
    return {
        {"images/level.png", {960, 180}, level},
        {"images/level1.png", {960, 180}, levelPressed},
    };
}

}  // namespace assets
