#include "platform/screenCapture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "platform/qtBitmap.h"

namespace platform {

namespace {

// A blurred snapshot is reduced until its blur radius is about this many
// pixels: the blur costs the same at any radius, and the reduction saves
// the square of its factor.
constexpr double kBlurRadiusPixels = 3;
constexpr double kMostReduction = 8;

// One box pass over `n` pixels from `first`, `stride` pixels apart. `line`
// is scratch space for a copy of them.
void blurLine(QRgb* first, int n, int stride, int radius, std::vector<QRgb>& line) {
    line.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) line[static_cast<size_t>(i)] = first[i * stride];
    auto at = [&](int i) { return line[static_cast<size_t>(std::clamp(i, 0, n - 1))]; };
    const int window = 2 * radius + 1;
    int a = 0, r = 0, g = 0, b = 0;
    auto add = [&](QRgb c, int sign) {
        a += sign * qAlpha(c);
        r += sign * qRed(c);
        g += sign * qGreen(c);
        b += sign * qBlue(c);
    };
    for (int i = -radius; i <= radius; ++i) add(at(i), 1);
    auto mean = [window](int sum) { return (sum + window / 2) / window; };
    for (int i = 0; i < n; ++i) {
        first[i * stride] = qRgba(mean(r), mean(g), mean(b), mean(a));
        add(at(i + radius + 1), 1);
        add(at(i - radius), -1);
    }
}

}  // namespace

void dim(QImage& image, double brightness) {
    std::array<int, 256> times{};
    for (int c = 0; c < 256; ++c)
        times[static_cast<size_t>(c)] =
            static_cast<int>(std::lround(c * std::clamp(brightness, 0.0, 1.0)));
    auto dimmed = [&times](int c) { return times[static_cast<size_t>(c)]; };
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            QRgb p = row[x];
            row[x] = qRgba(dimmed(qRed(p)), dimmed(qGreen(p)), dimmed(qBlue(p)), qAlpha(p));
        }
    }
}

void boxBlur(QImage& image, int radius) {
    if (radius < 1 || image.isNull()) return;
    const int w = image.width(), h = image.height();
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    const int stride = static_cast<int>(image.bytesPerLine() / 4);
    std::vector<QRgb> line;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) blurLine(pixels + y * stride, w, 1, radius, line);
        for (int x = 0; x < w; ++x) blurLine(pixels + x, h, stride, radius, line);
    }
}

std::shared_ptr<const engine::Bitmap> captureScreen(Renderer& renderer, const engine::Group& root,
                                                    QSize device, QColor background,
                                                    const engine::SnapshotLook& look) {
    if (device.isEmpty()) return nullptr;
    const double radius = std::max(0.0, look.blur) * device.width() / engine::kContentWidth;
    // A blurred picture is rendered small in the first place: a phone's
    // full size takes a frame's time to paint, and the blur keeps nothing of
    // its detail.
    const double reduce =
        radius >= 1 ? std::clamp(radius / kBlurRadiusPixels, 1.0, kMostReduction) : 1;
    const QSize size(std::max(1, static_cast<int>(std::lround(device.width() / reduce))),
                     std::max(1, static_cast<int>(std::lround(device.height() / reduce))));
    QImage image = renderer.render(root, size, background);
    if (look.brightness < 1) dim(image, look.brightness);
    if (radius >= 1) boxBlur(image, std::max(1, static_cast<int>(std::lround(radius / reduce))));
    return std::make_shared<QtBitmap>(std::move(image));
}

}  // namespace platform
