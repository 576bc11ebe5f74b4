// The combined word list and its pages: the title bar's see-through button
// and its icons (white on the theme colour), the row buttons in a mid blue
// that reads on the light rows and the dark ones, and the settings page's
// stepper arrow and speed slider, drawn white or light for the app to tint.
#include <QPainterPath>

#include "assets.h"
#include "shapes.h"

namespace assets {

static const QColor kOnRow(44, 126, 210);

// The title bar's buttons lie over their icons: nothing shows until pressed.
static void clear(QPainter&, QSizeF) {}

static void pressedGlow(QPainter& p, QSizeF size) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRoundedRect(QRectF(QPointF(0, 0), size).adjusted(3, 5, -3, -5), 6, 6);
}

// A die showing five: the custom unit is drawn at random.
static void die(QPainter& p, QSizeF) {
    p.setPen(roundPen(Qt::white, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 3.5, 3.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (QPointF pip :
         {QPointF(8, 8), QPointF(16, 8), QPointF(12, 12), QPointF(8, 16), QPointF(16, 16)})
        p.drawEllipse(pip, 1.6, 1.6);
}

// Two arrows turning round each other: the rows' faces.
static void turn(QPainter& p, QSizeF) {
    p.setPen(roundPen(Qt::white, 1.9));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(4.5, 4.5, 15, 15);
    p.drawArc(ring, 20 * 16, 140 * 16);
    p.drawArc(ring, 200 * 16, 140 * 16);
    QPainterPath heads;
    heads.moveTo(3.2, 9.4);
    heads.lineTo(5.4, 13.4);
    heads.lineTo(8.6, 10.4);
    heads.moveTo(20.8, 14.6);
    heads.lineTo(18.6, 10.6);
    heads.lineTo(15.4, 13.6);
    p.drawPath(heads);
}

static void play(QPainter& p, QSizeF) {
    QPainterPath triangle;
    triangle.moveTo(8, 5);
    triangle.lineTo(19.5, 12);
    triangle.lineTo(8, 19);
    triangle.closeSubpath();
    p.setPen(roundPen(Qt::white, 1.6));
    p.setBrush(Qt::white);
    p.drawPath(triangle);
}

static void stop(QPainter& p, QSizeF) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(6.5, 6.5, 11, 11), 2, 2);
}

// A heart with a plus: every word of the page to the bookmarks.
static void heartPlus(QPainter& p, QSizeF) {
    p.setPen(roundPen(Qt::white, 1.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(heart(QRectF(2.5, 4.5, 17, 15)));
    p.setPen(roundPen(Qt::white, 1.9));
    p.drawLine(QPointF(19, 3), QPointF(19, 10));
    p.drawLine(QPointF(15.5, 6.5), QPointF(22.5, 6.5));
}

// A picture: a frame around a hill and a sun.
static void picture(QPainter& p, QSizeF) {
    p.setPen(roundPen(kOnRow, 1.7));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3.5, 5, 17, 14), 2, 2);
    QPainterPath hills;
    hills.moveTo(4.5, 17.5);
    hills.lineTo(10, 11.5);
    hills.lineTo(13.5, 15);
    hills.lineTo(15.5, 13);
    hills.lineTo(19.5, 17.5);
    p.drawPath(hills);
    p.setPen(Qt::NoPen);
    p.setBrush(kOnRow);
    p.drawEllipse(QPointF(15.5, 9.2), 1.7, 1.7);
}

// A chevron in a ring: the word's extra note.
static void more(QPainter& p, const QColor& colour) {
    p.setPen(roundPen(colour, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 8, 8);
    QPainterPath chevron;
    chevron.moveTo(10.5, 8);
    chevron.lineTo(14.5, 12);
    chevron.lineTo(10.5, 16);
    p.setPen(roundPen(colour, 2));
    p.drawPath(chevron);
}

static void moreNormal(QPainter& p, QSizeF) {
    more(p, kOnRow);
}

static void morePressed(QPainter& p, QSizeF) {
    more(p, kPressed);
}

static void upArrow(QPainter& p, QSizeF size) {
    const double x = size.width() / 2;
    p.setPen(roundPen(Qt::white, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(x, 4), QPointF(x, size.height() - 3));
    QPainterPath head;
    head.moveTo(x - 6.5, 10.5);
    head.lineTo(x, 4);
    head.lineTo(x + 6.5, 10.5);
    p.drawPath(head);
}

// The stepper's arrow, pointing right; the app mirrors it for the left one.
static void stepArrow(QPainter& p, QSizeF size) {
    QPainterPath triangle;
    triangle.moveTo(5, 4);
    triangle.lineTo(size.width() - 4, size.height() / 2);
    triangle.lineTo(5, size.height() - 4);
    triangle.closeSubpath();
    p.setPen(roundPen(QColor(120, 120, 120), 1.4));
    p.setBrush(Qt::white);
    p.drawPath(triangle);
}

static void controlBar(QPainter& p, QSizeF size) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 196, 204));
    p.drawRoundedRect(QRectF(QPointF(0, 0), size), size.height() / 2, size.height() / 2);
}

// The speed knob: a round grip in the middle of a wide, clear touch area.
static void knob(QPainter& p, QSizeF size) {
    const QPointF c(size.width() / 2, size.height() / 2);
    softShadow(p, QRectF(c - QPointF(8, 8), QSizeF(16, 16)), 8, 2, QColor(0, 0, 0, 60));
    p.setPen(QPen(QColor(140, 140, 140), 1));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 8, 8);
}

// A pencil over a sheet: writing a note.
static void compose(QPainter& p, QSizeF) {
    p.setPen(roundPen(kOnRow, 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1.5, 2.5, 8.5, 9), 1.2, 1.2);
    p.setPen(roundPen(kOnRow, 1.6));
    p.drawLine(QPointF(5.5, 8), QPointF(11.5, 2));
}

std::vector<Asset> combinedAssets() {
    return {
        {"image/no.png", {105, 120}, clear},
        {"image/no1.png", {105, 120}, pressedGlow},
        {"images/customIcon.png", {72, 72}, die},
        {"images/turn1.png", {72, 72}, turn},
        {"image/play.png", {72, 72}, play},
        {"image/stop.png", {72, 72}, stop},
        {"images/bt_add_heart_off2.png", {72, 72}, heartPlus},
        {"images/imageIcon.png", {72, 72}, picture},
        {"images/arrowMore.png", {72, 72}, moreNormal},
        {"images/arrowMore1.png", {72, 72}, morePressed},
        {"images/upArrow1.png", {72, 90}, upArrow},
        {"image/arrowRightGreen.png", {60, 72}, stepArrow},  // tinted
        {"image/imgControlBar.png", {390, 12}, controlBar},
        {"image/carrotP.png", {360, 122}, knob},  // tinted
        {"image1/Compose.png", {39, 39}, compose},
    };
}

}  // namespace assets
