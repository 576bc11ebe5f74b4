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
    // Where the heart takes touches: from x `left` to x `right`, `height`
    // high round the heart's centre line.
    struct Area {
        double left, right, height;
    };
    // The quote screen's: 54 wide round the heart.
    static Area areaAround(double x, double height) { return {x - 27, x + 27, height}; }

    // A heart centred at (x, y) over `area`; `onRelease` runs when a touch
    // ends on it, `onEvent` is the touch area's (invisibleButton).
    MottoHeart(App& app, engine::Group& group, double x, double y, Area area, bool filled,
               std::function<void()> onRelease,
               std::function<bool(const engine::TouchEvent&)> onEvent = nullptr);

    void setFilled(bool filled);

private:
    std::weak_ptr<engine::Image> filled_;
};

}  // namespace app
