// The home screen: its background picture, the book buttons, the title bar's
// menu button and the side menu's moon and row icons.
#include <QLinearGradient>
#include <QPainterPath>
#include <initializer_list>
#include <utility>

#include "assets.h"
#include "shapes.h"

namespace assets {

// A range of hills through `peaks`, smoothed by curving through the middle
// of each pair of points, filled down to `bottom`.
static QPainterPath range(std::initializer_list<QPointF> peaks, double bottom) {
    const std::vector<QPointF> points(peaks);
    QPainterPath path;
    path.moveTo(points.front().x(), bottom);
    path.lineTo(points.front());
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        path.quadTo(points[i], (points[i] + points[i + 1]) / 2);
    }
    path.lineTo(points.back());
    path.lineTo(points.back().x(), bottom);
    path.closeSubpath();
    return path;
}

// A range fades towards its foot, as into mist; over the dark panel the fade
// shows the panel, where white mist would show as grey bands.
static void fill(QPainter& p, const QPainterPath& range, const QColor& colour) {
    const double top = range.boundingRect().top();
    QLinearGradient fade(0, top, 0, top + 90);
    QColor foot = colour;
    foot.setAlphaF(0.35f);
    fade.setColorAt(0, colour);
    fade.setColorAt(1, foot);
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    p.drawPath(range);
}

