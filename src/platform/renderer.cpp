/*
 * Draws a tree of display objects in device pixels with a QPainter, walking it twice per frame
 * through the same paint functions. The first walk has no painter and just readies pictures and
 * text sprites; the second draws. A Pass carries the painter, the visible device area and the
 * mode, and whoever narrows the area puts it back for the siblings that follow. Finished pixels
 * sit in four caches keyed by what shapes them, such as size, tint and mirroring, while worker
 * results wait in two "ahead" maps until a draw takes them or settleAhead() moves them into the
 * caches. Each drawing function sets its own transform and opacity, so none may count on what the
 * last one left.
 */
#include "platform/renderer.h"

#include <QPainter>
#include <QPolygonF>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/engine.h"
#include "platform/polygonCoverage.h"
#include "platform/qtBitmap.h"
#include "platform/treeSignature.h"

namespace platform {

namespace {

using engine::DisplayObject;

// Byte budgets for the four caches; each insert passes the image's sizeInBytes() as its cost. For
// scale, a masked layer of 1000 by 2000 pixels at 4 bytes each costs 8,000,000 bytes, so about
// four of them fill the 32 MiB for layers.
constexpr size_t kSpriteBytes = 64 << 20;
constexpr size_t kVariantBytes = 96 << 20;
constexpr size_t kLayerBytes = 32 << 20;
constexpr size_t kMaskBytes = 16 << 20;
// Rects that lean are filled together over at most this many device pixels
// at a time; further apart, each is filled alone.
constexpr double kMaxCoveragePixels = 2e6;
// A text larger than this (a long article at phone resolution) is drawn
// line by line each frame, only the lines on screen, instead of as a sprite.
constexpr double kMaxSpritePixels = 2e6;

// QTransform takes its matrix row by row: b is the share of x that goes into device y, and c the
// share of y that goes into device x. Swapping the two would turn every rotation the other way.
QTransform qtTransform(const engine::Transform& t) {
    return QTransform(t.a, t.b, t.c, t.d, t.tx, t.ty);
}

// Clamped first because QColor does not clamp for us: an alpha outside 0 to 1 gives an invalid
// colour. A channel of 1.2 is drawn as 1.
QColor qtColor(const engine::Color& c) {
    auto unit = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return QColor::fromRgbF(static_cast<float>(unit(c.r)), static_cast<float>(unit(c.g)),
                            static_cast<float>(unit(c.b)), static_cast<float>(unit(c.a)));
}

QRectF qtRect(const engine::Bounds& b) {
    return QRectF(b.xMin, b.yMin, b.width(), b.height());
}

// Device pixels covered by `box` (grown by `margin` content units) under `t`.
QRectF deviceRect(const engine::Transform& t, const engine::Bounds& box, double margin) {
    // For a turned transform mapRect() gives the upright box around the turned one. The visibility
    // tests built on this may therefore let through something that lies just off screen, but do
    // not drop anything that reaches into view. The margin is added before mapping, so it scales
    // with the object.
    return qtTransform(t).mapRect(qtRect(box).adjusted(-margin, -margin, margin, margin));
}

QRectF allOf(QSize device) {
    return QRectF(QPointF(0, 0), QSizeF(device));
}

// From the content area to `device` pixels.
engine::Transform stretchTo(QSize device) {
    // The two axes scale independently, so a device with other proportions than the content area
    // stretches the picture instead of leaving bars.
    return {device.width() / engine::kContentWidth,   0, 0,
            device.height() / engine::kContentHeight, 0, 0};
}

bool axisAligned(const engine::Transform& t) {
    // The tolerance absorbs rounding left over from sines and cosines. A half turn passes as well,
    // with a and d negative, so callers look at those signs to decide on mirroring. A quarter turn
    // fails, since its b and c are far from zero.
    return std::abs(t.b) < 1e-9 && std::abs(t.c) < 1e-9;
}

QPainter::CompositionMode compositionMode(engine::Blend blend) {
    // Every blend other than Multiply is drawn as plain source-over.
    return blend == engine::Blend::Multiply ? QPainter::CompositionMode_Multiply
                                            : QPainter::CompositionMode_SourceOver;
}

// The gradient over `box`, in the same local coordinates.
QBrush gradientBrush(const engine::Gradient& g, const QRectF& box) {
    const bool down = g.direction == engine::Gradient::Direction::Down;
    // The line runs along the box's left edge for Down and along its top edge for any other
    // direction, so the gradient spans exactly the box whatever its size.
    QLinearGradient linear(box.topLeft(), down ? box.bottomLeft() : box.topRight());
    linear.setColorAt(0, qtColor(g.from));
    // Spaces the colours in between evenly from end to end: one of them sits at 0.5, three at
    // 0.25, 0.5 and 0.75. With none the step is 1 and the loop below does not run.
    const double step = 1.0 / static_cast<double>(g.between.size() + 1);
    for (size_t i = 0; i < g.between.size(); ++i)
        linear.setColorAt(step * static_cast<double>(i + 1), qtColor(g.between[i]));
    linear.setColorAt(1, qtColor(g.to));
    return QBrush(linear);
}

// Tints in place: a picture scaled for the purpose is not copied again.
void applyTint(QImage& out, const engine::Color& tint) {
    // The loop below reads each row as 32-bit QRgb values, so the format has to be settled before
    // scanLine() is used.
    out.convertTo(QImage::Format_ARGB32_Premultiplied);
    const double a = std::clamp(tint.a, 0.0, 1.0);
    // Premultiplied channels scale by the tint's colour and its alpha alike;
    // a table per channel holds every product.
    std::array<std::array<uchar, 256>, 4> scaled;
    // Each colour factor includes the alpha and so is at most the alpha factor. That keeps colour
    // at or below alpha in every pixel, as premultiplied data requires. With red 0.5 and alpha 0.5
    // the red factor is 0.25: a red of 200 becomes 50 (50.5 cut off) and an alpha of 200 becomes
    // 100.
    const double factors[4] = {std::clamp(tint.r, 0.0, 1.0) * a, std::clamp(tint.g, 0.0, 1.0) * a,
                               std::clamp(tint.b, 0.0, 1.0) * a, a};
    for (size_t channel = 0; channel < scaled.size(); ++channel)
        for (int v = 0; v < 256; ++v)
            scaled[channel][v] = static_cast<uchar>(v * factors[channel] + 0.5);
    for (int y = 0; y < out.height(); ++y) {
        // scanLine() detaches pixels shared with another QImage before handing them out, so a
        // picture that makeVariant() was given a shared copy of keeps its own colours.
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = row[x];
            row[x] = qRgba(scaled[0][qRed(p)], scaled[1][qGreen(p)], scaled[2][qBlue(p)],
                           scaled[3][qAlpha(p)]);
        }
    }
}

// From device pixels to those of a layer over `area`.
engine::Transform layerTransform(const QRect& area) {
    // Shifts without scaling: for an area that starts at (100, 40), device point (110, 45) becomes
    // layer point (10, 5). The shift is whole pixels, so content keeps its position within the
    // pixel grid.
    return {1, 0, 0, 1, -1.0 * area.x(), -1.0 * area.y()};
}

// No tint and the default colour count as the same thing, so both share one cached variant and can
// skip the tinting loop.
bool plainTint(const std::optional<engine::Color>& tint) {
    return !tint || *tint == engine::Color{};
}

// The next two run on worker threads as well: they touch nothing but their
// own images.

// Scaled before it is tinted, which gives the same pixels (both scale
// premultiplied channels) and, as pictures are mostly drawn smaller than
// they are, tints fewer of them.
QImage makeVariant(QImage out, const std::optional<engine::Color>& tint, QSize size, bool mirrorX,
                   bool mirrorY) {
    // The aspect ratio is ignored because the result must have exactly the requested size:
    // drawPixels() copies it to the device without any further scaling.
    if (out.size() != size) out = out.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!plainTint(tint)) applyTint(out, *tint);
    // Mirroring comes last and keeps the size, so it works on the scaled picture, which is mostly
    // the smaller one.
    if (mirrorX || mirrorY) out = out.mirrored(mirrorX, mirrorY);
    return out;
}

