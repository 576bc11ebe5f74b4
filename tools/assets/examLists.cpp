// The past-exam paper list and attempt statistics: the title bar's
// statistics icon, the bookmark marker's heart and the face of its button,
// and the right and wrong marks of the attempt rows. The heart and the marks
// are white: the app tints them.
#include "assets.h"
#include "shapes.h"

namespace assets {

// Three bars rising from a base line, white for the title bar.
static void statisticsIcon(QPainter& p, QSizeF) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const double bars[][2] = {{4.5, 12}, {10.5, 7}, {16.5, 3.5}};
    for (const auto& [x, top] : bars) p.drawRoundedRect(QRectF(x, top, 4, 19 - top), 1, 1);
    p.setPen(roundPen(Qt::white, 1.6));
    p.drawLine(QPointF(2.5, 21), QPointF(21.5, 21));
}

static void filledHeart(QPainter& p, QSizeF size) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(heart(QRectF(QPointF(0, 0), size).adjusted(0.6, 0.6, -0.6, -0.6)));
}

// The bookmark marker's button shows nothing until it is pressed.
static void nothing(QPainter&, QSizeF) {}

static void pressedFace(QPainter& p, QSizeF size) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 128, 128, 110));
    p.drawRect(QRectF(QPointF(0, 0), size));
}

static void circleMark(QPainter& p, QSizeF size) {
    const double width = size.width() * 0.12;
    p.setPen(roundPen(Qt::white, width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(QPointF(0, 0), size).adjusted(width, width, -width, -width));
}

static void crossMark(QPainter& p, QSizeF size) {
    const double inset = size.width() * 0.16;
    p.setPen(roundPen(Qt::white, size.width() * 0.12));
    p.drawLine(QPointF(inset, inset), QPointF(size.width() - inset, size.height() - inset));
    p.drawLine(QPointF(size.width() - inset, inset), QPointF(inset, size.height() - inset));
}

std::vector<Asset> examListAssets() {
    return {
        {"images/statisticsIcon.png", {72, 72}, statisticsIcon},
        {"images/heart1.png", {81, 66}, filledHeart},  // tinted
        {"image/no.png", {162, 150}, nothing},
        {"image/no1.png", {162, 150}, pressedFace},
        {"images/circled2.png", {390, 390}, circleMark},  // tinted
        {"images/wrong2.png", {390, 390}, crossMark},     // tinted
    };
}

}  // namespace assets
