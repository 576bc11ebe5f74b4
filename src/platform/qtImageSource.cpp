#include "platform/qtImageSource.h"

#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

namespace platform {

namespace {

constexpr size_t kDecodedBytes = 64 << 20;
// Decodes in flight, whose pixels are not yet counted in the cache: eight
// full-screen backgrounds at phone resolution are about 50 MB.
constexpr size_t kMaxDecoding = 8;

// Runs on a worker thread: touches nothing but its own QImage.
QImage decode(const QString& path) {
    QImage image(path);
    if (!image.isNull()) image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

}  // namespace

QtImageSource::QtImageSource(std::string bundleDir)
    : bundleDir_(std::move(bundleDir)), decoded_(kDecodedBytes) {}

QtImageSource::~QtImageSource() {
    for (auto& [path, future] : decoding_) future.waitForFinished();
}

QString QtImageSource::filePath(const std::string& bundlePath) const {
    return QString::fromStdString(bundleDir_ + "/" + bundlePath);
}

std::optional<engine::Size> QtImageSource::naturalSize(const std::string& bundlePath) {
    if (auto it = sizes_.find(bundlePath); it != sizes_.end()) return it->second;
    // The header is enough for the size of most formats; the pixels are
    // decoded when the image is prefetched or first drawn.
    QImageReader reader(filePath(bundlePath));
    if (QSize s = reader.size(); s.isValid() && !s.isEmpty())
        return sizes_[bundlePath] = engine::Size{1.0 * s.width(), 1.0 * s.height()};
    image(bundlePath);  // records the size, or that the file cannot be read
    return sizes_[bundlePath];
}

void QtImageSource::prefetch(const std::string& bundlePath) {
    collectFinished();
    if (decoding_.size() >= kMaxDecoding || decoding_.contains(bundlePath)) return;
    if (auto it = sizes_.find(bundlePath); it != sizes_.end() && !it->second) return;
    if (held_.contains(bundlePath) || decoded_.find(bundlePath)) return;
    decoding_.emplace(bundlePath, QtConcurrent::run(decode, filePath(bundlePath)));
}

void QtImageSource::hold(const std::string& bundlePath) {
    if (!holding_.insert(bundlePath).second) return;
    // Already decoded: it moves out of the cache (a copy shares the pixels).
    if (auto* found = decoded_.find(bundlePath)) {
        held_.emplace(bundlePath, *found);
        return;
    }
    prefetch(bundlePath);
}

const QImage* QtImageSource::image(const std::string& bundlePath) {
    if (auto* found = decoded(bundlePath)) return found;
    if (auto it = sizes_.find(bundlePath); it != sizes_.end() && !it->second) return nullptr;
    if (auto it = decoding_.find(bundlePath); it != decoding_.end()) {
        QImage image = it->second.result();  // waits for the worker
        decoding_.erase(it);
        return keep(bundlePath, std::move(image));
    }
    return keep(bundlePath, decode(filePath(bundlePath)));
}

const QImage* QtImageSource::decoded(const std::string& bundlePath) {
    collectFinished();
    if (auto it = held_.find(bundlePath); it != held_.end()) return &it->second;
    return decoded_.find(bundlePath);
}

void QtImageSource::collectFinished() {
    for (auto it = decoding_.begin(); it != decoding_.end();) {
        if (!it->second.isFinished()) {
            ++it;
            continue;
        }
        keep(it->first, it->second.result());
        it = decoding_.erase(it);
    }
}

const QImage* QtImageSource::keep(const std::string& bundlePath, QImage image) {
    if (image.isNull()) {
        sizes_[bundlePath] = std::nullopt;
        return nullptr;
    }
    sizes_[bundlePath] = engine::Size{1.0 * image.width(), 1.0 * image.height()};
    if (holding_.contains(bundlePath))
        return &held_.insert_or_assign(bundlePath, std::move(image)).first->second;
    size_t bytes = static_cast<size_t>(image.sizeInBytes());
    return &decoded_.insert(bundlePath, std::move(image), bytes);
}

}  // namespace platform
