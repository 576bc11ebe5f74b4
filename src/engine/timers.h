// Timers on the engine clock. Each belongs to an owner's Lifetime and is
// dropped, unfired, once the owner has ended.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lifetime.h"

namespace engine {

struct TimerRecord;
using TimerHandle = std::weak_ptr<TimerRecord>;

class Timers {
public:
    // iterations: 1 fires once, n fires n times, 0 repeats until cancelled.
    // `fn` receives the number of the firing (1-based). A tag names a set of
    // timers that are paused, resumed or cancelled together.
    TimerHandle start(const Lifetime& owner, double delayMs, std::function<void(int count)> fn,
                      int iterations = 1, std::string tag = {});
    TimerHandle after(const Lifetime& owner, double delayMs, std::function<void()> fn);
    void cancel(const TimerHandle& timer);
    void pause(const TimerHandle& timer);
    void resume(const TimerHandle& timer);
    bool active(const TimerHandle& timer) const;

    // Every timer under `tag` (an empty tag names none).
    void cancelTag(const std::string& tag);
    void pauseTag(const std::string& tag);
    void resumeTag(const std::string& tag);

    // Fires everything due up to `nowMs`, in time order.
    void advanceTo(double nowMs);
    double now() const { return now_; }
    size_t pending() const;

private:
    double now_ = 0;
    uint64_t sequence_ = 0;
    std::vector<std::shared_ptr<TimerRecord>> timers_;
};

struct TimerRecord {
    Lifetime::Watch owner;
    double delay = 0;
    double due = 0;
    double remaining = 0;  // while paused
    int iterations = 1;
    int fired = 0;
    bool paused = false;
    bool cancelled = false;
    uint64_t order = 0;
    std::string tag;
    std::function<void(int)> fn;
};

}  // namespace engine
