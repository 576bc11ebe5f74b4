// The pictures of past-exam questions and of their options, named after the
// question's id (and the option's letter): scenes that a stem refers to, and
// four signs that stand in place of their options' texts. One file of each
// kind is a JPEG. A decoy lies beside them: an option picture in a form the
// question screen never looks for, which it must not show.
#include <QPainterPath>
#include <QtMath>
#include <initializer_list>

#include "assets.h"
#include "shapes.h"

namespace assets {

static const QColor kInk(40, 44, 52);
static const QColor kSkin(240, 200, 164);

static void paper(QPainter& p, QSizeF size) {
    p.fillRect(QRectF(QPointF(), size), Qt::white);
}

// A person standing on `feet`, `height` tall, in a coat of `coat`, with an
// arm from each shoulder to each of `hands`.
static void person(QPainter& p, QPointF feet, double height, const QColor& coat, const QColor& hair,
                   std::initializer_list<QPointF> hands) {
    const double head = height * 0.13;
    const QPointF neck = feet - QPointF(0, height * 0.74);
    p.setPen(roundPen(kInk, height * 0.05));
    p.drawLine(feet + QPointF(-height * 0.08, 0), feet - QPointF(0, height * 0.34));
    p.drawLine(feet + QPointF(height * 0.08, 0), feet - QPointF(0, height * 0.34));
    p.setPen(roundPen(coat.darker(115), height * 0.06));
    for (QPointF hand : hands) {
        const double side = hand.x() < neck.x() ? -1 : 1;
        p.drawLine(neck + QPointF(side * height * 0.1, height * 0.06), hand);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(coat);
    p.drawRoundedRect(QRectF(neck.x() - height * 0.14, neck.y(), height * 0.28, height * 0.42),
                      height * 0.06, height * 0.06);
    p.setBrush(hair);
    p.drawEllipse(neck - QPointF(0, head * 1.05), head * 1.08, head * 1.08);
    p.setBrush(kSkin);
    p.drawEllipse(neck - QPointF(0, head * 0.9), head, head);
}

// A shopping bag hanging from `hand`.
static void bag(QPainter& p, QPointF hand, double size, const QColor& colour) {
    p.setPen(roundPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(hand.x() - size * 0.25, hand.y() - size * 0.05, size * 0.5, size * 0.5), 0,
              180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(hand.x() - size * 0.4, hand.y() + size * 0.2, size * 0.8, size * 0.8));
}

// A girl carrying two shopping bags beside her grandmother, who walks with a
// stick.
static void helpingGrandmother(QPainter& p, QSizeF size) {
    paper(p, size);
    p.setPen(QPen(QColor(190, 196, 204), 1.5));
    p.drawLine(QPointF(10, 140), QPointF(size.width() - 10, 140));
    person(p, {90, 140}, 110, QColor(150, 110, 170), QColor(215, 215, 220), {{73, 86}});
    p.setPen(roundPen(QColor(120, 84, 50), 3));
    p.drawLine(QPointF(68, 140), QPointF(74, 84));
    person(p, {160, 140}, 84, QColor(232, 96, 110), QColor(70, 46, 30), {{138, 94}, {182, 94}});
    bag(p, {138, 92}, 22, QColor(90, 160, 210));
    bag(p, {182, 92}, 22, QColor(240, 184, 60));
}

// A blazing sun over a thermometer at 35 degrees.
static void hotDay(QPainter& p, QSizeF size) {
    paper(p, size);
    const QPointF sun(70, 70);
    p.setPen(roundPen(QColor(244, 160, 30), 4));
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        const QPointF d(qCos(a), qSin(a));
        p.drawLine(sun + d * 38, sun + d * 52);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 196, 40));
    p.drawEllipse(sun, 30, 30);

    const QRectF tube(150, 24, 16, 84);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(tube, 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 50, 40));
    p.drawEllipse(QPointF(tube.center().x(), tube.bottom()), 13, 13);
    p.drawRect(QRectF(tube.left() + 4, tube.top() + 14, 8, tube.height() - 10));
    p.setPen(kInk);
    p.setFont(textFont(16, QFont::Bold));
    p.drawText(QRectF(120, 122, 80, 20), Qt::AlignCenter, "35\u00b0C");
}

// A grey cloud raining onto puddles.
static void rainyDay(QPainter& p, QSizeF size) {
    paper(p, size);
    QPainterPath cloud;
    cloud.addRoundedRect(QRectF(60, 46, 120, 34), 17, 17);
    const struct {
        QPointF centre;
        double r;
    } puffs[] = {{{88, 48}, 22}, {{124, 38}, 28}, {{156, 52}, 18}};
    for (const auto& puff : puffs) {
        QPainterPath circle;
        circle.addEllipse(puff.centre, puff.r, puff.r);
        cloud = cloud.united(circle);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 160, 174));
    p.drawPath(cloud);
    p.setPen(roundPen(QColor(70, 140, 220), 2.5));
    for (int i = 0; i < 7; ++i) {
        const double x = 72 + i * 16, y = 92 + (i % 2) * 10;
        p.drawLine(QPointF(x, y), QPointF(x - 5, y + 16));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 204, 238));
    p.drawEllipse(QPointF(90, 146), 34, 5);
    p.drawEllipse(QPointF(170, 148), 26, 4);
}

