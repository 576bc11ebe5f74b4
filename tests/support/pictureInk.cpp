/*
 * Decodes a picture into its distinct colours and keeps them in a map that never drops an entry,
 * so a returned reference stays valid for later callers.
 */
#include "support/pictureInk.h"

#include <QImage>
#include <algorithm>
#include <map>
#include <set>

namespace testing_support {

const std::vector<engine::Color>& pictureInk(const std::string& bundleDir,
                                             const std::string& path) {
    static std::map<std::string, std::vector<engine::Color>> read;
    const std::string file = bundleDir + "/" + path;
    auto found = read.find(file);
    if (found != read.end()) return found->second;
    // The entry exists before decoding, so an unreadable file is remembered as empty and not tried
    // again.
    std::vector<engine::Color>& ink = read[file];
    // The scan lines below are read as QRgb, which needs this 32-bit format.
    const QImage image = QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) return ink;
    // Every pixel counts (a one-pixel line may be all that shows), each
    // colour once, to 5 bits a channel.
    std::set<uint32_t> seen;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            if (qAlpha(p) <= 127) continue;
            // Reds 200 and 207 both give 25, so the first one met stands for both, at its full
            // 8-bit value.
            const uint32_t key = (qRed(p) >> 3) << 10 | (qGreen(p) >> 3) << 5 | qBlue(p) >> 3;
            if (seen.insert(key).second)
                ink.push_back({qRed(p) / 255.0, qGreen(p) / 255.0, qBlue(p) / 255.0, 1});
        }
    }
    return ink;
}

}  // namespace testing_support
