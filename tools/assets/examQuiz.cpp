// The past-exam question and results screens: the marks of a right and a
// wrong answer, the text-size buttons and the question's bookmark heart.
#include <QPainterPath>

#include "assets.h"
#include "shapes.h"

namespace assets {

// A ring: the mark of a right answer and of the right count.
static void circled(QPainter& p, QSizeF size) {
    const double width = size.width() * 0.13;
    p.setPen(QPen(Qt::white, width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(QPointF(0, 0), size).adjusted(width, width, -width, -width));
}

// A cross of two round-ended strokes: the mark of a wrong answer.
static void cross(QPainter& p, QSizeF size) {
    const double inset = size.width() * 0.16;
    p.setPen(roundPen(Qt::white, size.width() * 0.14));
    p.drawLine(QPointF(inset, inset), QPointF(size.width() - inset, size.height() - inset));
    p.drawLine(QPointF(size.width() - inset, inset), QPointF(inset, size.height() - inset));
}

// A letter A beside a small minus or plus: the buttons that make the
// question's text smaller or larger.
static void textSize(QPainter& p, QSizeF size, bool larger) {
    p.setPen(Qt::white);
    p.setFont(textFont(larger ? 17 : 13, QFont::Bold));
    p.drawText(QRectF(0, 1, size.width() * 0.72, size.height()), Qt::AlignCenter, "A");
    const QPointF centre(size.width() * 0.8, size.height() * 0.32);
    p.setPen(roundPen(Qt::white, 1.6));
    p.drawLine(centre - QPointF(2.6, 0), centre + QPointF(2.6, 0));
    if (larger) p.drawLine(centre - QPointF(0, 2.6), centre + QPointF(0, 2.6));
}

static void textSmaller(QPainter& p, QSizeF size) {
    textSize(p, size, false);
}

static void textLarger(QPainter& p, QSizeF size) {
    textSize(p, size, true);
}

static QRectF heartBox(QSizeF size) {
    return QRectF(QPointF(0, 0), size).adjusted(1.5, 1.5, -1.5, -1.5);
}

// The heart's outline, in grey so that it shows on light and dark screens.
static void heartOutline(QPainter& p, QSizeF size) {
    p.setPen(roundPen(QColor(160, 160, 160), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(heart(heartBox(size)));
}

// The filled heart that lies over the outline when the question is
// bookmarked.
static void heartFilled(QPainter& p, QSizeF size) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(heart(heartBox(size)));
}

std::vector<Asset> examQuizAssets() {
    return {
        {"images/circled2.png", {390, 390}, circled},  // tinted
        {"images/wrong2.png", {390, 390}, cross},      // tinted
        {"image1/fontSize1.png", {66, 66}, textSmaller},
        {"image1/fontSize2.png", {66, 66}, textLarger},
        {"images/heart.png", {81, 66}, heartOutline},
        {"images/heart1.png", {81, 66}, heartFilled},  // tinted
    };
}

}  // namespace assets