// Misty mountains over waves. The app shows it at 20 % opacity behind the book
// list, so it is drawn in full colour and stays light; the top is left clear.
static void level0Bg(QPainter& p, QSizeF size) {
    const double w = size.width(), h = size.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 196, 238));
    p.drawEllipse(QPointF(236, 250), 30, 30);

    const double sea = 548;
    fill(p,
         range({{-10, 400}, {40, 360}, {90, 330}, {150, 385}, {205, 300}, {265, 350}, {330, 320}},
               sea),
         QColor(150, 196, 238));
    fill(p,
         range({{-10, 430},
                {30, 440},
                {75, 390},
                {130, 450},
                {185, 420},
                {240, 460},
                {290, 400},
                {330, 420}},
               sea),
         QColor(100, 160, 224));
    fill(p,
         range({{-10, 500}, {50, 470}, {110, 510}, {170, 480}, {230, 520}, {280, 490}, {330, 505}},
               sea),
         QColor(54, 122, 196));

    // Waves: bands of sea, each topped by a lighter crest line.
    for (auto [y, colour] : {std::pair{sea, QColor(40, 108, 186)},
                             {584.0, QColor(30, 100, 178)},
                             {620.0, QColor(24, 90, 166)}}) {
        QPainterPath crest;
        crest.moveTo(0, y);
        for (double x = 0; x < w; x += 40) {
            crest.cubicTo(x + 10, y - 8, x + 20, y - 8, x + 30, y);
            crest.quadTo(x + 35, y + 4, x + 40, y);
        }
        QPainterPath band = crest;
        band.lineTo(w, h);
        band.lineTo(0, h);
        band.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(band);
        p.setPen(roundPen(QColor(170, 210, 245), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(crest);
    }
}

// The book button: a white card with a theme-coloured spine along its left
// edge, so that a title in the theme colour reads on it.
static void bookButton(QPainter& p, QSizeF size, const QColor& card, const QColor& border,
                       const QColor& spine) {
    const QRectF r = QRectF(QPointF(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = 9;
    QPainterPath shape;
    shape.addRoundedRect(r, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(card);
    p.drawPath(shape);
    p.save();
    p.setClipPath(shape);
    p.setBrush(spine);
    p.drawRect(QRectF(0, 0, 7, size.height()));
    QColor edge = spine;
    edge.setAlphaF(0.25f);
    p.setBrush(edge);
    p.drawRect(QRectF(9, 0, 1.5, size.height()));
    p.restore();
    p.setPen(QPen(border, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

static void coverBtn(QPainter& p, QSizeF size) {
    bookButton(p, size, Qt::white, QColor(206, 218, 232), kTheme);
}

static void coverBtnPressed(QPainter& p, QSizeF size) {
    bookButton(p, size, QColor(221, 231, 243), QColor(176, 194, 218), kTheme.darker(130));
}

// Drawn under the button, 3.5 units right and down, and tinted as the
// highlight frame of the sort popup: a mid grey, not black, so that the tint
// can colour the frame; on the dark panel it shows as a faint edge.
static void coverBtnShadow(QPainter& p, QSizeF size) {
    const double spread = 1.5;
    const QRectF core = QRectF(QPointF(0, 0), size).adjusted(spread, spread, -spread, -spread);
    softShadow(p, core, 9, spread, QColor(128, 136, 150, 190));
}

static void menu(QPainter& p, QSizeF) {
    p.setPen(roundPen(Qt::white, 1.8));
    for (double y : {3.2, 7.0, 10.8}) p.drawLine(QPointF(1.6, y), QPointF(12.4, y));
}

static void moon(QPainter& p, QSizeF) {
    QPainterPath disc;
    disc.addEllipse(QPointF(7, 7), 5.6, 5.6);
    QPainterPath bite;
    bite.addEllipse(QPointF(9.8, 4.8), 4.6, 4.6);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(disc.subtracted(bite));
}

// The side menu's row icons are white line drawings: the app tints them black
// in light mode and shows them as they are on the dark menu. The word card
// shows icon1 as its note "edit" icon, tinted grey.
static constexpr double kLine = 1.3;

static void pastExamsIcon(QPainter& p, QSizeF) {
    p.setPen(roundPen(Qt::white, kLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 1.2, 9, 11.6), 1.5, 1.5);
    QPainterPath tick;
    tick.moveTo(4.6, 7.3);
    tick.lineTo(6.4, 9.2);
    tick.lineTo(9.6, 4.9);
    p.setPen(roundPen(Qt::white, kLine * 1.2));
    p.drawPath(tick);
}

static void essaysIcon(QPainter& p, QSizeF) {
    p.setPen(roundPen(Qt::white, kLine));
    p.setBrush(Qt::NoBrush);
    QPainterPath paper;
    paper.moveTo(7.5, 12.8);
    paper.lineTo(1.5, 12.8);
    paper.lineTo(1.5, 1.2);
    paper.lineTo(9.5, 1.2);
    paper.lineTo(9.5, 4);
    p.drawPath(paper);
    p.drawLine(QPointF(3.8, 4.2), QPointF(7, 4.2));
    p.drawLine(QPointF(3.8, 7), QPointF(6.2, 7));
    // The pen, from its cap down to its nib.
    p.save();
    p.translate(7.6, 11.6);
    p.rotate(-50);
    QPainterPath pen;
    pen.moveTo(0, 0);
    pen.lineTo(2.2, -1.1);
    pen.lineTo(8.6, -1.1);
    pen.lineTo(8.6, 1.1);
    pen.lineTo(2.2, 1.1);
    pen.closeSubpath();
    p.setPen(roundPen(Qt::white, 0.9));
    p.setBrush(Qt::white);
    p.drawPath(pen);
    p.restore();
}

static void lookupIcon(QPainter& p, QSizeF) {
    magnifier(p, {6, 6}, 4, kLine, Qt::white);
}

static void feedbackIcon(QPainter& p, QSizeF) {
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(1.3, 1.8, 11.4, 8.4), 2.5, 2.5);
    QPainterPath tail;
    tail.moveTo(3.6, 9.6);
    tail.lineTo(3.4, 12.8);
    tail.lineTo(7, 9.6);
    tail.closeSubpath();
    p.setPen(roundPen(Qt::white, kLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bubble.united(tail));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (double x : {4.4, 7.0, 9.6}) p.drawEllipse(QPointF(x, 6), 0.9, 0.9);
}

static void logOutIcon(QPainter& p, QSizeF) {
    p.setPen(roundPen(Qt::white, kLine));
    p.setBrush(Qt::NoBrush);
    QPainterPath door;
    door.moveTo(8, 4.2);
    door.lineTo(8, 1.5);
    door.lineTo(1.8, 1.5);
    door.lineTo(1.8, 12.5);
    door.lineTo(8, 12.5);
    door.lineTo(8, 9.8);
    p.drawPath(door);
    p.drawLine(QPointF(5, 7), QPointF(12.6, 7));
    QPainterPath head;
    head.moveTo(10.2, 4.6);
    head.lineTo(12.6, 7);
    head.lineTo(10.2, 9.4);
    p.drawPath(head);
}

std::vector<Asset> homeAssets() {
    return {
        {"image1/level0Bg.png", {960, 1950}, level0Bg},
        {"image1/coverBtn.png", {828, 159}, coverBtn},
        {"image1/coverBtn1.png", {828, 159}, coverBtnPressed},
        {"image1/coverBtnS.png", {828, 159}, coverBtnShadow},  // tinted in the sort popup
        {"image1/Menu.png", {42, 42}, menu},
        {"image1/moon.png", {42, 42}, moon},
        {"image1/icon1.png", {42, 42}, pastExamsIcon},  // tinted
        {"image1/icon2.png", {42, 42}, essaysIcon},     // tinted
        {"image1/icon3.png", {42, 42}, lookupIcon},     // tinted
        {"image1/icon4.png", {42, 42}, feedbackIcon},   // tinted
        {"image1/icon5.png", {42, 42}, logOutIcon},     // tinted
    };
}

}  // namespace assets
