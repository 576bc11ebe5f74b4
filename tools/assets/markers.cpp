// The familiarity and bookmark markers of the word lists, and the level
// buttons of the familiarity popup. All are white: the app tints each one in
// the colour of its state or level.
#include <QLinearGradient>
#include <QPainterPath>

#include "assets.h"
#include "shapes.h"

namespace assets {

// The familiarity marker lays the inner disc over the outer one at the same
// size, so the inner image holds a smaller disc and the outer colour shows as
// a ring around it.
static void outerDisc(QPainter& p, QSizeF size) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(QPointF(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5));
}

static void innerDisc(QPainter& p, QSizeF size) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(QPointF(0, 0), size).adjusted(3.2, 3.2, -3.2, -3.2));
}

// A white heart with a grey outline: tinted light grey when off it still
// stands out on a white row, and tinted pink when on the outline darkens to
// a deeper pink.
static void heartMarker(QPainter& p, QSizeF size) {
    QRectF box(0, 0, 21, 18.5);
    box.moveCenter(QPointF(size.width() / 2, size.height() / 2 + 0.5));
    p.setPen(roundPen(QColor(150, 150, 150), 1.4));
    p.setBrush(Qt::white);
    p.drawPath(heart(box));
}

static constexpr double kLevelRadius = 11;

static void levelSquare(QPainter& p, QSizeF size) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(QPointF(0, 0), size), kLevelRadius, kLevelRadius);
}

// Lies over the level square: a band across its top that fades out towards
// the middle, so that the stronger tint of the level colours the top.
static void levelGloss(QPainter& p, QSizeF size) {
    QLinearGradient fade(0, 0, 0, size.height() * 0.55);
    fade.setColorAt(0, QColor(255, 255, 255, 235));
    fade.setColorAt(0.55, QColor(255, 255, 255, 200));
    fade.setColorAt(1, QColor(255, 255, 255, 0));
    QPainterPath square;
    square.addRoundedRect(QRectF(QPointF(0, 0), size), kLevelRadius, kLevelRadius);
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    p.setClipPath(square);
    p.drawRect(QRectF(0, 0, size.width(), size.height() * 0.55));
}

std::vector<Asset> markerAssets() {
    return {
        {"images/circle.png", {42, 42}, outerDisc},               // tinted
        {"images/circle1.png", {42, 42}, innerDisc},              // tinted
        {"images/bt_add_heart_off.png", {105, 88}, heartMarker},  // tinted
        {"images/roundEdge.png", {180, 180}, levelSquare},        // tinted
        {"images/topbar123.png", {180, 180}, levelGloss},         // tinted
    };
}

}  // namespace assets
