/*
 * Shows a column of labels in a clipped group and turns touches into a chosen row. The position is
 * held in rows_->y: offsetFor() turns a row into an offset and nearestIndex() turns an offset back
 * into a row. A drag writes the offset directly, while taps and releases go through selectIndex(),
 * which sets selected_ at once and lets the animation follow.
 */
#include "pickerWheel.h"

#include <algorithm>
#include <cmath>

#include "scrollView.h"

namespace engine {

std::shared_ptr<PickerWheel> PickerWheel::make(Engine& engine, Group& parent,
                                               PickerWheelOptions options) {
    auto wheel = std::make_shared<PickerWheel>();
    wheel->engine_ = &engine;
    wheel->options_ = std::move(options);
    const PickerWheelOptions& o = wheel->options_;
    wheel->x = o.left;
    wheel->y = o.top;
    wheel->clip = Bounds{0, 0, o.width, o.height};
    parent.insert(wheel);

    engine.newRect(*wheel, o.width / 2, o.height / 2, o.width, o.height)->fill = o.backgroundColor;
    wheel->rows_ = engine.newGroup(*wheel);
    for (size_t i = 0; i < o.labels.size(); ++i) {
        auto label = engine.newText(*wheel->rows_, o.labels[i], o.width / 2,
                                    (static_cast<double>(i) + 0.5) * o.rowHeight, Font::system(),
                                    o.fontSize);
        label->align = Text::Align::Center;
        label->fill = o.textColor;
    }
    engine.newRect(*wheel, o.width / 2, o.height / 2, o.width, o.rowHeight)->fill = o.bandColor;
    // With no labels, size() - 1 would wrap round to a huge index, hence the separate case.
    wheel->selectIndex(o.labels.empty() ? 0 : std::min(o.startIndex, o.labels.size() - 1));

    std::weak_ptr<PickerWheel> weak = wheel;
    wheel->setTouchListener([weak](const TouchEvent& e) {
        auto self = weak.lock();
        return self && self->handle(e);
    });
    return wheel;
}

double PickerWheel::offsetFor(size_t index) const {
    // Half the window less the middle of the row: with height 160 and rows of 32, row 0 gives 80 -
    // 16 = 64 and row 2 gives 0.
    return options_.height / 2 - (static_cast<double>(index) + 0.5) * options_.rowHeight;
}

size_t PickerWheel::nearestIndex() const {
    if (options_.labels.empty()) return 0;
    // The inverse of offsetFor(): with height 160, rows of 32 and an offset of 20, (80 - 20) / 32
    // - 0.5 = 1.375, which rounds to row 1. The clamp comes before the cast because a negative
    // value does not fit size_t.
    double rows = (options_.height / 2 - rows_->y) / options_.rowHeight - 0.5;
    double last = static_cast<double>(options_.labels.size() - 1);
    return static_cast<size_t>(std::clamp(std::round(rows), 0.0, last));
}

std::optional<size_t> PickerWheel::selectedIndex() const {
    if (options_.labels.empty()) return std::nullopt;
    return selected_;
}

std::optional<std::string> PickerWheel::selectedLabel() const {
    auto index = selectedIndex();
    if (!index) return std::nullopt;
    return options_.labels[*index];
}

void PickerWheel::selectIndex(size_t index, double timeMs) {
    if (removed() || options_.labels.empty()) return;
    selected_ = std::min(index, options_.labels.size() - 1);
    // Stopped on both paths, or an older animation would move the rows away from the offset set
    // here.
    engine_->transitions().cancel(settling_);
    if (timeMs <= 0) {
        rows_->y = offsetFor(selected_);
        return;
    }
    settling_ =
        engine_->to(rows_, {.y = offsetFor(selected_), .time = timeMs, .easing = Easing::OutQuad});
}

bool PickerWheel::handle(const TouchEvent& e) {
    if (e.phase != TouchEvent::Phase::Began && !tracking_) return false;
    auto self = shared_from_this();
    switch (e.phase) {
        case TouchEvent::Phase::Began:
            engine_->stage().setFocus(self, e.id);
            // A touch halts rows that are still settling, so the drag offset read below stays
            // valid.
            engine_->transitions().cancel(settling_);
            tracking_ = true;
            dragged_ = false;
            dragOffset_ = rows_->y;
            break;
        case TouchEvent::Phase::Moved: {
            // Once set, this lasts for the whole touch: a finger that returns to where it began
            // still ends a drag, not a tap.
            if (std::abs(e.y - e.yStart) > kTakeFocusDistance) dragged_ = true;
            if (!dragged_ || options_.labels.empty()) break;
            const double last = static_cast<double>(options_.labels.size() - 1);
            rows_->y = std::clamp(dragOffset_ + (e.y - e.yStart),
                                  offsetFor(0) - last * options_.rowHeight, offsetFor(0));
            selected_ = nearestIndex();
            break;
        }
        case TouchEvent::Phase::Ended:
        case TouchEvent::Phase::Cancelled: {
            tracking_ = false;
            engine_->stage().clearFocus(e.id);
            if (options_.labels.empty()) break;
            // A cancelled touch settles too, even without a drag, since its Began may have stopped
            // the rows between two positions.
            if (dragged_ || e.phase == TouchEvent::Phase::Cancelled) {
                selectIndex(nearestIndex(), options_.settleMs);
                break;
            }
            // A tap: the row under the finger comes to the band.
            Transform t = worldTransform();
            if (!t.invertible()) break;
            // The touch in the wheel's coordinates, less the rows' offset: at y 100 with an offset
            // of 64 it lies 36 down the column, which is row 1 for rows of 32.
            const double local = t.inverse().apply({e.x, e.y}).y - rows_->y;
            // Rounding down keeps a point above the first row negative (-5 / 32 gives -1), so the
            // range check rejects it; a plain cast would give row 0.
            const double row = std::floor(local / options_.rowHeight);
            if (row >= 0 && row < static_cast<double>(options_.labels.size()))
                selectIndex(static_cast<size_t>(row), options_.settleMs);
            break;
        }
    }
    return true;
}

}  // namespace engine
