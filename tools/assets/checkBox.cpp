// The check box of the settings screens and its tick. The app tints the tick
// with a light form of the theme colour, so it is white, edged in grey that
// the tint darkens: the light tick keeps a dark edge on the white box.
#include <QPainterPath>

#include "assets.h"
#include "shapes.h"

namespace assets {

static void checkBox(QPainter& p, QSizeF size) {
    const QRectF box = QRectF(QPointF(0, 0), size).adjusted(3, 3, -3, -3);
    p.setPen(QPen(QColor(150, 158, 170), 1.8));
    p.setBrush(Qt::white);
    p.drawRoundedRect(box, 5.5, 5.5);
}

static void tick(QPainter& p, QSizeF) {
    QPainterPath path;
    path.moveTo(3.6, 9.4);
    path.lineTo(7.4, 13.2);
    path.lineTo(14.6, 4.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(110, 110, 110), 4.4));
    p.drawPath(path);
    p.setPen(roundPen(Qt::white, 2.6));
    p.drawPath(path);
}

std::vector<Asset> checkBoxAssets() {
    return {
        {"image/checkBox2.png", {89, 89}, checkBox}, {"image/tick2.png", {54, 54}, tick},  // tinted
    };
}

}  // namespace assets
