// The login screen: the decorations over its light blue background, the logo
// and the two field icons. The decorations keep clear of the middle of the
// screen, where the logo and the login card lie: the upper picture draws in
// its top quarter, the lower one in its bottom fifth.
#include <QPainterPath>
#include <tuple>
#include <utility>

#include "assets.h"
#include "shapes.h"

namespace assets {

// The deep blue of the login screen's texts, and a lighter sky blue.
static const QColor kDeepBlue(10, 57, 149);
static const QColor kSky(60, 130, 205);
static const QColor kFieldIcon(78, 96, 122);

static QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

static QFont boldFont(int pixelSize) {
    QFont font(kFontFamily);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Bold);
    return font;
}

// One outline for the whole cloud, so that its puffs do not darken where
// they overlap.
static void cloud(QPainter& p, QPointF centre, double width, double alpha) {
    const double w = width;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(centre.x() - 0.45 * w, centre.y(), 0.9 * w, 0.2 * w), 0.1 * w,
                         0.1 * w);
    auto puff = [&](double dx, double dy, double r) {
        QPainterPath circle;
        circle.addEllipse(centre + QPointF(dx * w, dy * w), r * w, r * w);
        shape = shape.united(circle);
    };
    puff(-0.22, 0.06, 0.17);
    puff(0.02, -0.04, 0.25);
    puff(0.26, 0.07, 0.15);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::white, alpha));
    p.drawPath(shape);
}

// A four-pointed twinkle.
static void sparkle(QPainter& p, QPointF centre, double r, double alpha) {
    QPainterPath star;
    star.moveTo(centre + QPointF(0, -r));
    star.quadTo(centre, centre + QPointF(r, 0));
    star.quadTo(centre, centre + QPointF(0, r));
    star.quadTo(centre, centre + QPointF(-r, 0));
    star.quadTo(centre, centre + QPointF(0, -r));
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::white, alpha));
    p.drawPath(star);
}

// A closed book lying flat, seen from its spine side: cover, page edges at
// the right end and a label band on the spine.
static void lyingBook(QPainter& p, const QRectF& r, const QColor& cover) {
    p.setPen(Qt::NoPen);
    p.setBrush(cover);
    p.drawRoundedRect(r, 2.5, 2.5);
    p.setBrush(QColor(250, 252, 255));
    p.drawRoundedRect(QRectF(r.right() - 7, r.top() + 2, 5, r.height() - 4), 1.2, 1.2);
    p.setBrush(withAlpha(Qt::white, 0.45));
    p.drawRect(QRectF(r.left() + 8, r.top() + 3.5, 14, r.height() - 7));
}

// A pencil lying along the line from `tip` to `end`.
static void pencil(QPainter& p, QPointF tip, QPointF end, double width) {
    const QLineF axis(tip, end);
    p.save();
    p.translate(tip);
    p.rotate(-axis.angle());
    const double length = axis.length(), h = width / 2, cone = width * 1.5;
    p.setPen(Qt::NoPen);
    QPainterPath wood;
    wood.moveTo(0, 0);
    wood.lineTo(cone, -h);
    wood.lineTo(cone, h);
    wood.closeSubpath();
    p.setBrush(QColor(246, 234, 214));
    p.drawPath(wood);
    QPainterPath lead;
    lead.moveTo(0, 0);
    lead.lineTo(cone * 0.35, -h * 0.35);
    lead.lineTo(cone * 0.35, h * 0.35);
    lead.closeSubpath();
    p.setBrush(kDeepBlue);
    p.drawPath(lead);
    p.setBrush(withAlpha(Qt::white, 0.95));
    p.drawRect(QRectF(cone, -h, length - cone - width * 1.6, width));
    p.setBrush(withAlpha(kSky, 0.5));
    p.drawRect(QRectF(cone, -h * 0.2, length - cone - width * 1.6, h * 0.4));
    p.setBrush(QColor(178, 204, 234));
    p.drawRect(QRectF(length - width * 1.6, -h, width * 0.7, width));
    p.setBrush(QColor(120, 170, 230));
    p.drawRoundedRect(QRectF(length - width * 0.9, -h, width * 0.9, width), h * 0.6, h * 0.6);
    p.restore();
}

// A wooden toy block with a letter on its face.
static void letterBlock(QPainter& p, const QRectF& r, const char* letter, const QColor& face,
                        const QColor& ink) {
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(kDeepBlue, 0.18));
    p.drawRoundedRect(r.translated(1.2, 1.6), 3, 3);
    p.setBrush(face);
    p.drawRoundedRect(r, 3, 3);
    p.setPen(roundPen(withAlpha(ink, 0.35), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 2, 2);
    p.setPen(ink);
    p.setFont(boldFont(static_cast<int>(r.height() * 0.62)));
    p.drawText(r, Qt::AlignCenter, QString::fromLatin1(letter));
}

