// The screen a harness shows, painted as a person would see it, and where a
// content box lands on its pixels, for tests of how something reads.
#pragma once

#include <QImage>
#include <QRect>
#include <filesystem>
#include <stdexcept>

#include "support/harness.h"

namespace screen_pixels {

inline QImage painted(const testing_support::Harness& h) {
    const std::filesystem::path png = h.documentsDir() / "screen.png";
    if (!h.renderPng(png.string())) throw std::runtime_error("the screen was not painted");
    QImage image(QString::fromStdString(png.string()));
    std::filesystem::remove(png);
    return image.convertToFormat(QImage::Format_RGB32);
}

// The pixels whose centres lie inside a box given in content units.
inline QRect devicePixels(const QImage& image, const engine::Bounds& b) {
    const double sx = image.width() / 320.0, sy = image.height() / 480.0;
    const QRect inside(QPoint(static_cast<int>(std::ceil(b.xMin * sx - 0.5)),
                              static_cast<int>(std::ceil(b.yMin * sy - 0.5))),
                       QPoint(static_cast<int>(std::floor(b.xMax * sx - 0.5)),
                              static_cast<int>(std::floor(b.yMax * sy - 0.5))));
    return inside.intersected(image.rect());
}

// The largest difference of any channel from `from`.
inline int channelDistance(QRgb pixel, QRgb from) {
    return std::max({std::abs(qRed(pixel) - qRed(from)), std::abs(qGreen(pixel) - qGreen(from)),
                     std::abs(qBlue(pixel) - qBlue(from))});
}

}  // namespace screen_pixels
