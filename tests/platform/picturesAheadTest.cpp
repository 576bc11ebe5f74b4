// Pictures and masks whose pixels are decoded before a frame are scaled
// (and tinted) on worker threads while the frame's texts are drawn; those
// decoded during the frame are made as they are painted. Either way (and
// when the frame was prepared before it is painted) each object gets the
// pixels of its own size, tint and mirroring.
#include "renderFixture.h"

namespace platform_test {
namespace {

class PicturesAheadTest : public RenderFixture {
protected:
    // A picture whose every pixel differs from its neighbours in colour and
    // alpha, so that pixels scaled for another size or mirroring, or tinted
    // with another colour, show.
    void writeRamp(const std::string& path, QSize size) {
        QImage image(size, QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(
                    x, y,
                    qRgba(255 * x / size.width(), 255 * y / size.height(), (37 * x + 91 * y) % 256,
                          80 + 175 * (x + y) / (size.width() + size.height())));
        ASSERT_TRUE(image.save(bundle.filePath(QString::fromStdString(path))));
    }

    void addPicture(const std::string& path, double x, double y, double xScale, double yScale,
                    std::optional<engine::Color> tint = std::nullopt) {
        auto image = engine.newImage(layer(), path, x, y);
        image->xScale = xScale;
        image->yScale = yScale;
        image->tint = tint;
    }
};

TEST_F(PicturesAheadTest, AFrameOfDecodedPicturesLooksLikeOneDecodedAsItIsPainted) {
    writeRamp("ramp.png", QSize(37, 23));
    writeRamp("mask.png", QSize(29, 31));
    // The same picture at two sizes, twice at one size with two tints,
    // mirrored either way, and turned (drawn from its own pixels).
    addPicture("ramp.png", 40, 40, 1.3, 1.7);
    addPicture("ramp.png", 110, 40, 2.1, 0.9);
    addPicture("ramp.png", 40, 120, 1.3, 1.7, engine::Color{1, 0.5, 0.2, 1});
    addPicture("ramp.png", 110, 120, 1.3, 1.7, engine::Color{0.2, 0.9, 1, 0.6});
    addPicture("ramp.png", 180, 120, -1.3, 1.7, engine::Color{1, 0.5, 0.2, 1});
    addPicture("ramp.png", 250, 120, 1.3, -1.7);
    auto turned = engine.newImage(layer(), "ramp.png", 250, 40);
    turned->rotation = 30;
    // Masks upright and mirrored.
    for (double xScale : {2.3, -2.3}) {
        auto group = engine.newGroup(layer());
        group->x = xScale > 0 ? 80 : 220;
        group->y = 300;
        engine.newRect(*group, 0, 0, 200, 200)->fill = engine::Color{0.9, 0.3, 0.1, 1};
        engine.setMask(*group, "mask.png");
        group->mask->xScale = xScale;
        group->mask->yScale = 1.9;
    }
    const QSize device(1080, 2340);

    // A source of its own has decoded nothing when its renderer's frame
    // asks for the pictures.
    platform::QtImageSource cold(images.bundleDir());
    platform::Renderer coldRenderer(cold);
    const QImage decodedDuringTheFrame =
        coldRenderer.render(engine.stage().root(), device, Qt::black);
    for (const char* path : {"ramp.png", "mask.png"}) ASSERT_NE(images.image(path), nullptr);
    platform::Renderer fresh(images);
    const QImage decodedBefore = fresh.render(engine.stage().root(), device, Qt::black);
    EXPECT_TRUE(decodedBefore == decodedDuringTheFrame);
    EXPECT_TRUE(fresh.render(engine.stage().root(), device, Qt::black) == decodedBefore)
        << "what was made ahead is kept for the next frame";
    // The window prepares its first frame while it is being shown.
    platform::Renderer prepared(images);
    prepared.prepare(engine.stage().root(), device);
    EXPECT_TRUE(prepared.render(engine.stage().root(), device, Qt::black) == decodedBefore)
        << "a frame prepared before it is painted";
}

}  // namespace
}  // namespace platform_test
