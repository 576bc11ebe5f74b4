// Bundle images, decoded once and kept while recently used. The engine asks
// for natural sizes; the renderer draws the same decoded pixels.
//
// Decoding a phone-sized PNG takes tens of milliseconds, so an image is
// decoded on a worker thread as soon as it is known to be wanted (the
// engine creates an image of it, or the renderer is about to paint it); the
// renderer then takes the pixels, waiting only for what is not done yet.
// Several decodes so run side by side and beside the building of a screen.
#pragma once

#include <QFuture>
#include <QImage>
#include <QString>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/platform.h"
#include "platform/lruCache.h"

namespace platform {

class QtImageSource : public engine::ImageSource {
public:
    explicit QtImageSource(std::string bundleDir);
    QtImageSource(const QtImageSource&) = delete;
    QtImageSource& operator=(const QtImageSource&) = delete;
    // Waits for the decodes still running: they read through Qt's image
    // plugins, which must outlive them.
    ~QtImageSource() override;

    // Pixels of the image, or nothing when the file is missing or unreadable.
    std::optional<engine::Size> naturalSize(const std::string& bundlePath) override;
    // Starts decoding the image on a worker thread, unless it is decoded,
    // being decoded or known to be unreadable, or enough decodes are running.
    void prefetch(const std::string& bundlePath) override;
    // Keeps the image decoded for the rest of the run, outside the cache's
    // budget; it is decoded ahead like a prefetched one.
    void hold(const std::string& bundlePath) override;
    // The decoded image (premultiplied ARGB), or null. Valid until the next
    // call of image() or prefetch().
    const QImage* image(const std::string& bundlePath);
    // The decoded image when its decode has finished, without waiting or
    // starting one; else null. Valid as long as image()'s.
    const QImage* decoded(const std::string& bundlePath);

    const std::string& bundleDir() const { return bundleDir_; }

private:
    QString filePath(const std::string& bundlePath) const;
    // Moves the decodes that have finished into the cache, so that an image
    // prefetched but never drawn does not stay outside its budget.
    void collectFinished();
    // Records the outcome of a decode; the cached image, or null.
    const QImage* keep(const std::string& bundlePath, QImage image);

    std::string bundleDir_;
    LruCache<std::string, QImage> decoded_;
    // The held images: the paths asked for, and those decoded so far.
    std::unordered_set<std::string> holding_;
    std::unordered_map<std::string, QImage> held_;
    // Sizes, and which files could not be read: the bundle does not change
    // while the app runs, so neither is looked up twice.
    std::unordered_map<std::string, std::optional<engine::Size>> sizes_;
    std::unordered_map<std::string, QFuture<QImage>> decoding_;
};

}  // namespace platform
