/*
 * Takes snapshots of a drawn scene and compares their pixels with the dimmed or blurred picture
 * expected. The fixture installs a capture hook on the platform; `newSnapshot` reaches it, and the
 * hook renders the given root at the size in `device`. The tests then read the snapshot's own
 * bitmap, or paint the scene again with the snapshot in it. As the hook reads `device` when it
 * runs, a test must set the size before taking its snapshot.
 */
#include "platform/qtBitmap.h"
#include "platform/screenCapture.h"
#include "renderFixture.h"

namespace platform_test {
namespace {

using engine::Color;

class ScreenCapture : public RenderFixture {
protected:
    ScreenCapture() {
        engine.platform().captureScreen = [this](const engine::Group& root,
                                                 const engine::SnapshotLook& look) {
            ++captures;
            return platform::captureScreen(renderer, root, device, Qt::white, look);
        };
    }
    static const QImage& pixels(const engine::Snapshot& shot) {
        // Needs a bitmap to be present; one of another class makes the reference cast throw
        // std::bad_cast and so fails the test.
        return dynamic_cast<const platform::QtBitmap&>(*shot.bitmap).image();
    }

    QSize device{320, 480};
    int captures = 0;
};

TEST_F(ScreenCapture, ASharpSnapshotIsTheScreenDimmedAtFullSize) {
    engine.newRect(layer(), 80, 240, 160, 480)->fill = Color{1, 0, 0, 1};  // left half red
    auto shot = engine.newSnapshot(layer(), 160, 240, 320, 480, {.brightness = 0.4});
    ASSERT_EQ(captures, 1);
    ASSERT_TRUE(shot->bitmap);
    const QImage& image = pixels(*shot);
    EXPECT_EQ(image.size(), device);
    // Full red at brightness 0.4 is 255 * 0.4 = 102; the white background dims to 102 in each
    // channel.
    EXPECT_EQ(image.pixel(40, 100), qRgb(102, 0, 0));
    EXPECT_EQ(image.pixel(280, 100), qRgb(102, 102, 102)) << "the background is in the picture";
    EXPECT_EQ(image.pixel(159, 100), qRgb(102, 0, 0)) << "no blur asked, none given";
    EXPECT_EQ(image.pixel(161, 100), qRgb(102, 102, 102));
}

TEST_F(ScreenCapture, ABlurredSnapshotIsSoftAcrossEdgesAndKeptSmall) {
    device = QSize(1080, 1620);
    engine.newRect(layer(), 80, 240, 160, 480)->fill = Color{0, 0, 0, 1};  // left half black
    auto shot = engine.newSnapshot(layer(), 160, 240, 320, 480, {.brightness = 1, .blur = 6});
    const QImage& small = pixels(*shot);
    EXPECT_LT(small.width(), device.width() / 4) << "a blur keeps no fine detail to store";
    // Cross-multiplied, so the 2:3 shape is compared exactly, with no rounding from a division.
    EXPECT_EQ(small.width() * device.height(), small.height() * device.width());

    // Drawn over the whole screen, the edge at x 160 is a soft ramp.
    engine.platform().captureScreen = nullptr;
    QImage image = paint(QSize(320, 480));
    auto grey = [&](int x) { return qGreen(image.pixel(x, 240)); };
    EXPECT_LT(grey(100), 3);
    EXPECT_GT(grey(220), 252);
    EXPECT_NEAR(grey(160), 128, 20);
    EXPECT_GT(grey(155), 20);
    EXPECT_LT(grey(165), 235);
    // Going right from black to white, no step may get darker, so banding or ringing in the ramp
    // would fail here.
    for (int x = 140; x < 180; ++x) EXPECT_LE(grey(x), grey(x + 1)) << x;
}

TEST_F(ScreenCapture, TheSnapshotShowsTheScreenAsItWasAndIsPlacedLikeAnImage) {
    auto red = engine.newRect(layer(), 160, 240, 320, 480);
    red->fill = Color{1, 0, 0, 1};
    // Centred on 80, 120, it covers x 0 to 160 and y 0 to 240; the pixel at 200, 300 lies outside
    // and shows the live scene.
    auto shot = engine.newSnapshot(*engine.stage().overlay(), 80, 120, 160, 240, {});
    red->fill = Color{0, 0, 1, 1};  // later changes are not in the picture
    QImage image = paint(QSize(320, 480));
    EXPECT_EQ(image.pixel(80, 120), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(200, 300), qRgb(0, 0, 255));
    shot->alpha = 0.5;
    // Half of the red picture over the blue rectangle gives about 128 of each.
    EXPECT_NEAR(qRed(paint(QSize(320, 480)).pixel(80, 120)), 128, 2);
    EXPECT_NEAR(qBlue(paint(QSize(320, 480)).pixel(80, 120)), 128, 2);
}

TEST(ScreenCaptureFilters, DimAndBlurKeepFlatAreasAndOpacity) {
    QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(200, 100, 50));
    platform::dim(image, 0.5);
    EXPECT_EQ(image.pixel(5, 5), qRgb(100, 50, 25));
    platform::boxBlur(image, 4);
    EXPECT_EQ(image.pixel(0, 0), qRgb(100, 50, 25)) << "edges repeat, nothing darkens them";
    EXPECT_EQ(image.pixel(39, 19), qRgb(100, 50, 25));
    platform::boxBlur(image, 0);
    EXPECT_EQ(image.pixel(20, 10), qRgb(100, 50, 25));
}

}  // namespace
}  // namespace platform_test
