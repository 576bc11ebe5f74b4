// The progress ring's pictures, one pair for each size class from 50 to 800:
// "circle_" is a white disc filling its square (tinted for the ring's discs),
// "mask_" the same disc on black, which lets the ring's arc show only inside
// the outer circle. Both are one pixel per unit of their size class, so that
// stretched by the ring's diameter over the class the disc covers the ring
// exactly.
#include "assets.h"

namespace assets {

static void disc(QPainter& p, QSizeF size) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(QPointF(0, 0), size));
}

static void maskDisc(QPainter& p, QSizeF size) {
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::black);
    disc(p, size);
}

std::vector<Asset> ringAssets() {
    return {
        {"ringSrc/circle_50.png", {50, 50}, disc, 1},  // tinted
        {"ringSrc/mask_50.png", {50, 50}, maskDisc, 1},
        {"ringSrc/circle_100.png", {100, 100}, disc, 1},  // tinted
        {"ringSrc/mask_100.png", {100, 100}, maskDisc, 1},
        {"ringSrc/circle_200.png", {200, 200}, disc, 1},  // tinted
        {"ringSrc/mask_200.png", {200, 200}, maskDisc, 1},
        {"ringSrc/circle_300.png", {300, 300}, disc, 1},  // tinted
        {"ringSrc/mask_300.png", {300, 300}, maskDisc, 1},
        {"ringSrc/circle_400.png", {400, 400}, disc, 1},  // tinted
        {"ringSrc/mask_400.png", {400, 400}, maskDisc, 1},
        {"ringSrc/circle_500.png", {500, 500}, disc, 1},  // tinted
        {"ringSrc/mask_500.png", {500, 500}, maskDisc, 1},
        {"ringSrc/circle_600.png", {600, 600}, disc, 1},  // tinted
        {"ringSrc/mask_600.png", {600, 600}, maskDisc, 1},
        {"ringSrc/circle_700.png", {700, 700}, disc, 1},  // tinted
        {"ringSrc/mask_700.png", {700, 700}, maskDisc, 1},
        {"ringSrc/circle_800.png", {800, 800}, disc, 1},  // tinted
        {"ringSrc/mask_800.png", {800, 800}, maskDisc, 1},
    };
}

}  // namespace assets
