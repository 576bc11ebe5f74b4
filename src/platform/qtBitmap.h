// The pixels behind an engine::Bitmap on the Qt platform (a snapshot of the
// screen), with the copy the renderer last scaled them to.
#pragma once

#include <QImage>
#include <QSize>

#include "engine/platform.h"

namespace platform {

class QtBitmap : public engine::Bitmap {
public:
    explicit QtBitmap(QImage image) : image_(std::move(image)) {}

    const QImage& image() const { return image_; }
    // The pixels smoothly scaled to `size`. A snapshot is drawn at one size
    // frame after frame, so that copy is kept until another size is asked.
    const QImage& scaled(QSize size) const;

private:
    QImage image_;
    mutable QImage scaled_;
};

}  // namespace platform
