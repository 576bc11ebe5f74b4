// The word lookup's search band and list: a white magnifier for the band in
// the theme colour, the light rounded search bar the field lies on, the
// clear button and its pressed form, and the thin rule under each row.
#include <algorithm>

#include "assets.h"
#include "shapes.h"

namespace assets {

static void searchIcon(QPainter& p, QSizeF size) {
    magnifierIcon(p, size, Qt::white);
}

static void searchBar(QPainter& p, QSizeF size) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    const double r = size.height() / 2;
    p.drawRoundedRect(QRectF(QPointF(0.5, 0.5), size - QSizeF(1, 1)), r, r);
}

// A grey disc with a white cross; pressed, the disc is darker.
static void clearButton(QPainter& p, QSizeF size, const QColor& disc) {
    const double w = size.width(), h = size.height(), r = std::min(w, h) / 2 - 1;
    const QPointF c(w / 2, h / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(c, r, r);
    p.setPen(roundPen(Qt::white, r * 0.22));
    const double d = r * 0.42;
    p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
    p.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
}

static void clearIdle(QPainter& p, QSizeF size) {
    clearButton(p, size, QColor(170, 170, 170));
}

static void clearPressed(QPainter& p, QSizeF size) {
    clearButton(p, size, QColor(110, 110, 110));
}

static void rowLine(QPainter& p, QSizeF size) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(0, 0, size.width(), size.height()));
}

std::vector<Asset> lookupAssets() {
    return {
        {"DIC/images/img_search.png", {66, 66}, searchIcon},
        {"DIC/images/blank_searchbar_1.png", {780, 90}, searchBar},
        {"DIC/images/delete.png", {54, 54}, clearIdle},
        {"DIC/images/delete1.png", {54, 54}, clearPressed},
        {"DIC/images/home_line_1.png", {960, 3}, rowLine},
    };
}

}  // namespace assets
