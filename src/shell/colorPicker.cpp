#include "shell/colorPicker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/widgets/scrollView.h"
#include "shell/hsvColor.h"

namespace app::colorPicker {

using engine::Color;
using engine::Gradient;
using engine::Point;
using engine::TouchEvent;

namespace {

// The unit every part of the pop-up is measured in: 0.4 of the smaller side
// of the content area.
constexpr double kUnit = 0.4 * std::min(engine::kContentWidth, engine::kContentHeight);
// The panel's centre lies this far right of and below the square's.
constexpr double kPanelOffset = 0.075 * kUnit;
constexpr double kBarX = 0.65 * kUnit;
constexpr double kKnobHeight = 0.03 * kUnit;
const engine::SnapshotLook kBackdrop{.brightness = 0.4, .blur = 4};

// One opening of the picker: its display objects on the stage, the colour
// it shows and its touch handling. The module state holds the open one;
// handlers hold it weakly.
class Popup : public std::enable_shared_from_this<Popup> {
public:
    Popup(App& app, engine::Color colour, OnClose onClose)
        : app_(app), colour_(colour), onClose_(std::move(onClose)) {}

    void open();
    void dismiss();
    void remove();
    bool closing() const { return closing_; }

private:
    void buildPanel(engine::Group& g);
    void buildSquare(engine::Group& g);
    void buildBar(engine::Group& g);
    // Where a touch lies in the square's (or the bar's) own units, centred.
    Point local(const engine::DisplayObject& o, const TouchEvent& e) const;
    // Follows a touch that began on `control`, which captures it until it
    // ends; false for a touch that began elsewhere, or while closing.
    bool steer(const engine::ObjectPtr& control, const TouchEvent& e);
    bool touchSquare(const TouchEvent& e);
    bool touchBar(const TouchEvent& e);
    bool touchBackdrop(const TouchEvent& e);
    void placeCursor(double s, double v);
    void placeKnob(double t);
    void setHue(double t);
    // The colour at the cursor in the current hue, shown in the preview.
    void recompute();
    double restY() const { return 240 - kPanelOffset * app_.state.layout.a; }

