/*
 * Returns the original pixels at their own size, otherwise a single kept copy that is remade when
 * the size changes.
 */
#include "platform/qtBitmap.h"

namespace platform {

const QImage& QtBitmap::scaled(QSize size) const {
    if (size == image_.size()) return image_;
    if (scaled_.size() != size)
        scaled_ = image_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return scaled_;
}

}  // namespace platform
