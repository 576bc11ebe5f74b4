// Held pictures stay decoded for the whole run, whatever else passes
// through the image cache.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>

#include "platform/qtImageSource.h"

namespace platform_test {
namespace {

class HeldImageTest : public ::testing::TestWithParam<bool> {
protected:
    std::string dir() const { return QDir(bundle.path()).absolutePath().toStdString(); }
    void write(const std::string& path, QSize size, QColor colour) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(bundle.filePath(QString::fromStdString(path))));
    }
    // Decodes more than the cache's budget (64 MB) of other pictures.
    void flood(platform::QtImageSource& source) {
        for (int i = 0; i < 5; ++i) {
            const std::string path = "big" + std::to_string(i) + ".png";
            write(path, QSize(2048, 2048), Qt::gray);  // 16 MB decoded
            ASSERT_NE(source.image(path), nullptr);
        }
    }
    QTemporaryDir bundle;
};

// Held before its first decode, or once it is decoded and in the cache.
TEST_P(HeldImageTest, AHeldPictureOutlivesTheCacheAndItsFile) {
    const bool decodedFirst = GetParam();
    write("other.png", QSize(50, 50), Qt::red);
    ASSERT_TRUE(QDir(bundle.path()).mkpath("ringSrc"));
    write("ringSrc/circle_50.png", QSize(50, 50), Qt::white);
    platform::QtImageSource source(dir());
    if (decodedFirst) {
        ASSERT_NE(source.image("ringSrc/circle_50.png"), nullptr);
    }
    source.hold("ringSrc/circle_50.png");
    source.hold("ringSrc/circle_50.png");  // asking again changes nothing
    ASSERT_NE(source.image("other.png"), nullptr);
    ASSERT_NE(source.image("ringSrc/circle_50.png"), nullptr);

    // With the files gone, only what is still in memory can be drawn.
    ASSERT_TRUE(QFile::remove(bundle.filePath("ringSrc/circle_50.png")));
    ASSERT_TRUE(QFile::remove(bundle.filePath("other.png")));
    flood(source);
    const QImage* held = source.image("ringSrc/circle_50.png");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->pixel(25, 25), qRgb(255, 255, 255));
    EXPECT_EQ(source.image("other.png"), nullptr) << "an unheld picture was dropped";
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldImageTest, ::testing::Values(false, true));

}  // namespace
}  // namespace platform_test
