#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/qtImageSource.h"
#include "realTimeWait.h"

namespace platform_test {
namespace {

// A bundle of translucent images with distinct pixels, so that a decode
// handed over from a worker thread must match the synchronous one exactly,
// premultiplication included.
class ImageSourceTest : public ::testing::Test {
protected:
    std::string dir() const { return QDir(bundle.path()).absolutePath().toStdString(); }

    void writeImage(const std::string& path, QSize size, int seed) {
        QImage image(size, QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y,
                               qRgba((x * 7 + seed) % 256, (y * 5 + seed) % 256,
                                     (x + y + seed) % 256, (x * 3 + y + seed) % 256));
        ASSERT_TRUE(image.save(bundle.filePath(QString::fromStdString(path))));
    }

    void writeBytes(const std::string& path, const QByteArray& bytes) {
        QFile file(bundle.filePath(QString::fromStdString(path)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir bundle;
};

TEST_F(ImageSourceTest, PrefetchedImageHasTheSynchronouslyDecodedPixels) {
    // More images than decodes may run at once: the rest are decoded when
    // drawn, and every one must still come out right.
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i) {
        paths.push_back("image" + std::to_string(i) + ".png");
        writeImage(paths.back(), QSize(90 + i, 160), i * 31);
    }
    platform::QtImageSource prefetched(dir());
    platform::QtImageSource synchronous(dir());
    for (const auto& path : paths) prefetched.prefetch(path);
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        const QImage* expected = synchronous.image(path);
        ASSERT_NE(expected, nullptr);
        const QImage expectedCopy = *expected;
        const QImage* actual = prefetched.image(path);
        ASSERT_NE(actual, nullptr);
        EXPECT_EQ(actual->format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(*actual, expectedCopy);
    }
}

// What is decoded is handed over without waiting; what is not is neither
// waited for nor decoded on the spot.
TEST_F(ImageSourceTest, DecodedAnswersOnlyWithFinishedDecodes) {
    writeImage("asked.png", QSize(40, 30), 3);
    writeImage("prefetched.png", QSize(40, 30), 4);
    writeImage("held.png", QSize(40, 30), 5);
    platform::QtImageSource source(dir());
    EXPECT_EQ(source.decoded("asked.png"), nullptr);
    EXPECT_EQ(source.decoded("asked.png"), nullptr) << "asking did not decode it";
    EXPECT_EQ(source.decoded("missing.png"), nullptr);
    source.prefetch("prefetched.png");
    source.hold("held.png");
    EXPECT_TRUE(waitFor([&] { return source.decoded("prefetched.png") != nullptr; }));
    EXPECT_TRUE(waitFor([&] { return source.decoded("held.png") != nullptr; }));
    const QImage prefetched = *source.decoded("prefetched.png");
    EXPECT_EQ(prefetched, *source.image("prefetched.png"));
    ASSERT_NE(source.image("asked.png"), nullptr);
    EXPECT_NE(source.decoded("asked.png"), nullptr);
}

TEST_F(ImageSourceTest, ImageCreatedByTheEngineIsDrawnWithTheSamePixels) {
    writeImage("background.png", QSize(96, 170), 5);
    platform::QtImageSource source(dir());
    engine::Platform services;
    services.images = &source;
    engine::Engine engine(services, 320, 480);
    // Created at its natural size: the decode starts, then the header is read.
    auto image = engine.newImage(*engine.stage().sceneLayer(), "background.png", 160, 240);
    EXPECT_EQ(image->width(), 96);
    EXPECT_EQ(image->height(), 170);
    const QImage* drawn = source.image("background.png");
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(*drawn, platform::QtImageSource(dir()).image("background.png")->copy());
}

TEST_F(ImageSourceTest, UnreadableImagesComeBackEmptyWhenPrefetched) {
    QByteArray truncated;
    {
        writeImage("whole.png", QSize(40, 40), 1);
        QFile file(bundle.filePath("whole.png"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        truncated = file.readAll().left(60);  // the header survives, the pixels do not
    }
    writeBytes("truncated.png", truncated);
    writeBytes("garbage.png", "not an image at all");
    for (const char* path : {"missing.png", "truncated.png", "garbage.png"}) {
        SCOPED_TRACE(path);
        platform::QtImageSource source(dir());
        source.prefetch(path);
        EXPECT_EQ(source.image(path), nullptr);
        // Still empty when asked again, and with no size.
        source.prefetch(path);
        EXPECT_EQ(source.image(path), nullptr);
        EXPECT_FALSE(source.naturalSize(path));
    }
}

}  // namespace
}  // namespace platform_test
