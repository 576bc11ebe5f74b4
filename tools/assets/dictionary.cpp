// The online dictionary, the dictionary choice and the own word list: the
// tick of the chosen dictionary, the edit icon, the outline heart of a word
// not on the list, the arrow that points an empty list at the online
// dictionary, the rule under each row, and the search bar with its icons.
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

static void heartOutline(QPainter& p, QSizeF size) {
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(150, 150, 150), size.width() * 0.08));
    p.drawPath(heart(QRectF(QPointF(0, 0), size).adjusted(2, 2, -2, -2)));
}

// Points up; the app turns it 45 degrees towards the title bar's button.
static void upArrow(QPainter& p, QSizeF size) {
    const double w = size.width(), h = size.height();
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(150, 158, 170), w * 0.08));
    p.drawLine(QPointF(w / 2, h * 0.12), QPointF(w / 2, h * 0.9));
    QPainterPath head;
    head.moveTo(w * 0.22, h * 0.38);
    head.lineTo(w / 2, h * 0.1);
    head.lineTo(w * 0.78, h * 0.38);
    p.drawPath(head);
}

static void rowLine(QPainter& p, QSizeF size) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 205, 212));
    p.drawRect(QRectF(QPointF(0, 0), size));
}

// The online dictionary's search bar: a white rounded field on the theme
// band, a grey magnifier at its left and a clear cross in a disc.
static void searchBar(QPainter& p, QSizeF size) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const double h = size.height();
    p.drawRoundedRect(QRectF(QPointF(0.5, 0.5), size - QSizeF(1, 1)), h / 2, h / 2);
}

static void searchIcon(QPainter& p, QSizeF size) {
    magnifierIcon(p, size, QColor(140, 140, 140));
}

static void clearCross(QPainter& p, QSizeF size) {
    const double w = size.width(), h = size.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 190, 190));
    p.drawEllipse(QRectF(QPointF(0, 0), size).adjusted(1, 1, -1, -1));
    p.setPen(roundPen(Qt::white, w * 0.1));
    p.drawLine(QPointF(w * 0.34, h * 0.34), QPointF(w * 0.66, h * 0.66));
    p.drawLine(QPointF(w * 0.66, h * 0.34), QPointF(w * 0.34, h * 0.66));
}

std::vector<Asset> dictionaryAssets() {
    return {
        {"images/tick.png", {66, 66}, tick},
        {"images/edit.png", {72, 72}, edit},
        {"images/heart.png", {81, 66}, heartOutline},
        {"images/upArrow1.png", {90, 150}, upArrow},
        {"DIC/images/home_line_1.png", {960, 3}, rowLine},
        {"DIC/images/blank_searchbar_1.png", {900, 96}, searchBar},
        {"DIC/images/img_search.png", {54, 54}, searchIcon},
        {"DIC/images/delete.png", {54, 54}, clearCross},
    };
}

}  // namespace assets
