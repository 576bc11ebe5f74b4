// Bundle images, decoded once and kept while recently used. The engine asks
// for natural sizes; the renderer draws the same decoded pixels.
#pragma once

#include <QImage>
#include <QString>
#include <string>
#include <unordered_map>

#include "engine/platform.h"
#include "platform/lruCache.h"

namespace platform {

class QtImageSource : public engine::ImageSource {
public:
    explicit QtImageSource(std::string bundleDir);

    // Pixels of the image, or nothing when the file is missing or unreadable.
    std::optional<engine::Size> naturalSize(const std::string& bundlePath) override;
    // The decoded image (premultiplied ARGB), or null. Valid until the next
    // call.
    const QImage* image(const std::string& bundlePath);

    const std::string& bundleDir() const { return bundleDir_; }

private:
    std::string bundleDir_;
    LruCache<std::string, QImage> decoded_;
    // Sizes, and which files could not be read: the bundle does not change
    // while the app runs, so neither is looked up twice.
    std::unordered_map<std::string, std::optional<engine::Size>> sizes_;
};

}  // namespace platform
