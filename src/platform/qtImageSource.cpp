#include "platform/qtImageSource.h"

#include <QImageReader>

namespace platform {

namespace {

constexpr size_t kDecodedBytes = 64 << 20;

}  // namespace

QtImageSource::QtImageSource(std::string bundleDir)
    : bundleDir_(std::move(bundleDir)), decoded_(kDecodedBytes) {}

std::optional<engine::Size> QtImageSource::naturalSize(const std::string& bundlePath) {
    if (auto it = sizes_.find(bundlePath); it != sizes_.end()) return it->second;
    // The header is enough for the size of most formats; the pixels are
    // decoded when the image is first drawn.
    QImageReader reader(QString::fromStdString(bundleDir_ + "/" + bundlePath));
    if (QSize s = reader.size(); s.isValid() && !s.isEmpty())
        return sizes_[bundlePath] = engine::Size{1.0 * s.width(), 1.0 * s.height()};
    image(bundlePath);  // records the size, or that the file cannot be read
    return sizes_[bundlePath];
}

const QImage* QtImageSource::image(const std::string& bundlePath) {
    if (auto* found = decoded_.find(bundlePath)) return found;
    if (auto it = sizes_.find(bundlePath); it != sizes_.end() && !it->second) return nullptr;
    QImage image(QString::fromStdString(bundleDir_ + "/" + bundlePath));
    if (image.isNull()) {
        sizes_[bundlePath] = std::nullopt;
        return nullptr;
    }
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    sizes_[bundlePath] = engine::Size{1.0 * image.width(), 1.0 * image.height()};
    size_t bytes = static_cast<size_t>(image.sizeInBytes());
    return &decoded_.insert(bundlePath, std::move(image), bytes);
}

}  // namespace platform