QImage makeMaskAlpha(const QImage& picture, QSize size, bool mirrorX, bool mirrorY) {
    QImage out = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Scaled while premultiplied, the grey of a pixel is its grey level
    // times its alpha already: a transparent pixel hides like a black one.
    if (out.size() != size) out = out.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (mirrorX || mirrorY) out = out.mirrored(mirrorX, mirrorY);
    // Turns brightness into alpha, as the layer is later multiplied by this image's alpha alone;
    // the colours can be zero. Opaque white gives 255, opaque black 0, and white at alpha 128 is
    // stored as grey 128 and so gives 128.
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) row[x] = qRgba(0, 0, 0, qGray(row[x]));
    }
    return out;
}

// The image made ahead for `key`, waiting for it if need be; null when
// none was started.
template <class Ahead, class Key>
QImage takeAhead(Ahead& ahead, const Key& key) {
    auto it = ahead.find(key);
    if (it == ahead.end()) return QImage();
    // result() blocks until the worker is done. Erasing the entry afterwards hands the image to
    // the caller, who puts it into the cache, so settleAhead() does not insert it a second time.
    QImage image = it->second.result();
    ahead.erase(it);
    return image;
}

// The colour of a rect with a moved corner that paints one opaque colour
// over whatever lies beneath it, under `parentAlpha`; nothing for any other
// object.
std::optional<QRgb> leaningOpaqueFill(const DisplayObject& o, double parentAlpha) {
    // The kind is checked first because the cast to Rect further down relies on it.
    if (o.kind() != DisplayObject::Kind::Rect || !o.isVisible || o.removed()) return std::nullopt;
    if (!o.fill || o.gradient || (o.stroke && o.strokeWidth > 0) ||
        o.blend != engine::Blend::Normal)
        return std::nullopt;
    // Full opacity is required because a run of these is merged into one fill. Where two
    // translucent rects overlap, the overlap must come out denser, which a single fill would lose.
    if (parentAlpha * std::clamp(o.alpha, 0.0, 1.0) < 1 || o.fill->a < 1) return std::nullopt;
    if (!static_cast<const engine::Rect&>(o).cornersMoved()) return std::nullopt;
    // Compared as 8-bit channels, so two fills that round to the same device colour can join one
    // run.
    return qtColor(*o.fill).rgba();
}

}  // namespace

