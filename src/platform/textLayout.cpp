/*
 * Breaks a text into lines once, at a fixed reference size, and leaves the real size to a scale
 * factor. The TextLayout constructor fills the paragraphs, the line list and the total size;
 * draw() only reads them and lets the painter's transform do the scaling. TextLayouts keeps
 * finished layouts in a cache, so repeated requests with the same key share one.
 */
#include "platform/textLayout.h"

#include <QPainter>
#include <QTextLine>
#include <algorithm>

#include "platform/fonts.h"

namespace platform {

namespace {

// Large enough that rounding in Qt's 1/64-pixel positions is far below a
// device pixel once scaled; hinting is off so that widths scale linearly.
constexpr int kReferencePixels = 256;
constexpr size_t kCachedLayouts = 4000;

}  // namespace

TextLayout::TextLayout(const std::string& text, const engine::Font& font, double size,
                       double wrapWidth)
    : unit_(size > 0 ? size / kReferencePixels : 0) {
    QFont face = qtFont(font);
    face.setPixelSize(kReferencePixels);
    face.setHintingPreference(QFont::PreferNoHinting);
    QTextOption option;
    option.setWrapMode(wrapWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                     : QTextOption::NoWrap);
    // In reference pixels: size 16 gives a unit of 0.0625, so a wrap width of 200 becomes 3200.
    // Without wrapping, or with a size of zero, the line is made practically endless, which also
    // avoids dividing by zero.
    const double lineWidth = wrapWidth > 0 && unit_ > 0 ? wrapWidth / unit_ : 1e9;

    double y = 0, widest = 0;
    // Empty parts are kept, so a blank line still takes its height.
    const QStringList paragraphs = QString::fromStdString(text).split(u'\n');
    for (const QString& paragraph : paragraphs) {
        auto layout = std::make_unique<QTextLayout>(paragraph, face);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(lineWidth);
            // y runs on across paragraphs, so all lines share one coordinate system.
            line.setPosition(QPointF(0, y));
            y += line.height();
            double width = line.naturalTextWidth() * unit_;
            widest = std::max(widest, width);
            // The raw pointer stays good after the move below, because only the owning pointer
            // moves, not the layout.
            lines_.push_back({layout.get(), line.lineNumber(), width});
        }
        layout->endLayout();
        paragraphs_.push_back(std::move(layout));
    }
    size_ = {widest, y * unit_};
}

void TextLayout::draw(QPainter& painter, const QTransform& contentToDevice, QPointF topLeft,
                      double boxWidth, engine::Text::Align align, const QRectF& visible) const {
    if (unit_ <= 0) return;
    // The part of the free width left of the line: a 60 wide line centred in a box of 100 starts
    // at 20.
    const double share = align == engine::Text::Align::Left     ? 0
                         : align == engine::Text::Align::Center ? 0.5
                                                                : 1;
    // Reference pixels -> content units at topLeft -> device.
    const QTransform toDevice =
        QTransform(unit_, 0, 0, unit_, topLeft.x(), topLeft.y()) * contentToDevice;
    // Replaces the painter's transform and does not restore it.
    painter.setTransform(toDevice);
    for (const Line& l : lines_) {
        QTextLine line = l.paragraph->lineAt(l.index);
        const double x = (boxWidth - l.width) * share / unit_;
        // Widened by a line height for glyphs that overhang their advance.
        QRectF box(x - line.height(), line.y(), l.width / unit_ + 2 * line.height(), line.height());
        if (!toDevice.mapRect(box).intersects(visible)) continue;
        // No y here, since the line already carries its own from the constructor.
        line.draw(&painter, QPointF(x, 0));
    }
}

TextLayouts::TextLayouts() : cache_(kCachedLayouts) {}

size_t TextLayouts::KeyHash::operator()(const Key& k) const {
    size_t seed = std::hash<std::string>{}(k.text);
    hashMix(seed, k.font);
    hashMix(seed, k.size);
    hashMix(seed, k.wrapWidth);
    return seed;
}

// The cache owns the layout, so the reference holds only while its entry stays; a later call may
// push it out.
const TextLayout& TextLayouts::get(const std::string& text, const engine::Font& font, double size,
                                   double wrapWidth) {
    Key key{text, font.name, size, wrapWidth};
    if (auto* found = cache_.find(key)) return **found;
    return *cache_.insert(key, std::make_unique<TextLayout>(text, font, size, wrapWidth), 1);
}

}  // namespace platform
