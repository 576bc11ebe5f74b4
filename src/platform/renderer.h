// Paints the engine's display tree with QPainter. The 320 x 480 content area
// is stretched separately in x and y over the device.
//
// Texts are drawn from the same layouts the engine measured (TextLayouts),
// and kept as device-pixel sprites while recently used: glyphs larger than
// 64 device pixels (a 14-unit text on a 1080 x 2340 phone) miss Qt's glyph
// cache and are filled as paths, so drawing them every frame would cost a
// frame's time on a text-heavy screen. Images are kept scaled (and tinted)
// to their device size for the same reason. Both caches are bounded. A
// snapshot of the screen keeps its own copy at the size it is drawn.
//
// Shapes take a gradient in place of their fill colour, and shapes, images
// and snapshots may multiply their colours into what lies beneath. Rects
// with a moved corner that follow one another in one opaque colour are
// filled together by PolygonCoverage: Qt's antialiased polygon fill is
// several times slower than its turned rectangle.
//
// A masked group is painted into a layer of its own, the mask's grey levels
// then taken as the layer's alpha. The layer is kept while the group's
// content, mask and transform stay the same (treeSignature), so that a
// masked group that does not change (a progress ring at rest) costs a copy
// of its pixels a frame.
//
// The pass ahead of each frame also starts scaling (and tinting) the
// upright pictures and masks whose pixels are decoded already, on worker
// threads, so that a screen of new pictures has them made while its texts
// are drawn instead of one after another.
#pragma once

#include <QColor>
#include <QFuture>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/shapes.h"
#include "engine/text.h"
#include "platform/lruCache.h"
#include "platform/qtImageSource.h"
#include "platform/textLayout.h"

class QPainter;

namespace platform {

class Renderer {
public:
    explicit Renderer(QtImageSource& images);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Paints `root` over what the painter's device already holds; `device`
    // is the size in pixels that the content area covers. Leaves the
    // painter's state as it was.
    void paint(QPainter& painter, const engine::Group& root, QSize device);
    // Starts what a paint of `root` waits for, without painting: its
    // pictures decoded and scaled on worker threads, its texts drawn into
    // their sprites. A paint starts with this itself; done earlier (while
    // the window is being shown), the paint finds the pictures ready.
    void prepare(const engine::Group& root, QSize device);
    // A new image of `device` pixels: the background, then the tree.
    QImage render(const engine::Group& root, QSize device, QColor background);

    // The window background for a grey level from System::setBackgroundGrey
    // (0 black, 1 white).
    static QColor backgroundColor(double grey);

private:
    struct Pass {
        QPainter* painter;  // null for a pass that paints nothing
        QRectF visible;     // device pixels: the device within every clip so far
        // Paints nothing: starts decoding the frame's images and draws its
        // texts into their sprites, to be painted by the pass that follows.
        bool prefetchOnly;
    };
    struct SpriteKey {
        std::string text, font;
        double size, wrapWidth, boxWidth, boxHeight, scaleX, scaleY;
        int align;
        QRgb colour;
        bool operator==(const SpriteKey&) const = default;
    };
    struct SpriteKeyHash {
        size_t operator()(const SpriteKey& k) const;
    };
    struct Sprite {
        QImage image;
        int pad;  // transparent margin around the text's box, for overhangs
    };
    struct VariantKey {
        std::string path;
        QRgb tint;  // unpremultiplied; opaque white when untinted
        QSize size;
        bool mirrorX, mirrorY;
        bool operator==(const VariantKey&) const = default;
    };
    struct VariantKeyHash {
        size_t operator()(const VariantKey& k) const;
    };
    using Ahead = std::unordered_map<VariantKey, QFuture<QImage>, VariantKeyHash>;
    struct LayerKey {
        size_t content;             // treeSignature and the alpha it is painted with
        double a, b, c, d, tx, ty;  // device transform of the group
        QRect area;
        bool operator==(const LayerKey&) const = default;
    };
    struct LayerKeyHash {
        size_t operator()(const LayerKey& k) const;
    };

