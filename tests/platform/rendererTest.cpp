/*
 * Each test builds a small tree in the fixture's 320 x 480 content space, paints it over black and
 * checks the resulting pixels. Two kinds of check are used: single pixels read at chosen points,
 * and the bounding box of everything at least half bright. Expected values are worked out by hand
 * from centres, sizes and colours, so probes must be scaled whenever the painted image is larger
 * than the content. Several tests change the tree and paint again, which makes the order of
 * changes and paints part of what they check.
 */
#include <QPainter>
#include <cmath>

#include "renderFixture.h"

namespace platform_test {
namespace {

using engine::Color;

const Color kRed{1, 0, 0, 1};
// qRgb() sets alpha to 255, so comparing a pixel with this also requires it to be opaque.
const QRgb kBlack = qRgb(0, 0, 0);

// Takes device pixels, not content units, and cuts fractions off: content x 81 on a 360 wide
// device is 81 * 1.125 = 91.125, which reads column 91. The point must lie inside the image.
QRgb at(const QImage& image, double x, double y) {
    return image.pixel(static_cast<int>(x), static_cast<int>(y));
}

// GoogleTest builds a new fixture for each test, so trees and bundle images never carry over from
// one to the next.
class RendererTest : public RenderFixture {};

// The content area stretches separately in x and y: a rect lands where its
// content box maps, whatever the device's shape.
TEST_F(RendererTest, RectLandsOnItsStretchedBox) {
    auto rect = engine.newRect(layer(), 100, 200, 40, 60);  // x 80..120, y 170..230
    rect->fill = kRed;
    // The four shapes give unequal scales (640 x 480 is 2 by 1, 1080 x 2340 is 3.375 by 4.875) and
    // one plain 1 by 1. No scale is below 1, so a probe one content unit off an edge is at least a
    // whole pixel off it.
    for (QSize device : {QSize(640, 480), QSize(360, 640), QSize(1080, 2340), QSize(320, 480)}) {
        SCOPED_TRACE(device.width());
        const double sx = device.width() / 320.0, sy = device.height() / 480.0;
        QImage image = paint(device);
        EXPECT_EQ(at(image, 100 * sx, 200 * sy), qRgb(255, 0, 0));
        EXPECT_EQ(at(image, 81 * sx, 171 * sy), qRgb(255, 0, 0));
        EXPECT_EQ(at(image, 119 * sx, 229 * sy), qRgb(255, 0, 0));
        EXPECT_EQ(at(image, 79 * sx, 200 * sy), kBlack);
        EXPECT_EQ(at(image, 121 * sx, 200 * sy), kBlack);
        EXPECT_EQ(at(image, 100 * sx, 169 * sy), kBlack);
        EXPECT_EQ(at(image, 100 * sx, 231 * sy), kBlack);
        QRect ink = inkBounds(image);
        // The tolerance of one pixel is for edges that fall between pixels: on 360 x 640 the top
        // is at 170 * 4 / 3 = 226.67. QRect::right() and bottom() name the last pixel inside,
        // hence the + 1 to get the outer edge.
        EXPECT_NEAR(ink.left(), 80 * sx, 1);
        EXPECT_NEAR(ink.right() + 1, 120 * sx, 1);
        EXPECT_NEAR(ink.top(), 170 * sy, 1);
        EXPECT_NEAR(ink.bottom() + 1, 230 * sy, 1);
    }
}

TEST_F(RendererTest, TransformsComposeDownTheTree) {
    auto group = engine.newGroup(layer());
    group->x = 160;
    group->y = 240;
    group->rotation = 90;  // local +x points down the screen
    group->xScale = 2;
    auto rect = engine.newRect(*group, 20, 0, 10, 10);  // local centre (20, 0)
    rect->fill = kRed;
    // The device doubles x only, so content x 155..165 becomes 310..330 while y is unchanged. The
    // order of scale and turn shows here: turning first and stretching x afterwards would give
    // content x 150..170, y 255..265, and the probe at y 280 would be black.
    QImage image = paint(QSize(640, 480));
    // Local x is doubled, then turned to point down the screen: the rect's
    // local box (15..25, -5..5) lands on content x 155..165, y 270..290.
    EXPECT_EQ(at(image, 160 * 2, 280), qRgb(255, 0, 0));
    EXPECT_EQ(at(image, 160 * 2, 240), kBlack);
    QRect ink = inkBounds(image);
    EXPECT_NEAR(ink.left(), 155 * 2, 1);
    EXPECT_NEAR(ink.right() + 1, 165 * 2, 1);
    EXPECT_NEAR(ink.top(), 270, 1);
    EXPECT_NEAR(ink.bottom() + 1, 290, 1);
}

TEST_F(RendererTest, HiddenRemovedAndTransparentObjectsAreNotDrawn) {
    auto hidden = engine.newRect(layer(), 40, 40, 20, 20);
    hidden->isVisible = false;
    auto hiddenGroup = engine.newGroup(layer());
    hiddenGroup->isVisible = false;
    engine.newRect(*hiddenGroup, 120, 40, 20, 20);
    auto removed = engine.newRect(layer(), 200, 40, 20, 20);
    removed->removeSelf();
    auto transparent = engine.newRect(layer(), 280, 40, 20, 20);
    transparent->alpha = 0;
    // A removed object that a screen still holds and changes stays gone.
    removed->isVisible = true;
    layer().insert(removed);
    // inkBounds() answers a null rectangle when no pixel is bright enough, so this one check
    // covers all four objects.
    EXPECT_TRUE(inkBounds(paint(QSize(320, 480))).isNull());

    hidden->isVisible = true;
    // Proves that the empty picture came from the flag and that the other three are still absent,
    // since any of them would widen the box. The edges lie on whole pixels at this scale, so the
    // match can be exact.
    EXPECT_EQ(inkBounds(paint(QSize(320, 480))), QRect(30, 30, 20, 20));
}

TEST_F(RendererTest, AlphaMultipliesDownTheTree) {
    auto outer = engine.newGroup(layer());
    outer->alpha = 0.5;
    auto inner = engine.newGroup(*outer);
    inner->alpha = 0.5;
    auto white = engine.newRect(*inner, 40, 40, 40, 40);
    auto halfWhite = engine.newRect(*inner, 120, 40, 40, 40);
    halfWhite->fill = Color{1, 1, 1, 0.5};
    auto fadedWhite = engine.newRect(*outer, 200, 40, 40, 40);
    fadedWhite->alpha = 0.5;
    QImage image = paint(QSize(320, 480));
    // Over black, the brightness is the product of the alphas: 0.5 * 0.5 = 0.25 gives about 64,
    // and a fill alpha of 0.5 on top gives about 32. These are below the 128 that inkBounds()
    // needs, so the pixels are read directly.
    EXPECT_NEAR(qRed(image.pixel(40, 40)), 255 * 0.25, 2);
    EXPECT_NEAR(qRed(image.pixel(120, 40)), 255 * 0.125, 2);
    EXPECT_NEAR(qRed(image.pixel(200, 40)), 255 * 0.25, 2);
}

TEST_F(RendererTest, ClipKeepsChildrenInsideItsBox) {
    auto window = engine.newGroup(layer());
    window->x = 100;
    window->y = 100;
    window->clip = engine::Bounds{0, 0, 50, 30};  // content x 100..150, y 100..130
    auto content = engine.newGroup(*window);
    content->y = -10;  // scrolled: the content moves, the window stays
    // Without the clip this would cover content x 25..225, y 15..215, well past the window on
    // every side.
    auto big = engine.newRect(*content, 25, 25, 200, 200);
    big->fill = kRed;
    auto after = engine.newRect(layer(), 300, 400, 10, 10);  // the clip ends with its group
    QImage image = paint(QSize(640, 960));
    // The copy stops at row 700 to leave out the later rect, which is painted around (600, 800)
    // and would widen the box. At twice the content size the window is 200..300 by 200..260.
    EXPECT_EQ(inkBounds(image.copy(0, 0, 640, 700)), QRect(200, 200, 100, 60));
    EXPECT_EQ(at(image, 600, 800), qRgb(255, 255, 255));

    // Clips nest: an inner clip narrows the outer one.
    content->clip = engine::Bounds{20, 0, 1000, 1000};
    // The inner clip moves with its group: it starts at x 100 + 20 = 120 and y 100 - 10 = 90. The
    // outer clip still cuts at y 100, x 150 and y 130, which leaves 30 x 30.
    EXPECT_EQ(inkBounds(paint(QSize(320, 480)).copy(0, 0, 320, 350)), QRect(120, 100, 30, 30));
}

TEST_F(RendererTest, ShapesFillAndStroke) {
    auto rounded = engine.newRoundedRect(layer(), 60, 60, 80, 80, 20);  // x, y 20..100
    auto circle = engine.newCircle(layer(), 200, 60, 30);
    auto framed = engine.newRect(layer(), 60, 200, 80, 80);  // x 20..100, y 160..240
    framed->fill.reset();
    framed->stroke = kRed;
    framed->strokeWidth = 4;
    auto line = engine.newLine(layer(), {160, 300}, {300, 300});
    // Points count from the line's first point, so this one is (160 + 140, 300 + 100).
    line->points.push_back({140, 100});  // a polyline: back up to (300, 400)
    line->stroke = Color{0, 1, 0, 1};
    line->strokeWidth = 6;
    QImage image = paint(QSize(320, 480));

    EXPECT_EQ(at(image, 60, 60), qRgb(255, 255, 255));
    // The corner's arc is centred on (40, 40) with radius 20, and (22, 22) is about 25.5 away from
    // it.
    EXPECT_EQ(at(image, 22, 22), kBlack);  // a rounded corner
    EXPECT_EQ(at(image, 22, 60), qRgb(255, 255, 255));
    EXPECT_EQ(at(image, 200, 60), qRgb(255, 255, 255));
    EXPECT_EQ(at(image, 174, 36), kBlack);           // inside the box, outside the circle
    EXPECT_EQ(at(image, 20, 200), qRgb(255, 0, 0));  // the stroke straddles the edge
    EXPECT_EQ(at(image, 60, 200), kBlack);           // no fill
    EXPECT_EQ(at(image, 230, 300), qRgb(0, 255, 0));
    EXPECT_EQ(at(image, 300, 350), qRgb(0, 255, 0));
    // A stroke 6 wide reaches 3 to either side, y 297..303 here, so y 306 is clear of it.
    EXPECT_EQ(at(image, 230, 306), kBlack);
}

TEST_F(RendererTest, ImagesTakeTheirBoxTintAndMirror) {
    writeImage("halves.png", QSize(20, 10), Qt::white, QColor(0, 0, 255));
    auto plain = engine.newImage(layer(), "halves.png", 60, 60, 80, 40);  // x 20..100, y 40..80
    auto tinted = engine.newImage(layer(), "halves.png", 200, 60);        // natural 20 x 10
    tinted->tint = Color{1, 0.5, 1, 1};
    tinted->xScale = 4;
    tinted->yScale = 4;
    auto mirrored = engine.newImage(layer(), "halves.png", 60, 200, 80, 40);
    mirrored->xScale = -1;
    engine.newImage(layer(), "missing.png", 200, 200, 40, 40);

    // The natural size is reported without the scale; painted, the image is 80 x 40 and covers x
    // 160..240.
    EXPECT_EQ(tinted->width(), 20);
    EXPECT_EQ(tinted->height(), 10);
    QImage image = paint(QSize(640, 960));
    auto probe = [&](double x, double y) { return at(image, 2 * x, 2 * y); };
    EXPECT_EQ(probe(30, 60), qRgb(255, 255, 255));
    EXPECT_EQ(probe(90, 60), qRgb(0, 0, 255));
    EXPECT_EQ(probe(165, 60), qRgb(255, 128, 255));  // white x tint
    EXPECT_EQ(probe(235, 60), qRgb(0, 0, 255));      // blue x tint
    // Content x 100 is the first column past the plain image's right edge.
    EXPECT_EQ(probe(100, 60), kBlack);
    EXPECT_EQ(probe(30, 200), qRgb(0, 0, 255));  // mirrored: blue on the left
    EXPECT_EQ(probe(90, 200), qRgb(255, 255, 255));
    EXPECT_EQ(probe(200, 200), kBlack);  // a missing image draws nothing
}

TEST_F(RendererTest, ImageTintAlphaFadesIt) {
    writeImage("white.png", QSize(10, 10), Qt::white, Qt::white);
    auto image = engine.newImage(layer(), "white.png", 160, 240, 40, 40);
    image->tint = Color{0, 1, 0, 0.5};
    // Half of full green over black is 128, right at the limit of inkBounds(), so the channel is
    // read instead.
    EXPECT_NEAR(qGreen(paint(QSize(320, 480)).pixel(160, 240)), 128, 2);
    EXPECT_EQ(qRed(paint(QSize(320, 480)).pixel(160, 240)), 0);
    image->tint = Color{0, 1, 0, 0};
    EXPECT_TRUE(inkBounds(paint(QSize(320, 480))).isNull()) << "tinted away";
}

TEST_F(RendererTest, GradientsRunAcrossTheShapesBoxInTheirDirection) {
    auto down = engine.newRect(layer(), 80, 240, 100, 400);  // x 30..130, y 40..440
    down->gradient = engine::Gradient{kRed, Color{0, 0, 1, 1}};
    down->fill = Color{0, 1, 0, 1};  // the gradient takes its place
    auto right = engine.newRoundedRect(layer(), 240, 240, 100, 100, 4);  // x 190..290
    right->gradient =
        engine::Gradient{Color::grey(1), Color::grey(0), engine::Gradient::Direction::Right};
    QImage image = paint(QSize(320, 480));

    // The fill is pure green and neither gradient colour has any, so a trace of green would mean
    // the fill was painted too.
    EXPECT_EQ(qGreen(image.pixel(80, 240)), 0);
    EXPECT_GT(qRed(image.pixel(80, 42)), 245);
    EXPECT_LT(qBlue(image.pixel(80, 42)), 10);
    EXPECT_GT(qBlue(image.pixel(80, 438)), 245);
    // The box runs over y 40..440, so y 240 is half way and holds half of each end colour.
    EXPECT_NEAR(qRed(image.pixel(80, 240)), 128, 3);
    EXPECT_NEAR(qBlue(image.pixel(80, 240)), 128, 3);
    EXPECT_EQ(qRed(image.pixel(80, 42)), qRed(image.pixel(128, 42))) << "no change across";

    EXPECT_GT(qRed(image.pixel(192, 240)), 245);
    EXPECT_NEAR(qRed(image.pixel(240, 240)), 128, 3);
    EXPECT_LT(qRed(image.pixel(288, 240)), 10);
    EXPECT_EQ(image.pixel(192, 200), image.pixel(192, 280)) << "no change down";
}

// Colours between the two ends lie at equal steps: a shape through red,
// green and blue is pure green half way down.
TEST_F(RendererTest, AGradientPassesThroughItsColoursBetweenAtEqualSteps) {
    auto bar = engine.newRect(layer(), 160, 240, 40, 400);  // y 40..440
    bar->gradient = engine::Gradient{kRed, Color{0, 0, 1, 1}};
    bar->gradient->between = {Color{0, 1, 0, 1}};
    QImage image = paint(QSize(320, 480));
    EXPECT_GT(qGreen(image.pixel(160, 240)), 250);
    EXPECT_LT(qRed(image.pixel(160, 240)), 5);
    EXPECT_LT(qBlue(image.pixel(160, 240)), 5);
    // With three colours, green sits at y 240, so y 140 is half way between red and green and y
    // 340 half way between green and blue.
    EXPECT_NEAR(qRed(image.pixel(160, 140)), 128, 3);
    EXPECT_NEAR(qGreen(image.pixel(160, 140)), 128, 3);
    EXPECT_EQ(qBlue(image.pixel(160, 140)), 0);
    EXPECT_NEAR(qGreen(image.pixel(160, 340)), 128, 3);
    EXPECT_NEAR(qBlue(image.pixel(160, 340)), 128, 3);
    EXPECT_EQ(qRed(image.pixel(160, 340)), 0);
}

// What a multiplied shape draws is the colour beneath times its own: white
// keeps it, black blackens it; outside the shape nothing changes.
TEST_F(RendererTest, MultiplyBlendingDarkensWhatLiesBeneath) {
    auto under = engine.newRect(layer(), 160, 240, 200, 200);  // x 60..260, y 140..340
    under->fill = Color{1, 0.5, 0.25, 1};
    auto over = engine.newRect(layer(), 160, 240, 100, 200);  // x 110..210
    over->gradient = engine::Gradient{Color::grey(1), Color::grey(0)};
    over->blend = engine::Blend::Multiply;
    auto half = engine.newRect(layer(), 240, 240, 20, 20);
    half->fill = Color::grey(0.5);
    half->blend = engine::Blend::Multiply;
    auto after = engine.newRect(layer(), 80, 240, 20, 20);  // drawn normally again
    after->fill = Color{0, 0, 1, 0.5};
    QImage image = paint(QSize(320, 480));

    QRgb top = image.pixel(160, 140);
    EXPECT_GT(qRed(top), 250) << "white keeps the colour";
    EXPECT_NEAR(qGreen(top), 128, 2);
    EXPECT_NEAR(qBlue(top), 64, 2);
    QRgb mid = image.pixel(160, 240);
    // Half way down, the grey is 0.5, which halves the colour beneath: (255, 128, 64) becomes
    // about (128, 64, 32).
    EXPECT_NEAR(qRed(mid), 128, 4);
    EXPECT_NEAR(qGreen(mid), 64, 4);
    EXPECT_NEAR(qBlue(mid), 32, 4);
    EXPECT_LT(qRed(image.pixel(160, 338)), 6) << "black blackens";
    EXPECT_NEAR(qRed(image.pixel(240, 240)), 128, 2);
    EXPECT_NEAR(qGreen(image.pixel(240, 240)), 64, 2);
    EXPECT_EQ(image.pixel(100, 100), kBlack);
    EXPECT_NEAR(qRed(image.pixel(80, 240)), 128, 2) << "the next shape blends normally";
    // Blue is the channel that tells the modes apart: normal blending gives 0.5 * 255 + 0.5 * 64 =
    // 160, whereas multiplying would leave it at about 64. Red comes to 128 in both.
    EXPECT_NEAR(qBlue(image.pixel(80, 240)), 160, 2);
}

TEST_F(RendererTest, PaintLeavesThePainterAsItWas) {
    engine.newRect(layer(), 160, 240, 40, 40)->alpha = 0.5;
    QImage image(320, 480, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    // Declared after the image so that it is destroyed first; a QPainter must not outlive the
    // device it paints on.
    QPainter painter(&image);
    // A transform other than the identity, so that a reset instead of a restore would be noticed.
    // The rect's alpha of 0.5 does the same for the opacity.
    painter.translate(5, 5);
    renderer.paint(painter, engine.stage().root(), image.size());
    EXPECT_EQ(painter.transform(), QTransform::fromTranslate(5, 5));
    EXPECT_EQ(painter.opacity(), 1.0);
}

}  // namespace
}  // namespace platform_test
