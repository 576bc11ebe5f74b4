#pragma once

#include <functional>
#include <memory>

namespace engine {

class DisplayObject;

struct TouchEvent {
    enum class Phase { Began, Moved, Ended, Cancelled };
    Phase phase = Phase::Began;
    double x = 0, y = 0;            // content units
    double xStart = 0, yStart = 0;  // where the touch began
    int id = 0;
    std::weak_ptr<DisplayObject> target;  // the object whose listener receives it
};

// Returns true when the touch was handled; false lets it fall through to
// the objects beneath.
using TouchListener = std::function<bool(const TouchEvent&)>;

struct KeyEvent {
    enum class Phase { Down, Up };
    std::string keyName;  // "back"
    Phase phase = Phase::Down;
};

}  // namespace engine
