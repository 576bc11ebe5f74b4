// The panel of the yes/no dialog. It is white so that the app can tint it for
// dark mode; its shadow is black, which a tint leaves black.
#include "assets.h"
#include "shapes.h"

namespace assets {

static void alertRect(QPainter& p, QSizeF size) {
    // The shadow stays inside the image and falls a little below the panel.
    const QRectF panel = QRectF(QPointF(0, 0), size).adjusted(3, 2, -3, -4);
    const double radius = 12;
    softShadow(p, panel.translated(0, 1), radius, 3, QColor::fromRgbF(0, 0, 0, 0.18f));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(panel, radius, radius);
}

std::vector<Asset> alertAssets() {
    return {
        {"lib/alert/alertRect.png", {888, 419}, alertRect},  // tinted
    };
}

}  // namespace assets
