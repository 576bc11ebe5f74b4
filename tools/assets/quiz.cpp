// The quiz screens' pictures: the tick and the cross that mark an answer,
// the speaker and the magnifier under the question (on the page, light or
// dark), the hint bulb of the title bar (white), and the results screen's
// right and wrong marks, which the app tints.
#include <QPainterPath>

#include "assets.h"
#include "shapes.h"

namespace assets {

static const QColor kRight(67, 170, 92);
static const QColor kWrong(222, 72, 72);

// A tick in `colour` with a darker edge, so that it reads on the option's
// tint and on the white box alike.
static void tick(QPainter& p, QSizeF size) {
    const double w = size.width(), h = size.height();
    QPainterPath path;
    path.moveTo(w * 0.18, h * 0.53);
    path.lineTo(w * 0.41, h * 0.76);
    path.lineTo(w * 0.84, h * 0.26);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(kRight.darker(130), w * 0.17));
    p.drawPath(path);
    p.setPen(roundPen(kRight, w * 0.12));
    p.drawPath(path);
}

static void cross(QPainter& p, QSizeF size) {
    const double w = size.width(), h = size.height();
    QPainterPath path;
    path.moveTo(w * 0.24, h * 0.24);
    path.lineTo(w * 0.76, h * 0.76);
    path.moveTo(w * 0.76, h * 0.24);
    path.lineTo(w * 0.24, h * 0.76);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(kWrong.darker(130), w * 0.17));
    p.drawPath(path);
    p.setPen(roundPen(kWrong, w * 0.12));
    p.drawPath(path);
}

static void speakerOnPage(QPainter& p, QSizeF size) {
    speakerIcon(p, size, 2, kOnPage);
}

static void speakerPressed(QPainter& p, QSizeF size) {
    speakerIcon(p, size, 3, kPressed);
}

static void magnifierOnPage(QPainter& p, QSizeF size) {
    magnifierIcon(p, size, kOnPage);
}

// A light bulb: the glass, the neck and two rings of the screw base.
static void bulb(QPainter& p, QSizeF size) {
    const double w = size.width(), h = size.height();
    const double cx = w / 2, r = w * 0.25, cy = h * 0.38;
    QPainterPath glass;
    glass.moveTo(cx - r * 0.55, h * 0.66);
    glass.cubicTo(cx - r * 0.6, cy + r * 0.75, cx - r, cy + r * 0.5, cx - r, cy);
    glass.arcTo(QRectF(cx - r, cy - r, 2 * r, 2 * r), 180, -180);
    glass.cubicTo(cx + r, cy + r * 0.5, cx + r * 0.6, cy + r * 0.75, cx + r * 0.55, h * 0.66);
    glass.closeSubpath();
    p.setPen(roundPen(Qt::white, w * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glass);
    for (double y : {h * 0.75, h * 0.84})
        p.drawLine(QPointF(cx - r * 0.5, y), QPointF(cx + r * 0.5, y));
    // A glint on the glass.
    p.setPen(roundPen(Qt::white, w * 0.05));
    p.drawArc(QRectF(cx - r * 0.6, cy - r * 0.6, r * 1.2, r * 1.2), 100 * 16, 60 * 16);
}

std::vector<Asset> quizAssets() {
    return {
        {"images/right.png", {90, 90}, tick},
        {"images/wrong.png", {90, 90}, cross},
        {"image/voice1.png", {72, 72}, speakerOnPage},
        {"image/voice2.png", {72, 72}, speakerPressed},
        {"images/magnifier.png", {72, 72}, magnifierOnPage},
        {"images/bulb.png", {72, 72}, bulb},
    };
}

}  // namespace assets
