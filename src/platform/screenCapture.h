// Snapshots of the screen: the display tree rendered as the window shows it,
// dimmed and blurred, kept as a bitmap the renderer can place.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <memory>

#include "engine/displayObject.h"
#include "engine/platform.h"
#include "platform/renderer.h"

namespace platform {

// Renders `root` as it would cover `device` pixels, over `background`, then
// applies `look`. A blurred snapshot is rendered and kept at a reduced size
// (a blur hides the detail the full size would hold); the renderer
// stretches it over its box.
std::shared_ptr<const engine::Bitmap> captureScreen(Renderer& renderer, const engine::Group& root,
                                                    QSize device, QColor background,
                                                    const engine::SnapshotLook& look);

// Multiplies the colour channels of every pixel by `brightness` (0 to 1).
void dim(QImage& image, double brightness);

// Three passes of a box blur of `radius` pixels, close to a gaussian blur.
// The image must be premultiplied ARGB; edges repeat their last pixel.
void boxBlur(QImage& image, int radius);

}  // namespace platform