static void loginIconsUp(QPainter& p, QSizeF) {
    cloud(p, {54, 30}, 76, 0.9);
    cloud(p, {272, 56}, 60, 0.75);
    cloud(p, {166, 20}, 34, 0.55);
    for (auto [x, y, r] : {std::tuple{118.0, 44.0, 3.5},
                           {212.0, 36.0, 2.5},
                           {30.0, 76.0, 2.8},
                           {304.0, 18.0, 2.5},
                           {222.0, 134.0, 2.2},
                           {92.0, 132.0, 2.0}}) {
        sparkle(p, {x, y}, r, 0.9);
    }

    // A stack of books with a pencil lying on it, at the left.
    lyingBook(p, QRectF(12, 126, 68, 13), withAlpha(kSky, 0.9));
    lyingBook(p, QRectF(19, 113, 60, 13), QColor(232, 243, 255));
    lyingBook(p, QRectF(15, 100, 63, 13), withAlpha(kTheme, 0.9));
    pencil(p, {84, 92}, {26, 96}, 6.5);

    // A blackboard with "ABC" in chalk, at the right.
    const QRectF board(234, 92, 70, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(kDeepBlue, 0.15));
    p.drawRoundedRect(board.translated(1.5, 2), 5, 5);
    p.setBrush(QColor(248, 251, 255));
    p.drawRoundedRect(board, 5, 5);
    p.setBrush(QColor(92, 156, 222));
    p.drawRoundedRect(board.adjusted(4, 4, -4, -4), 2.5, 2.5);
    p.setPen(withAlpha(Qt::white, 0.92));
    p.setFont(boldFont(20));
    p.drawText(board.adjusted(4, 2, -4, -6), Qt::AlignCenter, "ABC");
    p.setPen(roundPen(withAlpha(Qt::white, 0.6), 1.2));
    p.drawLine(QPointF(251, 125), QPointF(287, 125));
}

static void loginIconsDown(QPainter& p, QSizeF size) {
    const double w = size.width(), bottom = size.height();
    // Two soft hills along the bottom edge.
    QPainterPath back;
    back.moveTo(0, bottom - 44);
    back.cubicTo(w * 0.3, bottom - 64, w * 0.6, bottom - 30, w, bottom - 58);
    back.lineTo(w, bottom);
    back.lineTo(0, bottom);
    back.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::white, 0.35));
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(0, bottom - 22);
    front.cubicTo(w * 0.35, bottom - 40, w * 0.7, bottom - 12, w, bottom - 30);
    front.lineTo(w, bottom);
    front.lineTo(0, bottom);
    front.closeSubpath();
    p.setBrush(withAlpha(Qt::white, 0.55));
    p.drawPath(front);

    cloud(p, {270, bottom - 102}, 44, 0.7);
    cloud(p, {40, bottom - 92}, 30, 0.55);
    for (auto [dx, dy, r] : {std::tuple{120.0, 96.0, 3.0},
                             {196.0, 108.0, 2.4},
                             {300.0, 64.0, 2.2},
                             {20.0, 58.0, 2.0}}) {
        sparkle(p, {dx, bottom - dy}, r, 0.9);
    }

    // An open book at the left.
    const QRectF pages(28, bottom - 72, 88, 34);
    p.setBrush(withAlpha(kTheme, 0.85));
    p.drawPath(openBook(pages.adjusted(-4, 3, 4, 4), 5));
    p.setPen(roundPen(withAlpha(kTheme, 0.7), 1));
    p.setBrush(QColor(252, 253, 255));
    p.drawPath(openBook(pages, 5));
    p.setPen(roundPen(withAlpha(kSky, 0.45), 1.2));
    for (double y : {10.0, 16.0, 22.0}) {
        for (double side : {-1.0, 1.0}) {
            const double spine = pages.center().x();
            p.drawLine(QPointF(spine + side * 8, pages.top() + y + 2),
                       QPointF(spine + side * 36, pages.top() + y));
        }
    }
    p.setPen(roundPen(withAlpha(kTheme, 0.6), 1));
    p.drawLine(QPointF(pages.center().x(), pages.top() + 5),
               QPointF(pages.center().x(), pages.bottom()));

    pencil(p, {132, bottom - 30}, {196, bottom - 40}, 6.5);

    // Letter blocks, two side by side and one on top, at the right.
    const double s = 22, base = bottom - 34 - s;
    letterBlock(p, QRectF(216, base, s, s), "A", QColor(248, 251, 255), kTheme);
    letterBlock(p, QRectF(240, base, s, s), "B", kSky, Qt::white);
    letterBlock(p, QRectF(228, base - s - 1, s, s), "C", kTheme, Qt::white);
}

