// The button bar of the web overlay: the buttons' background and their icons,
// dark grey line drawings. The app shows each icon at 0.7 of its size, so
// the lines are drawn thicker than they look.
#include <QPainterPath>

#include "assets.h"
#include "shapes.h"

namespace assets {

static const QColor kIcon(78, 78, 78);
static constexpr double kLine = 3.4;

static void button(QPainter& p, QSizeF size) {
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
}

static void buttonPressed(QPainter& p, QSizeF size) {
    p.fillRect(QRectF(QPointF(0, 0), size), QColor(222, 222, 222));
}

// Centred, so that the mirrored copy the forward button shows lines up.
static void back(QPainter& p, QSizeF size) {
    const QPointF c(size.width() / 2, size.height() / 2);
    QPainterPath chevron;
    chevron.moveTo(c + QPointF(4.5, -10));
    chevron.lineTo(c + QPointF(-5.5, 0));
    chevron.lineTo(c + QPointF(4.5, 10));
    p.setPen(roundPen(kIcon, kLine));
    p.drawPath(chevron);
}

static void dictionary(QPainter& p, QSizeF size) {
    const QRectF pages = QRectF(QPointF(0, 0), size).adjusted(2, 4.5, -2, -3.5);
    p.setPen(roundPen(kIcon, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(openBook(pages, 2));
    p.setPen(roundPen(kIcon, 1.6));
    const double spine = pages.center().x();
    for (double y : {5.5, 9.5}) {
        for (double side : {-1.0, 1.0}) {
            p.drawLine(QPointF(spine + side * 3.4, pages.top() + y + 0.8),
                       QPointF(spine + side * 7.2, pages.top() + y));
        }
    }
}

static void reload(QPainter& p, QSizeF size) {
    const QPointF c(size.width() / 2, size.height() / 2);
    const double r = 9.5;
    // A clockwise arrow: the circle leaves a gap at the top right, and the
    // head sits at the gap's upper end, pointing clockwise into it.
    const double start = 60, sweep = 290;
    p.setPen(QPen(kIcon, kLine, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c - QPointF(r, r), QSizeF(2 * r, 2 * r)), static_cast<int>(start * 16),
              static_cast<int>(sweep * 16));
    const QLineF radius = QLineF::fromPolar(r, start);
    const QPointF end = c + QPointF(radius.dx(), radius.dy());
    const QLineF along = QLineF::fromPolar(1, start - 90);
    const QPointF forward(along.dx(), along.dy());
    const QPointF out(radius.dx() / r, radius.dy() / r);
    QPainterPath head;
    head.moveTo(end - forward * 4.8 + out * 4.2);
    head.lineTo(end + forward * 1.6);
    head.lineTo(end - forward * 4.8 - out * 4.2);
    head.closeSubpath();
    p.setPen(roundPen(kIcon, 1.4));
    p.setBrush(kIcon);
    p.drawPath(head);
}

static void close(QPainter& p, QSizeF size) {
    const QPointF c(size.width() / 2, size.height() / 2);
    const double half = 6.5;
    p.setPen(roundPen(kIcon, kLine));
    p.drawLine(c + QPointF(-half, -half), c + QPointF(half, half));
    p.drawLine(c + QPointF(half, -half), c + QPointF(-half, half));
}

std::vector<Asset> webViewAssets() {
    return {
        {"lib/webView/ww.png", {192, 105}, button},
        {"lib/webView/ww1.png", {192, 105}, buttonPressed},
        {"lib/webView/webBack.png", {126, 132}, back},
        {"lib/webView/webDic.png", {72, 72}, dictionary},
        {"lib/webView/webReflash.png", {138, 138}, reload},
        {"lib/webView/webClose2.png", {108, 86}, close},
    };
}

}  // namespace assets
