/*
 * Runs callbacks at set times on a clock that moves only in advanceTo. start adds a record and
 * returns a weak handle to it; cancelling merely marks the record, and advanceTo sweeps out marked
 * and ownerless ones before it picks the next to fire. Callbacks can therefore start or cancel
 * timers freely while advanceTo is looping.
 */
#include "timers.h"

#include <algorithm>

namespace engine {

TimerHandle Timers::start(const Lifetime& owner, double delayMs, std::function<void(int)> fn,
                          int iterations, std::string tag) {
    auto t = std::make_shared<TimerRecord>();
    t->owner = owner.watch();
    t->delay = std::max(0.0, delayMs);
    t->due = now_ + t->delay;
    t->iterations = iterations;
    t->order = sequence_++;
    t->tag = std::move(tag);
    t->fn = std::move(fn);
    timers_.push_back(t);
    return t;
}

TimerHandle Timers::after(const Lifetime& owner, double delayMs, std::function<void()> fn) {
    return start(
        owner, delayMs, [fn = std::move(fn)](int) { fn(); }, 1);
}

void Timers::cancel(const TimerHandle& timer) {
    if (auto t = timer.lock()) t->cancelled = true;
}

void Timers::pause(const TimerHandle& timer) {
    auto t = timer.lock();
    if (!t || t->paused || t->cancelled) return;
    t->paused = true;
    // Due at 1000 and paused at 700, a timer keeps 300; resumed at 2000, it is due at 2300.
    t->remaining = std::max(0.0, t->due - now_);
}

void Timers::resume(const TimerHandle& timer) {
    auto t = timer.lock();
    if (!t || !t->paused) return;
    t->paused = false;
    t->due = now_ + t->remaining;
}

void Timers::cancelTag(const std::string& tag) {
    if (tag.empty()) return;
    for (const auto& t : timers_)
        if (t->tag == tag) cancel(t);
}

void Timers::pauseTag(const std::string& tag) {
    if (tag.empty()) return;
    for (const auto& t : timers_)
        if (t->tag == tag) pause(t);
}

void Timers::resumeTag(const std::string& tag) {
    if (tag.empty()) return;
    for (const auto& t : timers_)
        if (t->tag == tag) resume(t);
}

bool Timers::active(const TimerHandle& timer) const {
    auto t = timer.lock();
    // A paused timer still counts as active.
    return t && !t->cancelled && !t->owner.expired();
}

size_t Timers::pending() const {
    return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(), [](const auto& t) {
        return !t->cancelled && !t->owner.expired();
    }));
}

void Timers::advanceTo(double nowMs) {
    for (;;) {
        std::erase_if(timers_, [](const auto& t) { return t->cancelled || t->owner.expired(); });
        std::shared_ptr<TimerRecord> next;
        for (const auto& t : timers_) {
            if (t->paused || t->due > nowMs) continue;
            if (!next || t->due < next->due || (t->due == next->due && t->order < next->order))
                next = t;
        }
        if (!next) break;
        // The clock stops at the timer's own due time, so a timer started by its callback counts
        // from there and can still fire in this same advance.
        now_ = std::max(now_, next->due);
        int count = ++next->fired;
        if (next->iterations != 0 && count >= next->iterations) {
            next->cancelled = true;
        } else {
            // Counted from the due time, not from nowMs: with a delay of 100, one advance from 0
            // to 350 fires at 100, 200 and 300. The minimum step of 1 keeps a repeating timer with
            // delay 0 from holding this loop forever.
            next->due += std::max(next->delay, 1.0);
            // A fresh order puts it behind timers already waiting for the same moment.
            next->order = sequence_++;
        }
        next->fn(count);
    }
    now_ = std::max(now_, nowMs);
}

}  // namespace engine
