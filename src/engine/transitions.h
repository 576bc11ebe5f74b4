// Property animations of display objects on the engine clock. A transition
// belongs to the object it moves and ends when that object is removed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "displayObject.h"
#include "timers.h"

namespace engine {

enum class Easing { Linear, InQuad, OutQuad, InOutQuad };

struct TransitionSpec {
    std::optional<double> alpha, x, y, xScale, yScale;
    double time = 500;
    double delay = 0;
    Easing easing = Easing::Linear;
    std::string tag;
    std::function<void()> onComplete;
    // After every step that moved the object, for views that follow it.
    std::function<void()> onUpdate;
};

struct TransitionRecord;
using TransitionHandle = std::weak_ptr<TransitionRecord>;

class Transitions {
public:
    // Transitions start at the time of `clock`, which is exact even inside a
    // timer's callback, between two frames.
    explicit Transitions(const Timers& clock) : clock_(clock) {}

    TransitionHandle to(const ObjectPtr& object, TransitionSpec params);
    void cancel(const TransitionHandle& transition);
    // An empty tag names no transition.
    void cancelTag(const std::string& tag);
    void cancelObject(const DisplayObject* object);
    // A paused transition holds its object where it is, and its delay where
    // it is; resumed, it goes on for the time it had left.
    void pause(const TransitionHandle& transition);
    void resume(const TransitionHandle& transition);
    void pauseTag(const std::string& tag);
    void resumeTag(const std::string& tag);
    void advanceTo(double nowMs);
    size_t running() const { return running_.size(); }

private:
    const Timers& clock_;
    double now_ = 0;  // of the last step
    std::vector<std::shared_ptr<TransitionRecord>> running_;
};

double ease(Easing easing, double t);

}  // namespace engine
