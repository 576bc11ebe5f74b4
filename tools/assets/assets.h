// The images the app ships, each drawn in code by one small function.
//
// To add an image: write its drawing function in the file of its screen or
// module (titleBar.cpp, alert.cpp, ...) and add one line to that file's table.
// A new file adds its table to allAssets() in assets.cpp. Shapes that several
// images share live in shapes.h.
//
// Images the app tints (it multiplies each pixel by a colour) are drawn white
// or light grey, so that the tint gives the colour; their tables say so.
#pragma once

#include <QPainter>
#include <QSize>
#include <QSizeF>
#include <vector>

namespace assets {

// The app draws every image at an explicit size in its 320 x 480 content
// area, stretched to the phone; images are drawn at three pixels per content
// unit so that they stay sharp on a 1080-pixel-wide screen.
//
// A height that the app gives as "h x the aspect factor" is drawn h units
// high here: the factor undoes the vertical stretch of the content area, so
// on screen the image keeps the proportions of w x h.
inline constexpr double kPixelsPerUnit = 3;

// The font of every text drawn into an image; main() refuses to run without
// it rather than draw the logo in a fallback font.
inline constexpr const char* kFontFamily = "Noto Sans CJK TC";

// Draws the image into a transparent, antialiased painter already scaled to
// content units; `size` is the image's size in those units.
using Draw = void (*)(QPainter& painter, QSizeF size);

struct Asset {
    // Relative to the bundle. A name ending in ".jpg" is written as a JPEG
    // (on white, which has no transparency); any other as a PNG.
    const char* path;
    QSize pixels;  // natural size of the image
    Draw draw;
    // Pixels per content unit. Soft full-screen pictures use fewer: a PNG's
    // decoding time grows with its pixels, and the login screen's two
    // backgrounds are decoded before its first frame.
    double density = kPixelsPerUnit;
};

std::vector<Asset> titleBarAssets();
std::vector<Asset> titleBarIconAssets();
std::vector<Asset> alertAssets();
std::vector<Asset> loginAssets();
std::vector<Asset> homeAssets();
std::vector<Asset> webViewAssets();
std::vector<Asset> markerAssets();
std::vector<Asset> cardAssets();
std::vector<Asset> checkBoxAssets();
std::vector<Asset> examPassageAssets();
std::vector<Asset> examQuestionAssets();
std::vector<Asset> quizAssets();
std::vector<Asset> ringAssets();
std::vector<Asset> articleAssets();
std::vector<Asset> moreAssets();
std::vector<Asset> examListAssets();
std::vector<Asset> examQuizAssets();
std::vector<Asset> combinedAssets();
std::vector<Asset> lookupAssets();
std::vector<Asset> dictionaryAssets();

// Every image, in the order the tables list them.
std::vector<Asset> allAssets();

}  // namespace assets
