// The favourite heart of the quote screens: an outline heart with the
// theme-coloured filled heart over it, shown while the quote is a favourite,
// under a touch area wider than the picture.
#pragma once

#include <functional>
#include <memory>

#include "core/app.h"

namespace app {

class MottoHeart {
public:
    // A heart centred at (x, y) under a touch area 54 wide and `areaHeight`
    // high; `onRelease` runs when a touch ends on it, `onEvent` is the touch
    // area's (invisibleButton).
    MottoHeart(App& app, engine::Group& group, double x, double y, double areaHeight, bool filled,
               std::function<void()> onRelease,
               std::function<bool(const engine::TouchEvent&)> onEvent = nullptr);

    void setFilled(bool filled);

private:
    std::weak_ptr<engine::Image> filled_;
};

}  // namespace app
