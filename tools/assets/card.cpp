// The word card's buttons: the dictionary magnifier on the theme-coloured
// header and the speakers: white on the header (the word's), a mid blue on
// the page (each example's) that reads on the white page and on the dark one.
// The pressed speaker, a pale blue, reads on the header and on the page.
#include "assets.h"
#include "shapes.h"

namespace assets {

static const QColor kPressed(168, 204, 240);
static const QColor kOnPage(44, 126, 210);

static void magnifierIcon(QPainter& p, QSizeF size, const QColor& colour) {
    const double r = size.height() * 0.26;
    magnifier(p, QPointF(size.width() / 2 - r * 0.45, size.height() / 2 - r * 0.45), r, 2, colour);
}

static void magnifierNormal(QPainter& p, QSizeF size) {
    magnifierIcon(p, size, Qt::white);
}

static void magnifierPressed(QPainter& p, QSizeF size) {
    magnifierIcon(p, size, kPressed);
}

// A loudspeaker facing right with `waves` sound arcs, filling `box`.
static void speaker(QPainter& p, const QRectF& box, int waves, const QColor& colour) {
    const double h = box.height(), w = box.width();
    const double cy = box.center().y();
    const double left = box.left();
    QPainterPath body;
    body.moveTo(left, cy - h * 0.17);
    body.lineTo(left + w * 0.17, cy - h * 0.17);
    body.lineTo(left + w * 0.4, cy - h * 0.4);
    body.lineTo(left + w * 0.4, cy + h * 0.4);
    body.lineTo(left + w * 0.17, cy + h * 0.17);
    body.lineTo(left, cy + h * 0.17);
    body.closeSubpath();
    p.setPen(roundPen(colour, h * 0.06));
    p.setBrush(colour);
    p.drawPath(body);

    p.setPen(roundPen(colour, h * 0.09));
    p.setBrush(Qt::NoBrush);
    const QPointF centre(left + w * 0.36, cy);
    for (int i = 1; i <= waves; ++i) {
        const double r = w * (0.12 + 0.18 * i);
        const double sweep = 100 - 6 * i;
        p.drawArc(QRectF(centre - QPointF(r, r), QSizeF(2 * r, 2 * r)),
                  static_cast<int>(-sweep / 2 * 16), static_cast<int>(sweep * 16));
    }
}

// The speaker's box keeps the same proportions in all three images, so the
// pressed one lines up with both of the others.
static void speakerIcon(QPainter& p, QSizeF size, int waves, const QColor& colour) {
    const double h = size.height() * 0.62;
    QRectF box(0, 0, h * 1.15, h);
    box.moveCenter(QPointF(size.width() / 2, size.height() / 2));
    speaker(p, box, waves, colour);
}

static void sentenceSpeaker(QPainter& p, QSizeF size) {
    speakerIcon(p, size, 2, kOnPage);
}

static void speakerPressed(QPainter& p, QSizeF size) {
    speakerIcon(p, size, 3, kPressed);
}

static void wordSpeaker(QPainter& p, QSizeF size) {
    speakerIcon(p, size, 3, Qt::white);
}

std::vector<Asset> cardAssets() {
    return {
        {"image1/magnifier1.png", {72, 65}, magnifierNormal},
        {"image1/magnifier.png", {72, 65}, magnifierPressed},
        {"image1/voice1.png", {72, 65}, sentenceSpeaker},
        {"image1/voice2.png", {72, 70}, speakerPressed},
        {"image1/voice3.png", {72, 75}, wordSpeaker},
    };
}

}  // namespace assets