    App& app_;
    engine::Color colour_;  // what the picker reports, opacity included
    engine::Color hue_;     // the square's top right
    double s_ = 0, v_ = 0;  // the cursor's place
    OnClose onClose_;
    bool closing_ = false;
    bool steering_ = false;  // a touch that began on the square or the bar
    std::shared_ptr<engine::Snapshot> backdrop_;
    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<engine::RoundedRect> panel_;
    std::shared_ptr<engine::Rect> hueLayer_, square_, bar_, knob_;
    std::shared_ptr<engine::Circle> cursor_, preview_;
};

struct PickerState {
    std::shared_ptr<Popup> popup;
};

PickerState& state(App& app) {
    return app.moduleState<PickerState>();
}

void Popup::open() {
    auto& e = app_.engine;
    engine::Group& stage = *e.stage().overlay();
    auto self = weak_from_this();

    backdrop_ = e.newSnapshot(stage, 160, 240, 320, 480, kBackdrop);
    backdrop_->name = "colorPickerBackdrop";
    backdrop_->alpha = 0;
    backdrop_->setTouchListener([self](const TouchEvent& ev) {
        auto popup = self.lock();
        return !popup || popup->touchBackdrop(ev);
    });

    // Lengths inside the group are given before its vertical stretch.
    group_ = e.newGroup(stage);
    group_->name = "colorPicker";
    group_->x = 160 - kPanelOffset;
    group_->y = 240 + 480;
    group_->yScale = app_.state.layout.a;
    group_->alpha = 0;
    buildPanel(*group_);
    buildSquare(*group_);
    buildBar(*group_);
    preview_ = e.newCircle(*group_, kBarX, kBarX, kUnit / 12);
    preview_->name = "colorPickerPreview";
    preview_->fill = colour_;

    // Placed for the start colour, which stays exactly as given until the
    // first touch.
    const hsvColor::Placement at = hsvColor::placementOf(colour_);
    setHue(at.t);
    placeKnob(at.t);
    placeCursor(at.s, at.v);

    e.to(backdrop_, {.alpha = 1.0});
    e.to(group_, {.alpha = 1.0, .y = restY()});
}

void Popup::buildPanel(engine::Group& g) {
    panel_ = app_.engine.newRoundedRect(g, kPanelOffset, kPanelOffset, 1.75 * kUnit, 1.65 * kUnit,
                                        kUnit / 5);
    panel_->name = "colorPickerPanel";
    panel_->fill = Color::grey(0.85);
    panel_->stroke = Color::grey(0, 0.6);
    panel_->strokeWidth = 0.04 * kUnit;
    panel_->setTouchListener([](const TouchEvent&) { return true; });
}

void Popup::buildSquare(engine::Group& g) {
    auto& e = app_.engine;
    auto self = weak_from_this();
    hueLayer_ = e.newRect(g, 0, 0, kUnit, kUnit);
    // Saturation across, value down: the dark layer multiplied over the
    // white-to-hue one gives each point v x (1 - s + s x hue).
    square_ = e.newRect(g, 0, 0, kUnit, kUnit);
    square_->name = "colorPickerSquare";
    square_->gradient = Gradient{Color::grey(1), Color::grey(0)};
    square_->blend = engine::Blend::Multiply;
    square_->setTouchListener([self](const TouchEvent& ev) {
        auto popup = self.lock();
        return !popup || popup->touchSquare(ev);
    });
    cursor_ = e.newCircle(g, 0, 0, kUnit / 30);
    cursor_->name = "colorPickerCursor";
    cursor_->fill.reset();
    cursor_->stroke = Color::grey(0.85);
    cursor_->strokeWidth = kUnit / 80;
}

void Popup::buildBar(engine::Group& g) {
    auto& e = app_.engine;
    auto self = weak_from_this();
    // Six stretches, each from one stop to the next, drawn as one gradient
    // so that no seam shows at their joins.
    auto hues = e.newRect(g, kBarX, 0, 0.15 * kUnit, kUnit);
    hues->name = "colorPickerHues";
    Gradient stops{hsvColor::hueAt(0), hsvColor::hueAt(1)};
    for (int k = 1; k < 6; ++k) stops.between.push_back(hsvColor::hueAt(k / 6.0));
    hues->gradient = std::move(stops);
    knob_ = e.newRect(g, kBarX, 0, 0.16 * kUnit, kKnobHeight);
    knob_->name = "colorPickerKnob";
    knob_->fill = Color::grey(1, 0.5);
    knob_->stroke = Color::grey(1);
    knob_->strokeWidth = kUnit / 80;
    // Takes the bar's touches and draws nothing; the knob lets them through.
    bar_ = e.newRect(g, kBarX, 0, 0.15 * kUnit, kUnit);
    bar_->name = "colorPickerHueBar";
    bar_->fill.reset();
    bar_->setTouchListener([self](const TouchEvent& ev) {
        auto popup = self.lock();
        return !popup || popup->touchBar(ev);
    });
}

Point Popup::local(const engine::DisplayObject& o, const TouchEvent& e) const {
    const engine::Transform t = o.worldTransform();
    return t.invertible() ? t.inverse().apply({e.x, e.y}) : Point{};
}

bool Popup::steer(const engine::ObjectPtr& control, const TouchEvent& e) {
    if (closing_) return false;
    if (e.phase == TouchEvent::Phase::Began) {
        steering_ = true;
        app_.engine.stage().setFocus(control, e.id);
        return true;
    }
    if (!steering_) return false;  // a touch that began elsewhere
    if (e.phase == TouchEvent::Phase::Ended || e.phase == TouchEvent::Phase::Cancelled) {
        steering_ = false;
        app_.engine.stage().clearFocus(e.id);
    }
    return true;
}

bool Popup::touchSquare(const TouchEvent& e) {
    if (!steer(square_, e)) return true;
    const Point p = local(*square_, e);
    const double s = std::clamp(p.x / kUnit + 0.5, 0.0, 1.0);
    const double v = 1 - std::clamp(p.y / kUnit + 0.5, 0.0, 1.0);
    placeCursor(s, v);
    recompute();
    return true;
}

bool Popup::touchBar(const TouchEvent& e) {
    if (!steer(bar_, e)) return true;
    const double t = std::clamp(local(*bar_, e).y / kUnit + 0.5, 0.0, 1.0);
    placeKnob(t);
    // At the end the hue stays as the last movement left it.
    if (e.phase == TouchEvent::Phase::Began || e.phase == TouchEvent::Phase::Moved) {
        setHue(t);
        recompute();
    }
    return true;
}

bool Popup::touchBackdrop(const TouchEvent& e) {
    // A tap: a touch that began and ended outside the panel, where it began.
    const bool tap = e.phase == TouchEvent::Phase::Ended &&
                     !panel_->containsContentPoint({e.xStart, e.yStart}) &&
                     std::hypot(e.x - e.xStart, e.y - e.yStart) <= engine::kTakeFocusDistance;
    if (tap) dismiss();
    return true;
}

void Popup::placeCursor(double s, double v) {
    s_ = s;
    v_ = v;
    cursor_->x = (s - 0.5) * kUnit;
    cursor_->y = (0.5 - v) * kUnit;
}

void Popup::placeKnob(double t) {
    const double half = kUnit / 2 - kKnobHeight / 2;
    knob_->y = std::clamp((t - 0.5) * kUnit, -half, half);
}

void Popup::setHue(double t) {
    hue_ = hsvColor::hueAt(t);
    hueLayer_->gradient = Gradient{Color::grey(1), hue_, Gradient::Direction::Right};
}

void Popup::recompute() {
    const Color c = hsvColor::squareColor(s_, v_, hue_);
    colour_ = {c.r, c.g, c.b, colour_.a};
    preview_->fill = colour_;
}

void Popup::dismiss() {
    if (closing_) return;
    closing_ = true;
    if (onClose_) onClose_(colour_);
    auto self = weak_from_this();
    app_.engine.to(backdrop_, {.alpha = 0.0});
    app_.engine.to(group_, {.alpha = 0.0, .y = 240 + 480, .onComplete = [self] {
                                if (auto popup = self.lock()) popup->remove();
                            }});
}

void Popup::remove() {
    backdrop_->removeSelf();
    group_->removeSelf();
    PickerState& s = state(app_);
    if (s.popup.get() == this) s.popup.reset();
}

}  // namespace

void show(App& app, const engine::Lifetime& owner, OnClose onClose, Start start) {
    close(app);
    OnClose report;
    if (onClose) report = engine::guarded(owner, std::move(onClose));
    auto popup = std::make_shared<Popup>(app, Color{start.r, start.g, start.b, start.alpha},
                                         std::move(report));
    state(app).popup = popup;
    popup->open();
}

void close(App& app) {
    if (auto popup = state(app).popup) popup->remove();
}

bool isOpen(App& app) {
    return state(app).popup != nullptr;
}

}  // namespace app::colorPicker
