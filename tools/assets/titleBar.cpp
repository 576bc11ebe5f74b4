// The back button of the title bar. The app draws it twice as wide as the bar
// is high, centred 20 units from the screen's left edge, so only the right
// part of the image is on screen: the chevron sits where that part begins,
// near the screen's left edge.
#include <QPainterPath>

#include "assets.h"

namespace assets {

// Centre of the chevron as a fraction of the image: 38 of its 80 units across
// puts it 18 units from the screen's edge.
static constexpr double kChevronX = 0.475;
static constexpr double kChevronY = 0.5;

static QPointF chevronCentre(QSizeF size) {
    return {size.width() * kChevronX, size.height() * kChevronY};
}

static void backArrow(QPainter& p, QSizeF size) {
    const QPointF centre = chevronCentre(size);
    const double halfWidth = 5, halfHeight = 9;
    QPainterPath path;
    path.moveTo(centre + QPointF(halfWidth, -halfHeight));
    path.lineTo(centre + QPointF(-halfWidth, 0));
    path.lineTo(centre + QPointF(halfWidth, halfHeight));
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Pressed: a faint highlight behind a dimmed chevron.
static void backArrowPressed(QPainter& p, QSizeF size) {
    QRectF highlight(0, 0, 30, 30);
    highlight.moveCenter(chevronCentre(size));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 46));
    p.drawRoundedRect(highlight, 8, 8);
    p.setOpacity(0.6);
    backArrow(p, size);
}

std::vector<Asset> titleBarAssets() {
    return {
        {"image/btnBack.png", {240, 120}, backArrow},
        {"image/btnBack1.png", {240, 120}, backArrowPressed},
    };
}

}  // namespace assets
