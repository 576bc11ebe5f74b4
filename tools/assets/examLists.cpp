// The past-exam paper list and attempt statistics: the title bar's
// statistics icon. The bookmark button's faces (combined.cpp), the heart and
// the right and wrong marks these screens tint (examQuiz.cpp) are drawn with
// the other screens' pictures.
#include "assets.h"
#include "shapes.h"

namespace assets {

// Three bars rising from a base line, white for the title bar.
static void statisticsIcon(QPainter& p, QSizeF) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const double bars[][2] = {{4.5, 12}, {10.5, 7}, {16.5, 3.5}};
    for (const auto& [x, top] : bars) p.drawRoundedRect(QRectF(x, top, 4, 19 - top), 1, 1);
    p.setPen(roundPen(Qt::white, 1.6));
    p.drawLine(QPointF(2.5, 21), QPointF(21.5, 21));
}

std::vector<Asset> examListAssets() {
    return {
        {"images/statisticsIcon.png", {72, 72}, statisticsIcon},
    };
}

}  // namespace assets