Renderer::Renderer(QtImageSource& images)
    : images_(images),
      sprites_(kSpriteBytes),
      variants_(kVariantBytes),
      layers_(kLayerBytes),
      maskAlphas_(kMaskBytes) {}

QColor Renderer::backgroundColor(double grey) {
    return qtColor(engine::Color::grey(grey));
}

QImage Renderer::render(const engine::Group& root, QSize device, QColor background) {
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    // paint() does not clear what it draws on, so the background has to be laid down first.
    image.fill(background);
    QPainter painter(&image);
    paint(painter, root, device);
    return image;
}

void Renderer::paint(QPainter& painter, const engine::Group& root, QSize device) {
    if (device.isEmpty()) return;
    // The paint functions leave their transform, opacity, pen and render hints behind; save and
    // restore give the caller its painter back as it was.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // The images this frame draws start decoding first, on worker threads,
    // and its texts are drawn into their sprites meanwhile, so that a screen
    // of new images waits for the slowest decode, not the sum, and mostly
    // not at all.
    prepare(root, device);
    Pass pass{&painter, allOf(device), false};
    paintObject(pass, root, stretchTo(device), 1);
    // Comes after drawing, so that it collects just those worker results that no draw has claimed.
    settleAhead();
    painter.restore();
}

void Renderer::prepare(const engine::Group& root, QSize device) {
    if (device.isEmpty()) return;
    // The null painter means that every paint function must check prefetchOnly before it touches
    // pass.painter. The walk uses the same transforms as the drawing one, so the sizes worked out
    // here match the keys looked up later. Running it again for the same tree starts no worker
    // twice.
    Pass ahead{nullptr, allOf(device), true};
    paintObject(ahead, root, stretchTo(device), 1);
}

void Renderer::settleAhead() {
    for (auto [ahead, cache] :
         {std::pair{&variantsAhead_, &variants_}, std::pair{&maskAlphasAhead_, &maskAlphas_}}) {
        for (auto& [key, future] : *ahead) {
            // Waits for a worker that is still running. Its image is kept even though this frame
            // did not use it, so the work is there for a later frame.
            QImage image = future.result();
            // Read before the move, since the order in which call arguments are evaluated is not
            // fixed and a moved-from image has no size left.
            const size_t bytes = static_cast<size_t>(image.sizeInBytes());
            cache->insert(key, std::move(image), bytes);
        }
        ahead->clear();
    }
}

void Renderer::paintObject(Pass& pass, const DisplayObject& object, const engine::Transform& parent,
                           double parentAlpha) {
    if (!object.isVisible || object.removed()) return;
    // Opacity multiplies down the tree: a child at 0.5 in a group at 0.5 is drawn at 0.25.
    // Clamping each factor keeps a child from being more opaque than its group.
    const double alpha = parentAlpha * std::clamp(object.alpha, 0.0, 1.0);
    // Skips the whole subtree in both walks, so pictures inside a fully transparent group are not
    // fetched from here either.
    if (alpha <= 0) return;
    // The object's own transform applies first, then its parent's; the product is passed down as
    // an absolute transform to device pixels.
    const engine::Transform t = parent * object.localTransform();
    if (!t.invertible()) return;  // scaled to nothing
    switch (object.kind()) {
        case DisplayObject::Kind::Group:
            paintGroup(pass, static_cast<const engine::Group&>(object), t, alpha);
            break;
        case DisplayObject::Kind::Rect:
        case DisplayObject::Kind::RoundedRect:
        case DisplayObject::Kind::Circle:
            paintShape(pass, object, t, alpha);
            break;
        case DisplayObject::Kind::Line:
            paintLine(pass, static_cast<const engine::Line&>(object), t, alpha);
            break;
        case DisplayObject::Kind::Text:
            paintText(pass, static_cast<const engine::Text&>(object), t, alpha);
            break;
        case DisplayObject::Kind::Image:
            paintImage(pass, static_cast<const engine::Image&>(object), t, alpha);
            break;
        case DisplayObject::Kind::Snapshot:
            paintSnapshot(pass, static_cast<const engine::Snapshot&>(object), t, alpha);
            break;
    }
}

void Renderer::paintGroup(Pass& pass, const engine::Group& group, const engine::Transform& t,
                          double alpha) {
    // A clip is not handled here: both routes end in paintContent(), which applies it, for a
    // masked group inside its layer.
    if (group.mask)
        paintMasked(pass, group, t, alpha);
    else
        paintContent(pass, group, t, alpha);
}

