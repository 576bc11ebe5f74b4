// Texts laid out once at a large reference pixel size and scaled to content
// units. The engine's measurements (QtTextMetrics) and the renderer's glyphs
// come from the same lines, so what is measured is what is drawn, at any
// device size and stretch.
#pragma once

#include <QTextLayout>
#include <memory>
#include <string>
#include <vector>

#include "engine/text.h"
#include "platform/lruCache.h"

class QPainter;
class QRectF;
class QTransform;

namespace platform {

class TextLayout {
public:
    // Lines break at '\n'; with wrapWidth > 0 (content units) also at word
    // boundaries, or anywhere inside a word wider than the line, which is
    // what lets Chinese break between any two characters.
    TextLayout(const std::string& text, const engine::Font& font, double size, double wrapWidth);
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // Widest line and total height, in content units.
    engine::Size size() const { return size_; }

    // Draws the lines in the painter's pen colour, the first line's top at
    // `topLeft` (content units), each line aligned inside `boxWidth`, through
    // `contentToDevice`. Lines wholly outside `visible` (device pixels) are
    // skipped.
    void draw(QPainter& painter, const QTransform& contentToDevice, QPointF topLeft,
              double boxWidth, engine::Text::Align align, const QRectF& visible) const;

private:
    struct Line {
        const QTextLayout* paragraph;
        int index;     // in its paragraph
        double width;  // content units
    };
    double unit_;  // content units per reference pixel
    std::vector<std::unique_ptr<QTextLayout>> paragraphs_;
    std::vector<Line> lines_;
    engine::Size size_;
};

// Layouts by text, font, size and wrap width, the most recent few thousand.
class TextLayouts {
public:
    TextLayouts();
    const TextLayout& get(const std::string& text, const engine::Font& font, double size,
                          double wrapWidth);

private:
    struct Key {
        std::string text, font;
        double size, wrapWidth;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    LruCache<Key, std::unique_ptr<TextLayout>, KeyHash> cache_;
};

}  // namespace platform
