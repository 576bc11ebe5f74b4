// The past-exam screens draw their shuffles from the app's random source,
// seeded first with the engine clock in whole seconds: two runs started
// within one second come out in the same order.
#pragma once

#include <random>

#include "core/app.h"

namespace app::exams {

inline void seedFromClock(App& app) {
    app.random.seed(static_cast<std::mt19937::result_type>(app.engine.now() / 1000));
}

}  // namespace app::exams
