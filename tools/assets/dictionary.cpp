// The online dictionary, the dictionary choice and the own word list: the
// tick of the chosen dictionary, the edit icon, the rule under each row, and the search bar with
// its icons.
#include <QPainterPath>

#include "assets.h"
#include "shapes.h"

namespace assets {

static void tick(QPainter& p, QSizeF size) {
    const double w = size.width(), h = size.height();
    QPainterPath path;
    path.moveTo(w * 0.16, h * 0.52);
    path.lineTo(w * 0.4, h * 0.76);
    path.lineTo(w * 0.84, h * 0.24);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(kOnPage, w * 0.13));
    p.drawPath(path);
}

// A pencil across a sheet's corner.
static void edit(QPainter& p, QSizeF size) {
    const double w = size.width(), h = size.height();
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(120, 128, 140), w * 0.07));
    p.drawRoundedRect(QRectF(w * 0.12, h * 0.2, w * 0.6, h * 0.68), w * 0.06, w * 0.06);
    QPainterPath pencil;
    pencil.moveTo(w * 0.42, h * 0.62);
    pencil.lineTo(w * 0.46, h * 0.48);
    pencil.lineTo(w * 0.8, h * 0.12);
    pencil.lineTo(w * 0.9, h * 0.22);
    pencil.lineTo(w * 0.56, h * 0.58);
    pencil.closeSubpath();
    p.setPen(roundPen(kOnPage, w * 0.06));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(pencil);
}

std::vector<Asset> dictionaryAssets() {
    return {
        {"images/tick.png", {66, 66}, tick},
        {"images/edit.png", {72, 72}, edit},
    };
}

}  // namespace assets
