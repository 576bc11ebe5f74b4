// Masked groups: the content shows through the mask picture's light parts
// only, follows the group's transform, and is painted afresh when anything
// in it changes.
#include <cmath>

#include "renderFixture.h"

namespace platform_test {
namespace {

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlack = qRgb(0, 0, 0);

class MaskTest : public RenderFixture {
protected:
    // A group at (160, 240) holding one rect over the whole screen.
    std::shared_ptr<engine::Group> maskedScreen(const std::string& mask) {
        auto group = engine.newGroup(layer());
        group->x = 160;
        group->y = 240;
        fill = engine.newRect(*group, 0, 0, 640, 960);
        fill->fill = engine::Color{1, 0, 0, 1};
        engine.setMask(*group, mask);
        return group;
    }
    std::shared_ptr<engine::Rect> fill;
};

TEST_F(MaskTest, ContentShowsWhereTheMaskIsLightAndNowhereOutsideIt) {
    writeImage("halves.png", QSize(20, 10), Qt::white, Qt::black);
    auto group = maskedScreen("halves.png");
    group->mask->xScale = 4;  // 80 x 40 units: x 120..200, y 220..260
    group->mask->yScale = 4;
    QImage image = paint(QSize(640, 960));
    auto at = [&](double x, double y) { return image.pixel(int(2 * x), int(2 * y)); };
    EXPECT_EQ(at(130, 240), kRed);
    EXPECT_EQ(at(190, 240), kBlack) << "black hides";
    EXPECT_EQ(at(110, 240), kBlack) << "outside the picture hides";
    EXPECT_EQ(at(130, 210), kBlack);
    QRect ink = inkBounds(image);
    EXPECT_NEAR(ink.left(), 240, 2);
    EXPECT_NEAR(ink.right() + 1, 320, 2);
    EXPECT_NEAR(ink.top(), 440, 2);
    EXPECT_NEAR(ink.bottom() + 1, 520, 2);

    // The mask moves with its offset and with the group.
    group->mask->x = 20;
    group->x = 100;
    image = paint(QSize(640, 960));
    EXPECT_EQ(at(90, 240), kRed);  // the white half now spans x 80..120
    EXPECT_EQ(at(130, 240), kBlack);
}

// Mirrored by a negative scale, the mask's halves change sides; as drawn
// upright at phone resolution, its edges land on the picture's place.
TEST_F(MaskTest, AMirroredMaskShowsItsPictureMirrored) {
    writeImage("halves.png", QSize(20, 10), Qt::white, Qt::black);
    auto group = maskedScreen("halves.png");
    group->mask->xScale = -4;  // the white half now on the right, x 160..200
    group->mask->yScale = 4;
    QImage image = paint(QSize(1080, 2340));
    auto at = [&](double x, double y) { return image.pixel(int(3.375 * x), int(4.875 * y)); };
    EXPECT_EQ(at(130, 240), kBlack);
    EXPECT_EQ(at(190, 240), kRed);
    QRect ink = inkBounds(image);
    EXPECT_NEAR(ink.left(), 160 * 3.375, 2);
    EXPECT_NEAR(ink.right() + 1, 200 * 3.375, 2);
    EXPECT_NEAR(ink.top(), 220 * 4.875, 2);
    EXPECT_NEAR(ink.bottom() + 1, 260 * 4.875, 2);
}

TEST_F(MaskTest, GreyShowsTheContentFaintly) {
    writeImage("grey.png", QSize(10, 10), QColor(128, 128, 128), QColor(128, 128, 128));
    maskedScreen("grey.png")->mask->xScale = 10;
    QImage image = paint(QSize(320, 480));
    EXPECT_NEAR(qRed(image.pixel(160, 240)), 128, 3);
}

// A turned mask covers a diamond of its layer's box: the corners beyond the
// picture are hidden too.
TEST_F(MaskTest, ATurnedMaskHidesBeyondItsPicture) {
    writeImage("white.png", QSize(40, 40), Qt::white, Qt::white);
    auto group = maskedScreen("white.png");
    group->rotation = 45;
    QImage image = paint(QSize(320, 480));
    EXPECT_EQ(image.pixel(160, 240), kRed);
    EXPECT_EQ(image.pixel(160, 240 - 26), kRed) << "a tip of the diamond";
    EXPECT_EQ(image.pixel(160 - 24, 240 - 24), kBlack) << "a corner of its box";
}

// The painted layer is kept only while nothing in the group changes.
TEST_F(MaskTest, AChangeInsideTheGroupIsPainted) {
    writeImage("white.png", QSize(40, 40), Qt::white, Qt::white);
    auto group = maskedScreen("white.png");
    EXPECT_EQ(paint(QSize(320, 480)).pixel(160, 240), kRed);
    fill->fill = engine::Color{0, 0, 1, 1};
    EXPECT_EQ(paint(QSize(320, 480)).pixel(160, 240), qRgb(0, 0, 255));
    auto dot = engine.newRect(*group, 10, 0, 4, 4);
    dot->fill = engine::Color{0, 1, 0, 1};
    EXPECT_EQ(paint(QSize(320, 480)).pixel(170, 240), qRgb(0, 255, 0));
    dot->isVisible = false;
    EXPECT_EQ(paint(QSize(320, 480)).pixel(170, 240), qRgb(0, 0, 255));
    group->alpha = 0.5;
    EXPECT_NEAR(qBlue(paint(QSize(320, 480)).pixel(160, 240)), 128, 2);
}

TEST_F(MaskTest, WithoutItsPictureAMaskHidesEverything) {
    maskedScreen("missing.png");
    EXPECT_TRUE(inkBounds(paint(QSize(320, 480))).isNull());
}

}  // namespace
}  // namespace platform_test
