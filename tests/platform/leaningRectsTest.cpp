// Rects that lean (a moved corner) of one opaque colour are filled together
// by the renderer's own antialiased fill: each pixel as Qt's polygon fill
// covers it, overlaps filled once, and the order and clips of the tree kept.
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/polygonCoverage.h"
#include "renderFixture.h"

namespace platform_test {
namespace {

// The largest difference of any channel at any pixel.
int largestDifference(const QImage& a, const QImage& b) {
    EXPECT_EQ(a.size(), b.size());
    int largest = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest =
                std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qAlpha(p) - qAlpha(q)),
                          std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// Qt's antialiased fill of the polygons, one by one, over `box`.
QImage qtFill(const std::vector<QPolygonF>& polygons, QRect box, QColor colour) {
    QImage out(box.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.translate(-box.topLeft());
    for (const QPolygonF& polygon : polygons) p.drawPolygon(polygon);
    return out;
}

QImage coverageFill(const std::vector<QPolygonF>& polygons, QRect box, QColor colour) {
    platform::PolygonCoverage coverage(box);
    for (const QPolygonF& polygon : polygons) coverage.add(polygon);
    return coverage.image(colour);
}

QPolygonF polygon(std::initializer_list<QPointF> points) {
    return QPolygonF(QList<QPointF>(points));
}

// One polygon at a time, each pixel takes the share that Qt gives it.
TEST(PolygonCoverageTest, EachPixelIsCoveredAsQtCoversIt) {
    struct Case {
        const char* what;
        QPolygonF outline;
    };
    const Case cases[] = {
        {"a whole-pixel square", polygon({{4, 4}, {20, 4}, {20, 20}, {4, 20}})},
        {"a square off the pixel grid",
         polygon({{4.3, 4.6}, {20.7, 4.6}, {20.7, 19.2}, {4.3, 19.2}})},
        {"a long thin sliver, steep",
         polygon({{10.2, 1.5}, {13.9, 1.5}, {15.1, 38.4}, {11.6, 38.4}})},
        {"a leaning quad, shallow",
         polygon({{1.5, 10.2}, {38.7, 14.9}, {38.1, 17.3}, {2.2, 13.8}})},
        {"a triangle turning the other way", polygon({{30.5, 3.5}, {5.25, 35.5}, {36.75, 30.1}})},
        {"a quad inside one pixel", polygon({{8.1, 8.2}, {8.8, 8.3}, {8.7, 8.9}, {8.2, 8.6}})},
    };
    const QRect box(0, 0, 40, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_LE(largestDifference(coverageFill({c.outline}, box, Qt::red),
                                    qtFill({c.outline}, box, Qt::red)),
                  3);
    }
}

TEST(PolygonCoverageTest, OnlyTheBoxIsPaintedAndItsOwnPixelsAreExact) {
    // A quad reaching past every side of the box, which starts at (10, 20).
    const QPolygonF outline = polygon({{2.5, 12.5}, {61.5, 18.5}, {55.5, 71.5}, {6.5, 64.5}});
    const QRect box(10, 20, 40, 30);
    EXPECT_LE(
        largestDifference(coverageFill({outline}, box, Qt::blue), qtFill({outline}, box, Qt::blue)),
        3);
    // Reaching far beyond the device, it covers the box exactly.
    const QImage far = coverageFill(
        {polygon({{-1e15, -1e15}, {1e15, -1e15}, {1e15, 1e15}, {-1e15, 1e15}})}, box, Qt::blue);
    EXPECT_EQ(far.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(far.pixel(39, 29), qRgb(0, 0, 255));
    // Wholly outside, it paints nothing; a point that is not finite leaves
    // the polygon out.
    EXPECT_EQ(coverageFill({polygon({{60, 0}, {80, 0}, {80, 90}})}, box, Qt::blue).pixel(39, 10),
              qRgba(0, 0, 0, 0));
    EXPECT_EQ(coverageFill({polygon({{0, 0}, {NAN, 0}, {80, 90}})}, box, Qt::blue).pixel(20, 20),
              qRgba(0, 0, 0, 0));
}

// Overlapping polygons fill their union once, whichever way each turns:
// nothing cancels, nothing is more than covered, and the pixels along a seam
// where two meet are filled fully.
TEST(PolygonCoverageTest, OverlapsAndSeamsAreFilledOnce) {
    const QRect box(0, 0, 40, 40);
    const QPolygonF clockwise = polygon({{4, 4}, {24, 4}, {24, 24}, {4, 24}});
    const QPolygonF other = polygon({{14.5, 14}, {14.5, 34}, {34, 34}, {34, 14}});  // the other way
    const QImage both = coverageFill({clockwise, other}, box, Qt::green);
    EXPECT_EQ(both.pixel(18, 18), qRgb(0, 255, 0)) << "the overlap";
    EXPECT_EQ(both.pixel(30, 30), qRgb(0, 255, 0));
    EXPECT_EQ(both.pixel(8, 8), qRgb(0, 255, 0));
    EXPECT_EQ(both.pixel(30, 8), qRgba(0, 0, 0, 0));

    // Two halves of a square meeting along a slanted seam.
    const QPolygonF left = polygon({{4, 4}, {20.3, 4}, {10.6, 30}, {4, 30}});
    const QPolygonF right = polygon({{20.3, 4}, {30, 4}, {30, 30}, {10.6, 30}});
    const QImage halves = coverageFill({left, right}, box, Qt::green);
    for (int y = 5; y < 29; ++y)
        for (int x = 5; x < 29; ++x)
            ASSERT_EQ(halves.pixel(x, y), qRgb(0, 255, 0)) << x << "," << y;
}

class LeaningRectsTest : public RenderFixture {
protected:
    // A fan of `count` rects around (160, 240), each 5 wide and 80 long from
    // 40 out, turned `step` degrees more than the one before and leaning
    // into it.
    std::vector<std::shared_ptr<engine::Rect>> fan(engine::Group& parent, int count, double step,
                                                   engine::Color colour) {
        std::vector<std::shared_ptr<engine::Rect>> rects;
        for (int k = 0; k < count; ++k) {
            auto rect = engine.newRect(parent, 160, 240, 5, 80);
            rect->anchorY = 1.5;
            rect->rotation = step * k;
            rect->fill = colour;
            rect->moveCorner(engine::Rect::TopRight, 5, 5);
            rects.push_back(rect);
        }
        return rects;
    }
    // The same rects painted one by one with Qt, over black.
    QImage qtPainted(const std::vector<std::shared_ptr<engine::Rect>>& rects, QSize device) {
        QImage out(device, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::black);
        QPainter p(&out);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const QTransform stretch =
            QTransform::fromScale(device.width() / 320.0, device.height() / 480.0);
        for (const auto& rect : rects) {
            const engine::Transform m = rect->localTransform();
            p.setTransform(QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty) * stretch);
            p.setBrush(QColor::fromRgbF(rect->fill->r, rect->fill->g, rect->fill->b));
            QPolygonF outline;
            for (const engine::Point& corner : rect->outline())
                outline << QPointF(corner.x, corner.y);
            p.drawPolygon(outline);
        }
        return out;
    }
};

// A fan whose rects do not overlap paints as Qt paints it, but for Qt's
// rounding of points to a fraction of a pixel along slanted edges.
TEST_F(LeaningRectsTest, AFanPaintsAsQtPaintsIt) {
    const auto rects = fan(layer(), 20, 8, engine::Color{0.2, 0.7, 0.9, 1});
    for (QSize device : {QSize(320, 480), QSize(1080, 2340)}) {
        SCOPED_TRACE(device.width());
        EXPECT_LE(largestDifference(paint(device), qtPainted(rects, device)), 6);
    }
}

// Only opaque rects of one colour are filled together: a translucent one
// still shows its overlap with the next, and a rect of another colour
// between two runs stays between them.
TEST_F(LeaningRectsTest, TranslucentRectsAndTheOrderOfColoursAreKept) {
    auto overlapping = [&](engine::Group& parent, engine::Color colour) {
        std::vector<std::shared_ptr<engine::Rect>> rects;
        for (double x : {100.0, 110.0}) {
            auto rect = engine.newRect(parent, x, 240, 20, 40);  // overlapping over x 100..110
            rect->fill = colour;
            rect->moveCorner(engine::Rect::BottomLeft, -2, 0);
            rects.push_back(rect);
        }
        return rects;
    };
    overlapping(layer(), engine::Color{1, 1, 1, 0.5});
    QImage image = paint(QSize(320, 480));
    EXPECT_NEAR(qRed(image.pixel(95, 240)), 128, 3) << "one translucent rect";
    EXPECT_NEAR(qRed(image.pixel(105, 240)), 191, 3) << "two translucent rects";

    for (auto& child : std::vector(layer().children())) child->removeSelf();
    auto below = overlapping(layer(), engine::Color{1, 0, 0, 1});
    auto middle = engine.newRect(layer(), 105, 240, 4, 4);
    middle->fill = engine::Color{0, 0, 1, 1};
    auto above = overlapping(layer(), engine::Color{1, 0, 0, 1});
    above[0]->x = above[1]->x = 200;
    image = paint(QSize(320, 480));
    EXPECT_EQ(image.pixel(105, 240), qRgb(0, 0, 255)) << "over the run before it";
    middle->x = 205;
    image = paint(QSize(320, 480));
    EXPECT_EQ(image.pixel(205, 240), qRgb(255, 0, 0)) << "under the run after it";
}

// Rects of one run at opposite corners of a phone screen are each filled
// alone, as Qt fills them, rather than over the whole screen at once.
TEST_F(LeaningRectsTest, RectsFarApartAreFilledEachAlone) {
    std::vector<std::shared_ptr<engine::Rect>> rects;
    for (engine::Point at : {engine::Point{20, 20}, engine::Point{300, 460}}) {
        rects.push_back(engine.newRect(layer(), at.x, at.y, 20, 20));
        rects.back()->fill = engine::Color{1, 1, 1, 1};
        rects.back()->moveCorner(engine::Rect::TopRight, 6, 3);
    }
    const QSize phone(1080, 2340);
    EXPECT_LE(largestDifference(paint(phone), qtPainted(rects, phone)), 6);
}

// The run is filled within its group's clip, wherever the clip lies.
TEST_F(LeaningRectsTest, ARunStaysInsideItsClip) {
    auto group = engine.newGroup(layer());
    group->clip = engine::Bounds{150, 150, 170, 250};
    fan(*group, 90, 1, engine::Color{1, 1, 1, 1});
    const QRect ink = inkBounds(paint(QSize(320, 480)));
    EXPECT_GE(ink.left(), 150);
    EXPECT_LE(ink.right(), 169);
    EXPECT_GE(ink.top(), 150);
    EXPECT_GE(ink.right(), 160) << "the fan shows";
}

}  // namespace
}  // namespace platform_test
