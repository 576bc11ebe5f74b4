// A stand-in screen for tests of shared code: it sets the back target when
// it loads and builds whatever the test gives it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "lib/screen.h"
#include "support/harness.h"

namespace testing_support {

struct ScreenLog {
    std::vector<std::string> events;
};

void addTestScreen(Harness& h, const std::string& name, std::optional<std::string> previousPage,
                   std::function<void(engine::Scene&)> build = {}, ScreenLog* log = nullptr);

// The same on the app's screen base, for a shared module that a screen places
// on itself and that owns the screen's controls (the dictionary panel): the
// screen's build runs `build`, and being left removes what it owns.
void addTestAppScreen(Harness& h, const std::string& name, std::optional<std::string> previousPage,
                      std::function<void(app::Screen&)> build);

}  // namespace testing_support
