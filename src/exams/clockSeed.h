// The past-exam screens draw their shuffles from the app's random source,
// seeded first with the wall clock in whole seconds: two runs started within
// one second come out in the same order, and runs started at other times,
// in this launch or another, in other orders. (The engine clock would not
// do: it starts at 0 with every launch.)
#pragma once

#include <random>

#include "core/app.h"

namespace app::exams {

inline void seedFromClock(App& app) {
    app.random.seed(
        static_cast<std::mt19937::result_type>(app.platform.system->wallClockSeconds()));
}

}  // namespace app::exams
