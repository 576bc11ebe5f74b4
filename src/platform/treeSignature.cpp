/*
 * Folds what decides the look of a group's subtree into one running seed, depth first and in child
 * order. mixChildren adds a group's clip, mask and child count, then hands each child to
 * mixObject, which comes back to mixChildren for a nested group. Values are read afresh on every
 * call and nothing is kept between calls. A new property that affects painting must be mixed in
 * here too, or the renderer would go on showing a layer painted before it changed.
 */
#include "platform/treeSignature.h"

#include "engine/shapes.h"
#include "engine/text.h"
#include "platform/lruCache.h"

namespace platform {

namespace {

using engine::DisplayObject;

void mixColor(size_t& seed, const std::optional<engine::Color>& c) {
    hashMix(seed, c.has_value());
    if (!c) return;
    for (double channel : {c->r, c->g, c->b, c->a}) hashMix(seed, channel);
}

void mixBounds(size_t& seed, const engine::Bounds& b) {
    for (double v : {b.xMin, b.yMin, b.xMax, b.yMax}) hashMix(seed, v);
}

void mixChildren(size_t& seed, const engine::Group& group);

void mixObject(size_t& seed, const DisplayObject& o) {
    // What is not drawn adds only that it is not.
    const bool drawn = o.isVisible && !o.removed() && o.alpha > 0;
    // Kind and drawn flag share one number without overlap: a kind of value 3 gives 7 when drawn
    // and 6 when not. A hidden group stops here, so changes beneath it leave the signature as it
    // was.
    hashMix(seed, static_cast<int>(o.kind()) * 2 + (drawn ? 1 : 0));
    if (!drawn) return;
    for (double v :
         {o.x, o.y, o.anchorX, o.anchorY, o.xScale, o.yScale, o.rotation, o.alpha, o.strokeWidth})
        hashMix(seed, v);
    mixColor(seed, o.fill);
    mixColor(seed, o.stroke);
    hashMix(seed, o.gradient.has_value());
    if (o.gradient) {
        mixColor(seed, o.gradient->from);
        mixColor(seed, o.gradient->to);
        for (const engine::Color& c : o.gradient->between) mixColor(seed, c);
        hashMix(seed, static_cast<int>(o.gradient->direction));
    }
    hashMix(seed, static_cast<int>(o.blend));
    // Cases that return have mixed their whole geometry as points or children; those that break
    // still need their local box, added after the switch.
    switch (o.kind()) {
        case DisplayObject::Kind::Group:
            mixChildren(seed, static_cast<const engine::Group&>(o));
            return;
        case DisplayObject::Kind::Rect:
            for (const engine::Point& p : static_cast<const engine::Rect&>(o).outline()) {
                hashMix(seed, p.x);
                hashMix(seed, p.y);
            }
            return;
        case DisplayObject::Kind::RoundedRect:
            hashMix(seed, static_cast<const engine::RoundedRect&>(o).cornerRadius);
            break;
        case DisplayObject::Kind::Circle:
            break;
        case DisplayObject::Kind::Line:
            for (const engine::Point& p : static_cast<const engine::Line&>(o).points) {
                hashMix(seed, p.x);
                hashMix(seed, p.y);
            }
            return;
        case DisplayObject::Kind::Text: {
            const auto& text = static_cast<const engine::Text&>(o);
            hashMix(seed, text.text());
            hashMix(seed, text.font().name);
            hashMix(seed, text.size());
            hashMix(seed, text.wrapWidth());
            hashMix(seed, static_cast<int>(text.align));
            break;
        }
        case DisplayObject::Kind::Image: {
            const auto& image = static_cast<const engine::Image&>(o);
            hashMix(seed, image.path);
            mixColor(seed, image.tint);
            break;
        }
        case DisplayObject::Kind::Snapshot:
            // A snapshot's picture never changes once taken.
            hashMix(seed, static_cast<const engine::Snapshot&>(o).bitmap.get());
            break;
    }
    mixBounds(seed, o.localBox());
}

void mixChildren(size_t& seed, const engine::Group& group) {
    hashMix(seed, group.clip.has_value());
    if (group.clip) mixBounds(seed, *group.clip);
    hashMix(seed, group.mask.has_value());
    if (const auto& m = group.mask) {
        hashMix(seed, m->path);
        for (double v : {m->x, m->y, m->xScale, m->yScale}) hashMix(seed, v);
    }
    // The count marks where a nested group ends: a group of A followed by B mixes 1 for that
    // group, a group of both mixes 2.
    hashMix(seed, group.numChildren());
    for (const auto& child : group.children()) mixObject(seed, *child);
}

}  // namespace

size_t treeSignature(const engine::Group& group) {
    size_t seed = 0;
    // Starts below mixObject, so the group's own visibility and blend stay out as well.
    mixChildren(seed, group);
    return seed;
}

}  // namespace platform
