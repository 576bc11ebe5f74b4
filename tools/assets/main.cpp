// lexicon_assets OUTPUT_DIR: draws every image the app ships into OUTPUT_DIR,
// at the bundle paths the app asks for. The build runs it for the `bundle`
// target.
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QSet>
#include <cstdio>

#include "assets.h"

static QImage render(const assets::Asset& asset) {
    QImage image(asset.pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(asset.density, asset.density);
    asset.draw(p, QSizeF(asset.pixels) / asset.density);
    return image;
}

// A JPEG has no transparency: what is transparent in the drawing is white
// in the file.
static QImage onWhite(const QImage& image) {
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, image);
    return flat;
}

// PNGs are stored at zlib's fastest level. Deflated lazily (level 4 and
// up) the drawings' long transparent runs inflate about three times slower:
// a full-screen background took 3.3 ms to decode instead of 1.1 ms, for
// files 1.6 times the size (17 KB instead of 11). Qt takes a PNG's quality
// q as zlib level (100 - q) * 9 / 91, rounded down: 85 is level 1.
constexpr int kPngQuality = 85;

static bool writePng(const QImage& image, QIODevice& out) {
    QImageWriter writer(&out, "PNG");
    writer.setQuality(kPngQuality);
    return writer.write(image);
}

// Writes through a temporary file, so an interrupted build never leaves a
// truncated image behind. The name's extension decides the format.
static bool write(const QImage& image, const QString& file, QString& error) {
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        error = "cannot create the folder";
        return false;
    }
    const bool jpeg = file.endsWith(".jpg", Qt::CaseInsensitive);
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) ||
        !(jpeg ? onWhite(image).save(&out, "JPEG", 90) : writePng(image, out)) ||
        !out.commit()) {
        error = out.errorString();
        return false;
    }
    return true;
}

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '\0') {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argc > 0 ? argv[0] : "lexicon_assets");
        return 2;
    }
    // Text needs a QGuiApplication; the tool only paints into images, so it
    // never needs a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!QFontDatabase::families().contains(assets::kFontFamily)) {
        std::fprintf(stderr, "lexicon_assets: the font \"%s\" is not installed\n",
                     assets::kFontFamily);
        return 1;
    }
    const QDir outDir(QString::fromLocal8Bit(argv[1]));
    // Two tables drawing one path would leave whichever came last.
    QSet<QString> paths;
    for (const auto& asset : assets::allAssets()) {
        if (paths.contains(QString::fromUtf8(asset.path))) {
            std::fprintf(stderr, "lexicon_assets: %s is drawn twice\n", asset.path);
            return 1;
        }
        paths.insert(QString::fromUtf8(asset.path));
    }
    for (const auto& asset : assets::allAssets()) {
        const QString file = outDir.filePath(QString::fromUtf8(asset.path));
        QString error;
        if (!write(render(asset), file, error)) {
            std::fprintf(stderr, "lexicon_assets: %s: %s\n", qPrintable(file), qPrintable(error));
            return 1;
        }
    }
    return 0;
}