// A round prohibition sign: `icon` drawn in black under a red ring and bar.
static void prohibition(QPainter& p, QSizeF size, void (*icon)(QPainter&, QPointF)) {
    paper(p, size);
    const QPointF c(size.width() / 2, size.height() / 2);
    const double r = size.width() * 0.42;
    icon(p, c);
    p.setPen(QPen(QColor(214, 38, 38), r * 0.16));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    const QPointF d(r * M_SQRT1_2, r * M_SQRT1_2);
    p.drawLine(c - QPointF(d.x(), d.y()), c + d);
}

static void foodIcon(QPainter& p, QPointF c) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawChord(QRectF(c.x() - 22, c.y() - 22, 44, 36), 0, 180 * 16);
    p.drawRoundedRect(QRectF(c.x() - 22, c.y() - 2, 44, 6), 2, 2);
    p.drawRoundedRect(QRectF(c.x() - 20, c.y() + 7, 40, 9), 4, 4);
}

static void phoneIcon(QPainter& p, QPointF c) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(c.x() - 13, c.y() - 24, 26, 48), 5, 5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(c.x() - 10, c.y() - 18, 20, 34));
}

static void swimmerIcon(QPainter& p, QPointF c) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(c + QPointF(-14, -12), 6, 6);
    p.setPen(roundPen(kInk, 5));
    p.drawLine(c + QPointF(-6, -6), c + QPointF(18, -14));
    p.setPen(roundPen(kInk, 3));
    for (double y : {6.0, 16.0}) {
        QPainterPath wave;
        wave.moveTo(c + QPointF(-26, y));
        for (int i = 0; i < 4; ++i)
            wave.quadTo(c + QPointF(-26 + 13 * i + 6.5, y - 6), c + QPointF(-26 + 13 * (i + 1), y));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
    }
}

static void bicycleIcon(QPainter& p, QPointF c) {
    p.setPen(roundPen(kInk, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c + QPointF(-15, 8), 11, 11);
    p.drawEllipse(c + QPointF(15, 8), 11, 11);
    QPainterPath frame;
    frame.moveTo(c + QPointF(-15, 8));
    frame.lineTo(c + QPointF(-4, -10));
    frame.lineTo(c + QPointF(10, -10));
    frame.lineTo(c + QPointF(15, 8));
    frame.moveTo(c + QPointF(-4, -10));
    frame.lineTo(c + QPointF(2, 8));
    frame.lineTo(c + QPointF(10, -10));
    p.drawPath(frame);
}

static void noFood(QPainter& p, QSizeF size) {
    prohibition(p, size, foodIcon);
}
static void noPhones(QPainter& p, QSizeF size) {
    prohibition(p, size, phoneIcon);
}
static void noSwimming(QPainter& p, QSizeF size) {
    prohibition(p, size, swimmerIcon);
}
static void noBicycles(QPainter& p, QSizeF size) {
    prohibition(p, size, bicycleIcon);
}

// Shipped under a name the question screen never tries; if it ever shows,
// it says so.
static void decoy(QPainter& p, QSizeF size) {
    p.fillRect(QRectF(QPointF(), size), QColor(255, 236, 236));
    p.setPen(QPen(QColor(214, 38, 38), 4));
    p.drawLine(QPointF(10, 10), QPointF(size.width() - 10, size.height() - 10));
    p.drawLine(QPointF(size.width() - 10, 10), QPointF(10, size.height() - 10));
    p.setPen(kInk);
    p.setFont(textFont(12, QFont::Bold));
    p.drawText(QRectF(QPointF(), size), Qt::AlignCenter, "never shown");
}

std::vector<Asset> examQuestionAssets() {
    return {
        {"dataImage/e1_110_1_3.png", {480, 300}, helpingGrandmother, 2},
        {"dataImage/e5_111_1_2.PNG", {440, 300}, hotDay, 2},
        {"dataImage/e5_112_1_1.jpg", {480, 320}, rainyDay, 2},
        {"dataImage/e5_111_1_3_A.png", {240, 160}, decoy, 2},
        {"dataImage/e5_111_1_4_A.PNG", {200, 200}, noFood, 2},
        {"dataImage/e5_111_1_4_B.jpg", {200, 200}, noPhones, 2},
        {"dataImage/e5_111_1_4_C.PNG", {200, 200}, noSwimming, 2},
        {"dataImage/e5_111_1_4_D.jpg", {200, 200}, noBicycles, 2},
    };
}

}  // namespace assets
