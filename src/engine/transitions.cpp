/*
 * Moves numeric properties of display objects towards target values over time. to adds a record to
 * running_, and advanceTo steps the records that have started, sweeps out the finished ones and
 * runs the callbacks last. The cancelled flag marks both stopped and completed records. Start and
 * pause times come from clock_ while progress is measured with the time given to advanceTo, so the
 * two must share one time scale.
 */
#include "transitions.h"

#include <algorithm>

namespace engine {

// Pairs a property with its optional target in the spec. A further property needs just a row in
// kChannels, as the loops and the from array take their size from it.
struct Channel {
    double DisplayObject::*field;
    std::optional<double> TransitionSpec::*target;
};

static const Channel kChannels[] = {
    {&DisplayObject::alpha, &TransitionSpec::alpha},
    {&DisplayObject::x, &TransitionSpec::x},
    {&DisplayObject::y, &TransitionSpec::y},
    {&DisplayObject::xScale, &TransitionSpec::xScale},
    {&DisplayObject::yScale, &TransitionSpec::yScale},
};

struct TransitionRecord {
    std::weak_ptr<DisplayObject> object;
    TransitionSpec params;
    double start = 0;
    bool begun = false;
    bool cancelled = false;
    bool paused = false;
    double pausedAt = 0;
    double from[std::size(kChannels)] = {};
};

double ease(Easing easing, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (easing) {
        case Easing::Linear:
            return t;
        case Easing::InQuad:
            return t * t;
        case Easing::OutQuad:
            return t * (2 - t);
        case Easing::InOutQuad:
            // The halves meet at 0.5: t = 0.25 gives 0.125, and t = 0.75 gives -1 + 2.5 * 0.75 =
            // 0.875.
            return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    }
    return t;
}

TransitionHandle Transitions::to(const ObjectPtr& object, TransitionSpec params) {
    // The empty handle is the sole sign that nothing was started: neither onUpdate nor onComplete
    // will run.
    if (!object || object->removed()) return {};
    auto r = std::make_shared<TransitionRecord>();
    r->object = object;
    r->params = std::move(params);
    r->start = clock_.now() + std::max(0.0, r->params.delay);
    running_.push_back(r);
    return r;
}

void Transitions::cancel(const TransitionHandle& transition) {
    // The properties stay where the last step left them, and onComplete is not called.
    if (auto r = transition.lock()) r->cancelled = true;
}

void Transitions::cancelTag(const std::string& tag) {
    if (tag.empty()) return;  // untagged transitions share no tag
    for (auto& r : running_)
        if (r->params.tag == tag) r->cancelled = true;
}

void Transitions::cancelObject(const DisplayObject* object) {
    for (auto& r : running_)
        if (r->object.lock().get() == object) r->cancelled = true;
}

void Transitions::pause(const TransitionHandle& transition) {
    auto r = transition.lock();
    if (!r || r->paused || r->cancelled) return;
    r->paused = true;
    // Started at 1000, paused at 1200 and resumed at 1700, it gets a start of 1500, so 200 have
    // still elapsed.
    r->pausedAt = clock_.now();
}

void Transitions::resume(const TransitionHandle& transition) {
    auto r = transition.lock();
    if (!r || !r->paused) return;
    r->paused = false;
    // The time it stood still moves its whole course later.
    r->start += clock_.now() - r->pausedAt;
}

void Transitions::pauseTag(const std::string& tag) {
    if (tag.empty()) return;
    for (auto& r : running_)
        if (r->params.tag == tag) pause(r);
}

void Transitions::resumeTag(const std::string& tag) {
    if (tag.empty()) return;
    for (auto& r : running_)
        if (r->params.tag == tag) resume(r);
}

void Transitions::advanceTo(double nowMs) {
    now_ = std::max(now_, nowMs);
    // Callbacks may start new transitions; those begin on the next advance.
    auto batch = running_;
    std::vector<std::function<void()>> callbacks;
    for (auto& r : batch) {
        auto object = r->object.lock();
        if (r->cancelled || !object || object->removed()) {
            r->cancelled = true;
            continue;
        }
        if (r->paused || now_ < r->start) continue;
        // Start values are read at the first step and not in to, so a delayed transition sets out
        // from where the object is by then.
        if (!r->begun) {
            r->begun = true;
            for (size_t i = 0; i < std::size(kChannels); ++i)
                r->from[i] = (*object).*kChannels[i].field;
        }
        double span = r->params.time;
        // Started at 1000 with a time of 200, it has t = 0.25 at 1050. A time of 0 jumps to the
        // target in one step. t may pass 1 here, as ease clamps just its own copy.
        double t = span > 0 ? (now_ - r->start) / span : 1.0;
        double k = ease(r->params.easing, t);
        // The last step lands on the target itself, so that a test of "at
        // full height" or "fully shown" holds once a transition is done.
        for (size_t i = 0; i < std::size(kChannels); ++i) {
            // A property without a target is left alone, so transitions of different properties
            // can run on one object together.
            const auto& target = r->params.*kChannels[i].target;
            if (target)
                (*object).*kChannels[i].field =
                    t >= 1.0 ? *target : r->from[i] + (*target - r->from[i]) * k;
        }
        // Copied into the list, so that the callback outlives its record, which may be swept out
        // before the call.
        if (r->params.onUpdate) callbacks.push_back(r->params.onUpdate);
        if (t >= 1.0) {
            r->cancelled = true;
            if (r->params.onComplete) callbacks.push_back(r->params.onComplete);
        }
    }
    std::erase_if(running_, [](const auto& r) { return r->cancelled; });
    // Run after the sweep, when running_ is no longer being walked and may grow. A callback that
    // cancels another transition does not take back that one's callbacks already in this list.
    for (auto& fn : callbacks) fn();
}

}  // namespace engine
