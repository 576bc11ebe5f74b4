/*
 * Decides which object gets a touch and hands it over. dispatchTouch keeps one entry per touch id
 * until the touch has ended, holding its start point and focus object. A touch with a living focus
 * goes there alone; another is offered down the list from hitTest until a listener returns true.
 */
#include "stage.h"

namespace engine {

Stage::Stage()
    : root_(std::make_shared<Group>()),
      scenes_(std::make_shared<Group>()),
      overlay_(std::make_shared<Group>()) {
    root_->name = "stage";
    scenes_->name = "scenes";
    overlay_->name = "overlay";
    root_->insert(scenes_);
    root_->insert(overlay_);
}

static bool takesTouches(const DisplayObject& o) {
    // A false result shuts out the whole subtree, since collect turns back on it: a group with
    // alpha 0 and no isHitTestable hides its children from touch as well.
    return o.isHitTestable || (o.isVisible && o.alpha > 0);
}

// Whether p (in content units) lies inside the group's clip window.
static bool insideClip(const Group& g, Point p) {
    Transform t = g.worldTransform();
    // A group scaled to 0 has no inverse to map p with, and its window covers no area.
    if (!t.invertible()) return false;
    Point local = t.inverse().apply(p);
    const Bounds& c = *g.clip;
    return local.x >= c.xMin && local.x <= c.xMax && local.y >= c.yMin && local.y <= c.yMax;
}

static void collect(const ObjectPtr& o, Point p, std::vector<ObjectPtr>& out) {
    if (!takesTouches(*o)) return;
    if (o->kind() == DisplayObject::Kind::Group) {
        const auto& group = static_cast<Group&>(*o);
        // What a clip hides cannot be touched, the group's own box included.
        if (group.clip && !insideClip(group, p)) return;
        const auto& kids = group.children();
        // Last child first, and the group itself after its children, gives the top-most first
        // order that dispatchTouch relies on.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) collect(*it, p, out);
    }
    if (o->touchListener() && o->containsContentPoint(p)) out.push_back(o);
}

std::vector<ObjectPtr> Stage::hitTest(Point p) const {
    std::vector<ObjectPtr> out;
    collect(root_, p, out);
    return out;
}

void Stage::setFocus(const ObjectPtr& object, int id) {
    touches_[id].focus = object;
}

void Stage::clearFocus(int id) {
    touches_[id].focus.reset();
}

void Stage::dispatchTouch(TouchEvent event) {
    if (event.phase == TouchEvent::Phase::Began) {
        touches_[event.id] = Touch{event.x, event.y, {}};
    } else if (!touches_.count(event.id)) {
        return;  // the touch began while input was blocked or elsewhere
    }
    Touch& touch = touches_[event.id];
    event.xStart = touch.xStart;
    event.yStart = touch.yStart;
    bool finished =
        event.phase == TouchEvent::Phase::Ended || event.phase == TouchEvent::Phase::Cancelled;

    // The end of a touch still reaches its focus while input is blocked, so a pressed object can
    // let go. A Began is forgotten, so its later moves stay dropped even after unblocking.
    if (inputBlocked && !finished) {
        if (event.phase == TouchEvent::Phase::Began) touches_.erase(event.id);
        return;
    }
    if (auto focus = touch.focus.lock(); focus && !focus->removed()) {
        event.target = focus;
        if (auto listener = focus->touchListener()) listener(event);
    } else if (!inputBlocked) {
        for (const auto& o : hitTest({event.x, event.y})) {
            // The list was made before the listeners ran, and an earlier one may have removed this
            // object or taken its listener away.
            if (o->removed() || !o->touchListener()) continue;
            event.target = o;
            auto listener = o->touchListener();
            if (listener(event)) break;
        }
    }
    if (finished) touches_.erase(event.id);
}

}  // namespace engine
