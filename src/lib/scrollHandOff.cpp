/*
 * Turns a scroll view into a button event handler that passes long drags on to it and returns true
 * only then.
 */
#include "lib/scrollHandOff.h"

#include <cmath>
#include <memory>

namespace app {

std::function<bool(const engine::TouchEvent&)> handDragsTo(engine::ScrollView& scroller) {
    std::weak_ptr<engine::ScrollView> weak =
        std::static_pointer_cast<engine::ScrollView>(scroller.shared_from_this());
    return [weak](const engine::TouchEvent& e) {
        // Each axis is measured alone from where the touch began, so a straight vertical or
        // horizontal drag is enough.
        if (e.phase != engine::TouchEvent::Phase::Moved ||
            (std::abs(e.x - e.xStart) <= engine::kTakeFocusDistance &&
             std::abs(e.y - e.yStart) <= engine::kTakeFocusDistance))
            return false;
        auto view = weak.lock();
        if (!view) return false;
        view->takeFocus(e);
        return true;
    };
}

}  // namespace app
