// The white icons of the word lists' title bars: quiz, sort and settings.
#include <QPainterPath>
#include <utility>

#include "assets.h"
#include "shapes.h"

namespace assets {

// A clipboard with three answer choices, the first one marked.
static void quiz(QPainter& p, QSizeF) {
    p.setPen(roundPen(Qt::white, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4.5, 3.5, 15, 18), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(8.5, 1.8, 7, 3.8), 1.4, 1.4);
    for (int row = 0; row < 3; ++row) {
        const double y = 9.5 + row * 4.3;
        p.setPen(roundPen(Qt::white, 1.2));
        p.setBrush(row == 0 ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
        p.drawEllipse(QPointF(8.6, y), 1.4, 1.4);
        p.setPen(roundPen(Qt::white, 1.6));
        p.drawLine(QPointF(11.8, y), QPointF(16.2, y));
    }
}

// An arrow up beside an arrow down.
static void sort(QPainter& p, QSizeF) {
    p.setPen(roundPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    for (auto [x, down] : {std::pair{8.0, false}, {16.0, true}}) {
        const double tip = down ? 20 : 4, tail = down ? 4 : 20, head = down ? -4.5 : 4.5;
        p.drawLine(QPointF(x, tail), QPointF(x, tip));
        QPainterPath arrow;
        arrow.moveTo(x - 4, tip + head);
        arrow.lineTo(x, tip);
        arrow.lineTo(x + 4, tip + head);
        p.drawPath(arrow);
    }
}

// A gear of eight teeth with a hole in the middle.
static void settings(QPainter& p, QSizeF size) {
    const QPointF c(size.width() / 2, size.height() / 2);
    QPainterPath gear;
    gear.addEllipse(c, 7.6, 7.6);
    for (int i = 0; i < 8; ++i) {
        QPainterPath tooth;
        tooth.addRoundedRect(QRectF(-2.2, -10.4, 4.4, 5), 1.1, 1.1);
        QTransform turn;
        turn.translate(c.x(), c.y());
        turn.rotate(i * 45);
        gear = gear.united(turn.map(tooth));
    }
    QPainterPath hole;
    hole.addEllipse(c, 3.3, 3.3);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(gear.subtracted(hole));
}

std::vector<Asset> titleBarIconAssets() {
    return {
        {"image/btnExam123.png", {72, 72}, quiz},
        {"image1/sequence.png", {72, 72}, sort},
        {"image/btnSetting.png", {72, 72}, settings},
    };
}

}  // namespace assets