// The logo: a boat whose hull is an open book, its sails on the spine as
// mast, with the app's name under it.
static void logo(QPainter& p, QSizeF size) {
    const double cx = size.width() / 2;
    // Water lines under the hull.
    p.setPen(roundPen(withAlpha(Qt::white, 0.9), 1.4));
    p.setBrush(Qt::NoBrush);
    for (auto [y, half] : {std::pair{50.5, 30.0}, {53.8, 20.0}}) {
        QPainterPath wave;
        wave.moveTo(cx - half, y);
        for (double x = cx - half; x < cx + half - 0.1; x += 10) {
            wave.quadTo(x + 2.5, y - 1.6, x + 5, y);
            wave.quadTo(x + 7.5, y + 1.6, x + 10, y);
        }
        p.drawPath(wave);
    }

    // Sails: a main sail to the right of the mast and a jib to its left.
    const double top = 4, boom = 32;
    QPainterPath main;
    main.moveTo(cx + 1.5, top + 2);
    main.quadTo(cx + 20, top + 14, cx + 25, boom);
    main.lineTo(cx + 1.5, boom);
    main.closeSubpath();
    QPainterPath jib;
    jib.moveTo(cx - 1.5, top + 8);
    jib.quadTo(cx - 14, top + 18, cx - 19, boom);
    jib.lineTo(cx - 1.5, boom);
    jib.closeSubpath();
    p.setPen(roundPen(kTheme, 1.3));
    p.setBrush(Qt::white);
    p.drawPath(main);
    p.setBrush(QColor(214, 236, 255));
    p.drawPath(jib);
    // Lines of text on the main sail, like the page of a book.
    p.setPen(roundPen(withAlpha(kTheme, 0.55), 1));
    for (auto [y, length] : {std::pair{18.0, 8.0}, {22.5, 12.0}, {27.0, 15.0}}) {
        p.drawLine(QPointF(cx + 5, y), QPointF(cx + 5 + length, y));
    }
    p.setPen(roundPen(kDeepBlue, 1.6));
    p.drawLine(QPointF(cx, top), QPointF(cx, 38));
    QPainterPath pennant;
    pennant.moveTo(cx, top - 0.5);
    pennant.lineTo(cx - 7, top + 1.8);
    pennant.lineTo(cx, top + 4);
    p.setPen(Qt::NoPen);
    p.setBrush(kTheme);
    p.drawPath(pennant);

    // The hull: the pages of an open book over its cover, whose sides slope
    // in towards the keel.
    const QRectF pages(cx - 27, 33.5, 54, 12);
    QPainterPath hull;
    hull.moveTo(cx - 30, pages.top() + 1.5);
    hull.lineTo(cx - 23, pages.bottom() + 2);
    hull.quadTo(cx - 10, pages.bottom() + 2, cx, pages.bottom() + 3.5);
    hull.quadTo(cx + 10, pages.bottom() + 2, cx + 23, pages.bottom() + 2);
    hull.lineTo(cx + 30, pages.top() + 1.5);
    hull.closeSubpath();
    p.setBrush(kTheme);
    p.drawPath(hull);
    p.setPen(roundPen(kTheme, 1.1));
    p.setBrush(Qt::white);
    p.drawPath(openBook(pages, 4.5));
    p.setPen(roundPen(withAlpha(kTheme, 0.5), 0.9));
    for (double y : {4.0, 7.5}) {
        for (double side : {-1.0, 1.0}) {
            p.drawLine(QPointF(cx + side * 5, pages.top() + y + 2.2),
                       QPointF(cx + side * 21, pages.top() + y));
        }
    }

    p.setPen(kDeepBlue);
    QFont font = boldFont(13);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(font);
    p.drawText(QRectF(0, 55.5, size.width(), 14), Qt::AlignCenter, QString::fromUtf8("嵐岳字彙舟"));
}

static void profile(QPainter& p, QSizeF) {
    p.setPen(Qt::NoPen);
    p.setBrush(kFieldIcon);
    p.drawEllipse(QPointF(10, 6.5), 3.9, 3.9);
    QPainterPath body;
    body.moveTo(3, 18);
    body.cubicTo(3, 13.2, 6.2, 11.6, 10, 11.6);
    body.cubicTo(13.8, 11.6, 17, 13.2, 17, 18);
    body.closeSubpath();
    p.setPen(roundPen(kFieldIcon, 1));
    p.drawPath(body);
}

static void lock(QPainter& p, QSizeF) {
    p.setPen(roundPen(kFieldIcon, 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    shackle.moveTo(6.2, 9.5);
    shackle.lineTo(6.2, 6.8);
    shackle.arcTo(QRectF(6.2, 3, 7.6, 7.6), 180, -180);
    shackle.lineTo(13.8, 9.5);
    p.drawPath(shackle);
    QPainterPath body;
    body.addRoundedRect(QRectF(3.5, 8.8, 13, 9.7), 2.2, 2.2);
    QPainterPath keyhole;
    keyhole.addEllipse(QPointF(10, 12.6), 1.45, 1.45);
    keyhole.addRoundedRect(QRectF(9.3, 12.8, 1.4, 3.2), 0.6, 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(kFieldIcon);
    p.drawPath(body.subtracted(keyhole));
}

std::vector<Asset> loginAssets() {
    return {
        {"image1/loginIconsUp.png", {480, 853}, loginIconsUp, 1.5},
        {"image1/loginIconsDown.png", {480, 853}, loginIconsDown, 1.5},
        {"image1/logo1.png", {336, 208}, logo},
        {"image1/Profile.png", {60, 60}, profile},
        {"image1/Lock.png", {60, 60}, lock},
    };
}

}  // namespace assets