void Renderer::paintContent(Pass& pass, const engine::Group& group, const engine::Transform& t,
                            double alpha) {
    if (!group.clip) {
        paintChildren(pass, group, t, alpha);
        return;
    }
    // The visible area is what later tests use to skip objects; the painter's clip is what
    // actually cuts pixels. Both are narrowed together, and the old area is put back at the end
    // for the group's siblings.
    const QRectF outer = pass.visible;
    pass.visible = outer.intersected(deviceRect(t, *group.clip, 0));
    if (pass.prefetchOnly) {
        if (!pass.visible.isEmpty()) paintChildren(pass, group, t, alpha);
    } else if (!pass.visible.isEmpty()) {
        pass.painter->save();
        // setClipRect() reads its rectangle in the painter's current coordinates, so the transform
        // must be set before it. For a turned group the clip is then turned too, while
        // pass.visible is the upright box around it. Children set absolute transforms, so this one
        // does not add to theirs.
        pass.painter->setTransform(qtTransform(t));
        // Intersecting keeps the clips of enclosing groups in force; replacing them would let
        // content escape an outer clip.
        pass.painter->setClipRect(qtRect(*group.clip), Qt::IntersectClip);
        paintChildren(pass, group, t, alpha);
        pass.painter->restore();
    }
    pass.visible = outer;
}

void Renderer::paintChildren(Pass& pass, const engine::Group& group, const engine::Transform& t,
                             double alpha) {
    const auto& children = group.children();
    for (size_t i = 0; i < children.size();) {
        size_t end = i + 1;
        // Finds runs of neighbouring leaning rects of one colour. With children red, red, text,
        // red the first two are filled together, then the text is painted, then the last red on
        // its own. A run ends at the first child that differs, so the stacking order is kept.
        // While prefetching the colour is empty and each child goes through paintObject().
        const auto colour =
            pass.prefetchOnly ? std::nullopt : leaningOpaqueFill(*children[i], alpha);
        if (colour) {
            while (end < children.size() && leaningOpaqueFill(*children[end], alpha) == colour)
                ++end;
            fillLeaningRects(pass, std::span(children).subspan(i, end - i), t, alpha, *colour);
        } else {
            paintObject(pass, *children[i], t, alpha);
        }
        i = end;
    }
}

void Renderer::fillLeaningRects(Pass& pass, std::span<const std::shared_ptr<DisplayObject>> rects,
                                const engine::Transform& t, double alpha, QRgb colour) {
    // Collects all outlines before drawing, so that a pixel shared by two rects is blended once.
    // Drawn one after the other, two rects that each cover half of an edge pixel would leave 0.5 ×
    // 0.5, a quarter, of the background showing as a faint seam.
    std::vector<std::array<QPointF, 4>> outlines;
    outlines.reserve(rects.size());
    QRectF reach;
    for (const auto& object : rects) {
        const auto& rect = static_cast<const engine::Rect&>(*object);
        const engine::Transform m = t * rect.localTransform();
        // A rect scaled to nothing is left out, as paintObject() would do.
        if (!m.invertible()) continue;
        std::array<QPointF, 4> corners;
        const auto outline = rect.outline();
        for (size_t k = 0; k < corners.size(); ++k) {
            const engine::Point p = m.apply(outline[k]);
            corners[k] = QPointF(p.x, p.y);
        }
        outlines.push_back(corners);
        reach |= QPolygonF(QList<QPointF>(corners.begin(), corners.end())).boundingRect();
    }
    // Cut to the visible part first, then grown outwards to whole pixels, so that partly covered
    // edge pixels are included: 10.2 to 20.7 becomes 10 to 21.
    const QRect box = reach.intersected(pass.visible).toAlignedRect();
    if (box.isEmpty()) return;
    // The product is taken in double, as two large int sides could overflow. A box of 2000 by 1500
    // is 3,000,000 pixels and goes the one-by-one way. paintObject() gets the group's transform
    // here, since it applies each rect's own.
    if (static_cast<double>(box.width()) * box.height() > kMaxCoveragePixels) {
        for (const auto& object : rects) paintObject(pass, *object, t, alpha);
        return;
    }
    PolygonCoverage coverage(box);
    for (const auto& corners : outlines) coverage.add(corners);
    QPainter& p = *pass.painter;
    // The coverage image is already in device pixels, so it is copied without a transform. Opacity
    // 1 is right because leaningOpaqueFill() accepts nothing less than fully opaque rects.
    p.setTransform(QTransform());
    p.setOpacity(1);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(box.topLeft(), coverage.image(QColor::fromRgba(colour)));
}

