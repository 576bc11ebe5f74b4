#include "lib/progressRing.h"

#include <algorithm>
#include <cmath>

namespace app::progressRing {

namespace {

const int kSizeClasses[] = {50, 100, 200, 300, 400, 500, 600, 700, 800};
const double kSegmentWidth = 5;
// A segment reaches this far past the outer circle, which the mask cuts.
const double kSegmentOverhang = 10;
// How far the outer corner of a segment leans into the next one.
const double kLean = 5;
const double kStepMs = 1;

std::string picture(const char* kind, int sizeClass) {
    return std::string("ringSrc/").append(kind).append(std::to_string(sizeClass)).append(".png");
}

double finiteOr(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

// Tags are unique for the whole run: "ringProgress_2" for the first ring.
std::string nextTag() {
    static int tagNameCounter = 1;
    return "ringProgress_" + std::to_string(++tagNameCounter);
}

std::string percent(int lit) {
    return std::to_string(static_cast<int>(std::lround(100.0 * lit / kSegments))) + "%";
}

}  // namespace

int litCount(double position) {
    const double share = std::clamp(finiteOr(position, 0), 0.0, 1.0);
    // A share made from a count (n / 361) comes back as n, not n + 1, for
    // all its rounding in the last bit.
    return static_cast<int>(std::ceil(kSegments * share - 1e-9));
}

int sizeClass(double diameter) {
    const long s = std::lround(finiteOr(diameter, 0));
    if (s >= 800) return 800;
    if (s <= 50) return 50;
    if (s >= 100) return static_cast<int>(s / 100 * 100);
    return s >= 80 ? 100 : 50;
}

Ring::Ring(engine::Engine& engine, Options options)
    : engine_(engine), tag_(nextTag()), sync_(options.syncLabelToProgress) {
    build(options);
}

void Ring::build(const Options& o) {
    const double radius = finiteOr(o.radius, 200);
    const double depthAsked = finiteOr(o.ringDepth, 0);
    outer_ = std::clamp(2 * radius, 50.0, 800.0);
    inner_ = std::clamp(2 * radius * depthAsked, 50.0, 800.0);
    const double depth = depthAsked <= 0 ? 0.01 : std::min(depthAsked, 1.0);
    const int outerClass = sizeClass(outer_), innerClass = sizeClass(inner_);
    if (auto* images = engine_.platform().images)
        for (int size : kSizeClasses) images->hold(picture("circle_", size));

    auto disc = [&](const char* name, int size, double across, const engine::Color& tint) {
        auto image = engine_.newImage(*this, picture("circle_", size), 0, 0, across, across);
        image->name = name;
        image->tint = tint;
        return image;
    };
    if (o.strokeWidth) {
        disc("ringStroke", outerClass, outer_ + finiteOr(*o.strokeWidth, 0),
             o.strokeColor.value_or(o.bgColor));
    }
    disc("ringBackground", outerClass, outer_, o.bgColor);

    auto segments = engine_.newGroup(*this);
    segments->name = "ringSegments";
    // Each segment runs from the centre outwards, the k-th turned k - 1
    // degrees clockwise from straight up.
    const double length = std::max(radius, outer_ / 2) + kSegmentOverhang;
    segments_.reserve(kSegments);
    for (int k = 1; k <= kSegments; ++k) {
        auto segment = engine_.newRect(*segments, 0, 0, kSegmentWidth, length);
        segment->anchorY = 1;
        segment->rotation = k - 1;
        segment->fill = o.ringColor;
        segments_.push_back(segment);
    }
    engine_.setMask(*segments, picture("mask_", outerClass));
    segments->mask->xScale = segments->mask->yScale = outer_ / outerClass;

    disc("ringInner", innerClass, inner_, o.foregroundColor)->isVisible = depth > 0.01;

    label_ = engine_.newText(*this, o.label, 0, 0, o.font, o.fontSize, inner_ - 40);
    label_->name = "ringLabel";
    label_->align = engine::Text::Align::Center;

    lit_ = initialLit_ = litCount(o.position);
    initialLabel_ = o.label;
    draw();
}

void Ring::draw() {
    for (int k = 1; k <= kSegments; ++k) {
        engine::Rect& segment = *segments_[k - 1];
        segment.isVisible = k <= lit_;
        // Leaning into its clockwise neighbour, a segment leaves no gap; the
        // last one keeps a square end, so the arc ends on a straight edge.
        const double lean = k < lit_ ? kLean : 0;
        segment.moveCorner(engine::Rect::TopRight, lean, lean);
    }
}

void Ring::progress(double fraction, ProgressOptions options) {
    if (removed()) return;
    const int target = litCount(fraction);
    if (target == lit_) return;
    engine_.cancelTag(tag_);
    target_ = target;
    onComplete_ = std::move(options.onComplete);
    auto start = [this] {
        steps_ = engine_.timers().start(
            lifetime(), kStepMs, [this](int) { step(); }, 0, tag_);
    };
    if (options.delay > 0)
        engine_.timers().start(
            lifetime(), options.delay, [start](int) { start(); }, 1, tag_);
    else
        start();
}

void Ring::step() {
    lit_ += target_ > lit_ ? 1 : -1;
    draw();
    if (sync_) label_->setText(percent(lit_));
    if (lit_ != target_) return;
    engine_.timers().cancel(steps_);
    // The callback may start the next move, which sets its own.
    if (auto done = std::exchange(onComplete_, nullptr)) done();
}

void Ring::setLabel(const std::string& text) {
    if (!removed()) label_->setText(text);
}

std::string Ring::getLabel() const {
    return label_->text();
}

void Ring::pause() {
    if (removed()) return;
    draw();
    engine_.pauseTag(tag_);
}

void Ring::resume() {
    if (removed()) return;
    draw();
    engine_.resumeTag(tag_);
}

void Ring::stop() {
    if (removed()) return;
    draw();
    engine_.cancelTag(tag_);
    onComplete_ = nullptr;
}

void Ring::reset() {
    if (removed()) return;
    engine_.cancelTag(tag_);
    onComplete_ = nullptr;
    lit_ = initialLit_;
    label_->setText(initialLabel_);
    draw();
}

std::shared_ptr<Ring> newRing(engine::Engine& engine, Options options) {
    return std::make_shared<Ring>(engine, std::move(options));
}

}  // namespace app::progressRing
