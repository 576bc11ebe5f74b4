// The budget every screen-building benchmark is measured against: one frame
// at 30 frames per second.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

inline constexpr double kFrameSeconds = 0.033;

// Adds up the time of the timed part of each iteration and reports its
// average as "frameFraction", a plain number (0.25 is a quarter of a frame).
class FrameFraction {
public:
    template <typename Work>
    void time(Work&& work) {
        auto start = std::chrono::steady_clock::now();
        work();
        add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    void add(double seconds) { seconds_ += seconds; }
    void report(benchmark::State& state) const {
        state.counters["frameFraction"] =
            benchmark::Counter(seconds_ / kFrameSeconds, benchmark::Counter::kAvgIterations);
    }

private:
    double seconds_ = 0;
};

}  // namespace bench
