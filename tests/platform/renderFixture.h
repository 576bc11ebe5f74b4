// An engine whose tree the real renderer paints into an image: real text
// metrics, a temporary bundle of images the test draws itself, and pixel
// probes.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "platform/qtImageSource.h"
#include "platform/qtTextMetrics.h"
#include "platform/renderer.h"

namespace platform_test {

class RenderFixture : public ::testing::Test {
protected:
    RenderFixture()
        : images(QDir(bundle.path()).absolutePath().toStdString()),
          renderer(images),
          engine(platformServices(), 320, 480) {}

    engine::Platform platformServices() {
        engine::Platform p;
        p.textMetrics = &metrics;
        p.images = &images;
        return p;
    }

    engine::Group& layer() { return *engine.stage().sceneLayer(); }

    // Paints the whole tree over black.
    QImage paint(QSize device) { return renderer.render(engine.stage().root(), device, Qt::black); }

    // Writes a bundle image whose left half is `left` and right half `right`.
    void writeImage(const std::string& path, QSize size, QColor left, QColor right) {
        QImage image(size, QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixelColor(x, y, x < size.width() / 2 ? left : right);
        ASSERT_TRUE(image.save(bundle.filePath(QString::fromStdString(path))));
    }

    QTemporaryDir bundle;
    platform::QtTextMetrics metrics;
    platform::QtImageSource images;
    platform::Renderer renderer;
    engine::Engine engine;
};

// The smallest rectangle holding every pixel brighter than half (so an
// antialiased edge counts where it is at least half covered).
inline QRect inkBounds(const QImage& image) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (std::max({qRed(row[x]), qGreen(row[x]), qBlue(row[x])}) < 128) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace platform_test