void Renderer::paintMasked(Pass& pass, const engine::Group& group, const engine::Transform& t,
                           double alpha) {
    const engine::Mask& mask = *group.mask;
    // Without its picture a mask hides everything.
    const auto natural = images_.naturalSize(mask.path);
    if (!natural || natural->width <= 0 || natural->height <= 0) return;
    // The mask is placed in the group's coordinates, with its picture centred on the given point:
    // one of 100 by 60 spans -50 to 50 and -30 to 30 before scaling.
    const engine::Transform maskT =
        t * engine::Transform::place(mask.x, mask.y, mask.xScale, mask.yScale, 0);
    if (!maskT.invertible()) return;
    const engine::Bounds maskBox{-natural->width / 2, -natural->height / 2, natural->width / 2,
                                 natural->height / 2};
    // Nothing shows outside the picture, so the layer need not reach further.
    const QRect area = deviceRect(maskT, maskBox, 0).intersected(pass.visible).toAlignedRect();
    if (area.isEmpty()) return;
    if (pass.prefetchOnly) {
        images_.prefetch(mask.path);
        // Takes the same layer-relative transform that maskedLayer() uses when drawing. Edges are
        // rounded to whole pixels, so another transform could give another size, and the image
        // made ahead would not be found under its key.
        startMaskAlpha(mask.path, layerTransform(area) * maskT, maskBox);
        const QRectF outer = pass.visible;
        // Children outside the layer's area cannot show, so nothing is fetched for them.
        pass.visible = QRectF(area);
        paintContent(pass, group, t, alpha);
        pass.visible = outer;
        return;
    }
    // The key joins a signature of the content, the opacity and the exact placement. While none of
    // these change, the finished layer is copied and neither the children nor the mask are drawn
    // again; a move or a fade gives a new key.
    size_t content = treeSignature(group);
    hashMix(content, alpha);
    const LayerKey key{content, t.a, t.b, t.c, t.d, t.tx, t.ty, area};
    const QImage* layer = layers_.find(key);
    if (!layer) {
        const QImage* picture = images_.image(mask.path);
        // Returning before anything is cached lets a later frame try again once the picture is
        // there.
        if (!picture) return;
        QImage made = maskedLayer(group, t, alpha, area, maskT, maskBox, *picture);
        const size_t bytes = static_cast<size_t>(made.sizeInBytes());
        // Inserted after maskedLayer() has returned, because a masked group nested inside this one
        // puts its own layer into the same cache during that call.
        layer = &layers_.insert(key, std::move(made), bytes);
    }
    QPainter& p = *pass.painter;
    p.setTransform(QTransform());
    p.setOpacity(1);  // the children's alpha is in the layer
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(area.topLeft(), *layer);
}

QImage Renderer::maskedLayer(const engine::Group& group, const engine::Transform& t, double alpha,
                             const QRect& area, const engine::Transform& maskTransform,
                             const engine::Bounds& maskBox, const QImage& picture) {
    const engine::Transform toLayer = layerTransform(area);
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // Inside the layer the visible area starts at (0, 0), so both it and the transform handed to
    // the children are relative to the layer, not the device.
    Pass inner{&painter, QRectF(QPointF(0, 0), QSizeF(area.size())), false};
    // Calls paintContent() and not paintGroup(), which would see the mask again and recurse
    // without end.
    paintContent(inner, group, toLayer * t, alpha);

    // The mask goes onto an image of the layer's size first, so that what
    // lies beyond the picture (a turned mask leaves corners) is cleared too.
    // Upright, it is scaled once to whole device pixels, as pictures are.
    QImage cover(area.size(), QImage::Format_ARGB32_Premultiplied);
    cover.fill(Qt::transparent);
    {
        QPainter c(&cover);
        const engine::Transform toCover = toLayer * maskTransform;
        // Without a size the mask is turned: the full-size alpha picture is used and the painter's
        // transform does the turning and any mirroring. With a size the picture is scaled and
        // mirrored beforehand, as it is then copied straight.
        drawPixels(c, toCover, maskBox, [&](std::optional<QSize> size) -> const QImage& {
            if (!size) return maskAlpha(group.mask->path, picture, picture.size(), false, false);
            return maskAlpha(group.mask->path, picture, *size, toCover.a < 0, toCover.d < 0);
        });
    }
    // Drawing the children has left its own transform and opacity on this painter; with either in
    // place the mask would land elsewhere or be too weak.
    painter.resetTransform();
    painter.setOpacity(1);
    // Keeps what is in the layer in proportion to the cover's alpha: a layer alpha of 200 under a
    // cover alpha of 128 ends up near 100, and where the cover is clear the layer is wiped.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, cover);
    painter.end();
    return layer;
}

const QImage& Renderer::maskAlpha(const std::string& path, const QImage& picture, QSize size,
                                  bool mirrorX, bool mirrorY) {
    // Masks have no tint, so that part of the key is fixed at 0. startMaskAlpha() has to build the
    // same key, or its work would not be found.
    const VariantKey key{path, 0, size, mirrorX, mirrorY};
    if (auto* found = maskAlphas_.find(key)) return *found;
    QImage out = takeAhead(maskAlphasAhead_, key);
    if (out.isNull()) out = makeMaskAlpha(picture, size, mirrorX, mirrorY);
    const size_t bytes = static_cast<size_t>(out.sizeInBytes());
    return maskAlphas_.insert(key, std::move(out), bytes);
}

