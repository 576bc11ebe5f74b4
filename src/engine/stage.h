// The root of the display tree and the touch dispatcher. Scenes draw into
// the scene layer; what must stay above every screen goes into the overlay.
#pragma once

#include <map>

#include "displayObject.h"

namespace engine {

class Stage {
public:
    Stage();

    Group& root() { return *root_; }
    const GroupPtr& sceneLayer() const { return scenes_; }
    const GroupPtr& overlay() const { return overlay_; }

    // Delivers a raw touch (x, y, phase, id) to its focus object or, without
    // one, to the top-most object under it that has a listener and takes it.
    void dispatchTouch(TouchEvent event);
    // Sends the rest of touch `id` to `object` (nothing clears it).
    void setFocus(const ObjectPtr& object, int id = 0);
    void clearFocus(int id = 0);
    // Objects that would receive a touch at p, top-most first.
    std::vector<ObjectPtr> hitTest(Point p) const;

    bool inputBlocked = false;  // during scene changes

private:
    struct Touch {
        double xStart = 0, yStart = 0;
        std::weak_ptr<DisplayObject> focus;
    };
    GroupPtr root_, scenes_, overlay_;
    std::map<int, Touch> touches_;
};

}  // namespace engine
