/*
 * Stacks two pictures and an invisible button in one group; changing the state only shows or hides
 * the upper picture.
 */
#include "lookup/mottoHeart.h"

#include "lib/btn.h"

namespace app {

namespace {

constexpr double kWidth = 30;

}  // namespace

MottoHeart::MottoHeart(App& app, engine::Group& group, double x, double y, Area area, bool filled,
                       std::function<void()> onRelease,
                       std::function<bool(const engine::TouchEvent&)> onEvent) {
    auto& e = app.engine;
    const AppState& s = app.state;
    const double height = kWidth * 0.8 * s.layout.a;
    auto hearts = e.newGroup(group);
    hearts->name = "mottoHeart";
    e.newImage(*hearts, "images/heart.png", x, y, kWidth, height)->alpha = 0.8;
    auto inside = e.newImage(*hearts, "images/heart1.png", x, y, kWidth, height);
    inside->tint = s.theme.color();
    inside->alpha = 0.6;
    inside->name = "mottoHeartFilled";
    filled_ = inside;
    // The button is centred on the area, not on the heart: an area from 282 to 320 gives centre
    // 301 and width 38, even for a heart at 299.
    invisibleButton(app, *hearts, (area.left + area.right) / 2, y, area.right - area.left,
                    area.height, std::move(onRelease), std::move(onEvent));
    setFilled(filled);
}

// The group owns the picture, so a call after its removal finds nothing and does nothing.
void MottoHeart::setFilled(bool filled) {
    if (auto inside = filled_.lock()) inside->isVisible = filled;
}

}  // namespace app