void Renderer::paintShape(Pass& pass, const DisplayObject& shape, const engine::Transform& t,
                          double alpha) {
    // Shapes have nothing to decode or cache, and there is no painter in this mode.
    if (pass.prefetchOnly) return;
    // A width of 0 means no stroke. Passed on to QPen it would mean a line one pixel wide at any
    // scale.
    const bool stroked = shape.stroke && shape.strokeWidth > 0;
    const bool filled = shape.fill || shape.gradient;
    if (!filled && !stroked) return;
    const engine::Bounds box = shape.localBox();
    // Half of a stroke lies outside the box, so a stroke 4 units wide adds 2 units on each side to
    // the test.
    if (!pass.visible.intersects(deviceRect(t, box, stroked ? shape.strokeWidth / 2 : 0))) return;

    const QRectF r = qtRect(box);
    QPainter& p = *pass.painter;
    p.setTransform(qtTransform(t));
    p.setOpacity(alpha);
    p.setCompositionMode(compositionMode(shape.blend));
    // A gradient wins over a plain fill when both are set.
    if (shape.gradient)
        p.setBrush(gradientBrush(*shape.gradient, r));
    else
        p.setBrush(shape.fill ? QBrush(qtColor(*shape.fill)) : QBrush(Qt::NoBrush));
    if (stroked)
        p.setPen(QPen(qtColor(*shape.stroke), shape.strokeWidth, Qt::SolidLine, Qt::FlatCap,
                      Qt::MiterJoin));
    else
        p.setPen(Qt::NoPen);

    switch (shape.kind()) {
        case DisplayObject::Kind::RoundedRect: {
            double radius = static_cast<const engine::RoundedRect&>(shape).cornerRadius;
            // A radius can be at most half the shorter side: a 40 by 20 rect with radius 15 is
            // drawn with 10, which makes its short ends half circles.
            radius = std::clamp(radius, 0.0, std::min(r.width(), r.height()) / 2);
            p.drawRoundedRect(r, radius, radius);
            break;
        }
        case DisplayObject::Kind::Circle:
            p.drawEllipse(r);
            break;
        default: {
            // paintObject() sends just three kinds here and the other two have their own case, so
            // the cast to Rect holds.
            const auto& rect = static_cast<const engine::Rect&>(shape);
            if (!rect.cornersMoved()) {
                p.drawRect(r);
                break;
            }
            QPolygonF outline;
            for (const engine::Point& corner : rect.outline())
                outline << QPointF(corner.x, corner.y);
            p.drawPolygon(outline);
            break;
        }
    }
    // Put back because lines, texts, masked layers and leaning rects do not set a mode and would
    // otherwise be multiplied too.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Renderer::paintLine(Pass& pass, const engine::Line& line, const engine::Transform& t,
                         double alpha) {
    if (pass.prefetchOnly) return;
    if (!line.stroke || line.strokeWidth <= 0 || line.points.size() < 2) return;
    // A full stroke width of margin is more than the half that a line reaches to either side, so a
    // visible line is not skipped.
    if (!pass.visible.intersects(deviceRect(t, line.localBox(), line.strokeWidth))) return;
    QPolygonF points;
    points.reserve(static_cast<qsizetype>(line.points.size()));
    for (const engine::Point& pt : line.points) points << QPointF(pt.x, pt.y);
    QPainter& p = *pass.painter;
    p.setTransform(qtTransform(t));
    p.setOpacity(alpha);
    p.setBrush(Qt::NoBrush);
    // Flat caps end the line exactly at its first and last point. Round joins keep sharp bends
    // from growing long spikes.
    p.setPen(
        QPen(qtColor(*line.stroke), line.strokeWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPolyline(points);
}

void Renderer::paintText(Pass& pass, const engine::Text& text, const engine::Transform& t,
                         double alpha) {
    if (!text.fill || text.text().empty()) return;
    QColor colour = qtColor(*text.fill);
    // The fill's alpha moves into the painter's opacity and the colour itself is made opaque. A
    // text that fades in or out thus keeps using one sprite instead of needing a new one for each
    // step.
    const double opacity = alpha * colour.alphaF();
    if (opacity <= 0) return;
    colour.setAlpha(255);
    const engine::Bounds box = text.localBox();
    // A size's worth of margin for glyphs that overhang the measured box.
    if (!pass.visible.intersects(deviceRect(t, box, text.size()))) return;

    const TextLayout& layout =
        layouts_.get(text.text(), text.font(), text.size(), text.wrapWidth());
    // Mirrored text has a negative scale and is drawn directly, since a sprite holds upright
    // glyphs.
    const bool upright = axisAligned(t) && t.a > 0 && t.d > 0;
    // The area in device pixels decides: a box of 300 by 2000 units at scale 3 is 900 by 6000, or
    // 5.4 million pixels, and is drawn directly.
    const bool asSprite = upright && box.width() * t.a * box.height() * t.d <= kMaxSpritePixels;
    if (pass.prefetchOnly) {
        // Draws the sprite on the calling thread while the pictures are being worked on; the
        // drawing walk then looks it up under the same key.
        if (asSprite) sprite(text, layout, colour, t);
        return;
    }
    QPainter& p = *pass.painter;
    p.setOpacity(opacity);
    if (asSprite) {
        const Sprite& s = sprite(text, layout, colour, t);
        const engine::Point origin = t.apply({box.xMin, box.yMin});
        p.setTransform(QTransform());
        // A copy of whole pixels. With smooth transformation on, Qt blends
        // even an untransformed image through its general path, about
        // twenty times slower for a sprite.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // The position is rounded to whole pixels and the sprite's margin taken off: an origin at
        // 10.6 rounds to 11, and with a pad of 4 the image goes at 7, so the text itself starts at
        // 11.
        p.drawImage(QPointF(std::round(origin.x) - s.pad, std::round(origin.y) - s.pad), s.image);
        return;
    }
    p.setPen(colour);
    layout.draw(p, qtTransform(t), QPointF(box.xMin, box.yMin), box.width(), text.align,
                pass.visible);
}

const Renderer::Sprite& Renderer::sprite(const engine::Text& text, const TextLayout& layout,
                                         const QColor& colour, const engine::Transform& t) {
    const engine::Bounds box = text.localBox();
    // The key holds the scale but not the position, so a text that moves or scrolls reuses its
    // sprite. Box size and alignment are in it because they decide where each line sits within the
    // image.
    SpriteKey key{text.text(),
                  text.font().name,
                  text.size(),
                  text.wrapWidth(),
                  box.width(),
                  box.height(),
                  t.a,
                  t.d,
                  static_cast<int>(text.align),
                  colour.rgb()};
    if (auto* found = sprites_.find(key)) return *found;

    // Room on every side for glyphs that overhang the measured box: a quarter of the text size in
    // device pixels, plus one. Size 20 at scale 2 gives 10 + 1 = 11 pixels, and paintText()
    // subtracts the same amount when placing the sprite.
    const int pad = static_cast<int>(std::ceil(0.25 * text.size() * std::max(t.a, t.d))) + 1;
    QImage image(static_cast<int>(std::ceil(box.width() * t.a)) + 2 * pad,
                 static_cast<int>(std::ceil(box.height() * t.d)) + 2 * pad,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        p.setPen(colour);
        layout.draw(p, QTransform(t.a, 0, 0, t.d, pad, pad), QPointF(0, 0), box.width(), text.align,
                    QRectF(image.rect()));
    }
    const size_t bytes = static_cast<size_t>(image.sizeInBytes());
    return sprites_.insert(key, Sprite{std::move(image), pad}, bytes);
}

void Renderer::paintImage(Pass& pass, const engine::Image& image, const engine::Transform& t,
                          double alpha) {
    const engine::Bounds box = image.localBox();
    if (box.width() <= 0 || box.height() <= 0) return;
    if (image.tint && image.tint->a <= 0) return;  // tinted away
    if (!pass.visible.intersects(deviceRect(t, box, 0))) return;
    if (pass.prefetchOnly) {
        images_.prefetch(image.path);
        // Starts scaling just when the decoded picture is at hand; otherwise variant() does that
        // work in the drawing walk.
        startVariant(image.path, image.tint, t, box);
        return;
    }
    const QImage* source = images_.image(image.path);
    if (!source) return;

    QPainter& p = *pass.painter;
    p.setOpacity(alpha);
    p.setCompositionMode(compositionMode(image.blend));
    // As for masks, an upright picture is scaled, tinted and mirrored ahead of the copy. A turned
    // one is tinted at its own size, and passing false for both mirrors matters there, as the
    // transform already flips it.
    drawPixels(p, t, box, [&](std::optional<QSize> size) -> const QImage& {
        if (!size) return variant(image.path, *source, image.tint, source->size(), false, false);
        return variant(image.path, *source, image.tint, *size, t.a < 0, t.d < 0);
    });
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Renderer::paintSnapshot(Pass& pass, const engine::Snapshot& snapshot,
                             const engine::Transform& t, double alpha) {
    // A missing bitmap, or one of another class, gives null here and the snapshot is not drawn.
    const auto* bitmap = dynamic_cast<const QtBitmap*>(snapshot.bitmap.get());
    const engine::Bounds box = snapshot.localBox();
    if (pass.prefetchOnly || !bitmap || box.width() <= 0 || box.height() <= 0) return;
    if (!pass.visible.intersects(deviceRect(t, box, 0))) return;
    QPainter& p = *pass.painter;
    p.setOpacity(alpha);
    p.setCompositionMode(compositionMode(snapshot.blend));
    // A snapshot is drawn upright: nothing mirrors a picture of the screen.
    drawPixels(p, t, box, [&](std::optional<QSize> size) -> const QImage& {
        return size ? bitmap->scaled(*size) : bitmap->image();
    });
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

namespace {

// Whole pixels, so that neighbouring images meet without a seam.
QRect wholePixels(const engine::Transform& t, const engine::Bounds& box) {
    const QRectF device = deviceRect(t, box, 0);
    // Rounds the edges and derives the size from them, instead of rounding the size. A box from
    // 10.4 to 20.6 covers pixels 10 to 21, and a neighbour that starts at 20.6 begins at 21,
    // without gap or overlap. The same picture may thus be a pixel wider in one place than in
    // another.
    const int x0 = static_cast<int>(std::round(device.left()));
    const int y0 = static_cast<int>(std::round(device.top()));
    return QRect(x0, y0, static_cast<int>(std::round(device.right())) - x0,
                 static_cast<int>(std::round(device.bottom())) - y0);
}

}  // namespace

// Uses the same rounding as drawPixels(), so work started ahead has the size the draw will ask
// for. Empty for a turned box and for one that rounds to no pixels.
std::optional<QSize> Renderer::uprightSize(const engine::Transform& t, const engine::Bounds& box) {
    if (!axisAligned(t)) return std::nullopt;
    const QSize size = wholePixels(t, box).size();
    if (size.isEmpty()) return std::nullopt;
    return size;
}

void Renderer::drawPixels(QPainter& p, const engine::Transform& t, const engine::Bounds& box,
                          const std::function<const QImage&(std::optional<QSize>)>& pixels) {
    if (axisAligned(t)) {
        const QRect device = wholePixels(t, box);
        if (device.isEmpty()) return;
        // The callback must return an image of exactly this size, since it is copied at the corner
        // without scaling.
        const QImage& drawn = pixels(device.size());
        p.setTransform(QTransform());
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);  // whole pixels, as for texts
        p.drawImage(device.topLeft(), drawn);
        return;
    }
    const QImage& drawn = pixels(std::nullopt);
    p.setTransform(qtTransform(t));
    // Switched on again explicitly, as earlier upright draws and text sprites turn it off and a
    // turned picture would come out jagged.
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(qtRect(box), drawn);
}

const QImage& Renderer::variant(const std::string& path, const QImage& source,
                                const std::optional<engine::Color>& tint, QSize size, bool mirrorX,
                                bool mirrorY) {
    const bool plain = plainTint(tint);
    // Nothing to change: the source itself is returned and no copy takes up room in the cache.
    if (plain && size == source.size() && !mirrorX && !mirrorY) return source;
    const VariantKey key = variantKey(path, tint, size, mirrorX, mirrorY);
    if (auto* found = variants_.find(key)) return *found;
    // If a worker has begun on this variant, waiting for it is cheaper than starting over here; a
    // null image means that none was started.
    QImage out = takeAhead(variantsAhead_, key);
    if (out.isNull()) out = makeVariant(source, tint, size, mirrorX, mirrorY);
    const size_t bytes = static_cast<size_t>(out.sizeInBytes());
    return variants_.insert(key, std::move(out), bytes);
}

Renderer::VariantKey Renderer::variantKey(const std::string& path,
                                          const std::optional<engine::Color>& tint, QSize size,
                                          bool mirrorX, bool mirrorY) {
    // The tint is keyed by its 8-bit colour, and no tint is keyed as opaque white, which
    // multiplies to the same pixels.
    return {path, plainTint(tint) ? qRgba(255, 255, 255, 255) : qtColor(*tint).rgba(), size,
            mirrorX, mirrorY};
}

void Renderer::startVariant(const std::string& path, const std::optional<engine::Color>& tint,
                            const engine::Transform& t, const engine::Bounds& box) {
    const auto size = uprightSize(t, box);
    // Turned pictures are left out: they are drawn from a full-size variant that is not prepared
    // ahead.
    const QImage* source = size ? images_.decoded(path) : nullptr;
    if (!source) return;
    const bool mirrorX = t.a < 0, mirrorY = t.d < 0;
    // variant() returns the source itself in this case, so a result made here would go unused.
    if (plainTint(tint) && *size == source->size() && !mirrorX && !mirrorY) return;
    const VariantKey key = variantKey(path, tint, *size, mirrorX, mirrorY);
    // Looks in the cache and among running work, so a picture shown several times at one size is
    // made once.
    if (variants_.find(key) || variantsAhead_.contains(key)) return;
    // The worker gets its own QImage, which shares the pixels and keeps them alive by reference
    // count even if the source is dropped meanwhile.
    variantsAhead_.emplace(key,
                           QtConcurrent::run(makeVariant, *source, tint, *size, mirrorX, mirrorY));
}

void Renderer::startMaskAlpha(const std::string& path, const engine::Transform& t,
                              const engine::Bounds& box) {
    const auto size = uprightSize(t, box);
    const QImage* picture = size ? images_.decoded(path) : nullptr;
    if (!picture) return;
    // Unlike startVariant() there is no shortcut for an unchanged size, because a mask needs its
    // brightness turned into alpha in any case.
    const VariantKey key{path, 0, *size, t.a < 0, t.d < 0};
    if (maskAlphas_.find(key) || maskAlphasAhead_.contains(key)) return;
    maskAlphasAhead_.emplace(key,
                             QtConcurrent::run(makeMaskAlpha, *picture, *size, t.a < 0, t.d < 0));
}

size_t Renderer::SpriteKeyHash::operator()(const SpriteKey& k) const {
    // Every part of the key is mixed in. A field added to the key should be added here too, so
    // that keys differing just in that field spread over the table.
    size_t seed = std::hash<std::string>{}(k.text);
    hashMix(seed, k.font);
    hashMix(seed, k.size);
    hashMix(seed, k.wrapWidth);
    hashMix(seed, k.boxWidth);
    hashMix(seed, k.boxHeight);
    hashMix(seed, k.scaleX);
    hashMix(seed, k.scaleY);
    hashMix(seed, k.align);
    hashMix(seed, k.colour);
    return seed;
}

size_t Renderer::LayerKeyHash::operator()(const LayerKey& k) const {
    // The content is already a hash, so it serves as the seed.
    size_t seed = k.content;
    for (double v : {k.a, k.b, k.c, k.d, k.tx, k.ty}) hashMix(seed, v);
    hashMix(seed, k.area.x());
    hashMix(seed, k.area.y());
    hashMix(seed, k.area.width());
    hashMix(seed, k.area.height());
    return seed;
}

size_t Renderer::VariantKeyHash::operator()(const VariantKey& k) const {
    size_t seed = std::hash<std::string>{}(k.path);
    hashMix(seed, k.tint);
    hashMix(seed, k.size.width());
    hashMix(seed, k.size.height());
    // Mirrored and unmirrored forms of one picture are separate entries, hence both flags.
    hashMix(seed, k.mirrorX);
    hashMix(seed, k.mirrorY);
    return seed;
}

}  // namespace platform
