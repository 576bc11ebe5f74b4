// Where touches go on the screen on show, by the engine's own hit test.
#pragma once

#include "support/harness.h"

namespace testing_support {

// The object that a touch at p goes to first.
inline engine::ObjectPtr touchedAt(const Harness& h, engine::Point p) {
    for (const auto& o : h.engine->stage().hitTest(p))
        if (o->touchListener()) return o;
    return nullptr;
}

// The touch area of a control: the object itself when it takes touches,
// else the first one in it that does (a marker's invisible button).
inline engine::ObjectPtr touchAreaOf(const engine::ObjectPtr& o) {
    if (o->touchListener()) return o;
    if (o->kind() != engine::DisplayObject::Kind::Group) return nullptr;
    for (const auto& child : static_cast<const engine::Group&>(*o).children())
        if (auto found = touchAreaOf(child)) return found;
    return nullptr;
}

}  // namespace testing_support