    void paintObject(Pass& pass, const engine::DisplayObject& object,
                     const engine::Transform& parent, double parentAlpha);
    void paintGroup(Pass& pass, const engine::Group& group, const engine::Transform& t,
                    double alpha);
    // The children, within the group's clip.
    void paintContent(Pass& pass, const engine::Group& group, const engine::Transform& t,
                      double alpha);
    // The children in order; a run of rects that lean, filled with one
    // opaque colour, is filled as one (Qt is slow at antialiased polygons).
    void paintChildren(Pass& pass, const engine::Group& group, const engine::Transform& t,
                       double alpha);
    void fillLeaningRects(Pass& pass, std::span<const std::shared_ptr<engine::DisplayObject>> rects,
                          const engine::Transform& t, double alpha, QRgb colour);
    void paintMasked(Pass& pass, const engine::Group& group, const engine::Transform& t,
                     double alpha);
    // The group's content over `area` (device pixels), masked.
    QImage maskedLayer(const engine::Group& group, const engine::Transform& t, double alpha,
                       const QRect& area, const engine::Transform& maskTransform,
                       const engine::Bounds& maskBox, const QImage& picture);
    // The mask picture with its grey levels as alpha (black and transparent
    // hide, white shows), scaled to `size` and mirrored as asked.
    const QImage& maskAlpha(const std::string& path, const QImage& picture, QSize size,
                            bool mirrorX, bool mirrorY);
    void paintShape(Pass& pass, const engine::DisplayObject& shape, const engine::Transform& t,
                    double alpha);
    void paintLine(Pass& pass, const engine::Line& line, const engine::Transform& t, double alpha);
    void paintText(Pass& pass, const engine::Text& text, const engine::Transform& t, double alpha);
    void paintImage(Pass& pass, const engine::Image& image, const engine::Transform& t,
                    double alpha);
    void paintSnapshot(Pass& pass, const engine::Snapshot& snapshot, const engine::Transform& t,
                       double alpha);
    // Draws pixels over `box` under `t`: at whole device pixels, asking
    // `pixels` for them at that size, when `t` keeps the axes; else asking
    // for them at their own size (nullopt) and transforming them.
    static void drawPixels(QPainter& p, const engine::Transform& t, const engine::Bounds& box,
                           const std::function<const QImage&(std::optional<QSize>)>& pixels);
    // The whole device pixels drawPixels covers `box` with under `t`; nothing
    // when `t` turns or the box covers no pixel.
    static std::optional<QSize> uprightSize(const engine::Transform& t, const engine::Bounds& box);
    // Start making, on a worker thread, what variant() and maskAlpha() will
    // be asked for to draw the picture at `path` over `box` under `t`, when
    // it is decoded already and upright there.
    void startVariant(const std::string& path, const std::optional<engine::Color>& tint,
                      const engine::Transform& t, const engine::Bounds& box);
    void startMaskAlpha(const std::string& path, const engine::Transform& t,
                        const engine::Bounds& box);
    static VariantKey variantKey(const std::string& path, const std::optional<engine::Color>& tint,
                                 QSize size, bool mirrorX, bool mirrorY);
    // Moves what was made ahead and not drawn into the caches.
    void settleAhead();
    const Sprite& sprite(const engine::Text& text, const TextLayout& layout, const QColor& colour,
                         const engine::Transform& t);
    // The bundle image tinted, scaled to `size` and mirrored as asked.
    const QImage& variant(const std::string& path, const QImage& source,
                          const std::optional<engine::Color>& tint, QSize size, bool mirrorX,
                          bool mirrorY);

    QtImageSource& images_;
    TextLayouts layouts_;
    LruCache<SpriteKey, Sprite, SpriteKeyHash> sprites_;
    LruCache<VariantKey, QImage, VariantKeyHash> variants_;
    LruCache<LayerKey, QImage, LayerKeyHash> layers_;
    LruCache<VariantKey, QImage, VariantKeyHash> maskAlphas_;  // untinted: tint 0
    // Made on worker threads during a paint, for the two caches above; all
    // are moved into them by the end of the paint.
    Ahead variantsAhead_;
    Ahead maskAlphasAhead_;
};

}  // namespace platform
