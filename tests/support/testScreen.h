// A stand-in screen for tests of shared code: it sets the back target when
// it loads and builds whatever the test gives it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "support/harness.h"

namespace testing_support {

struct ScreenLog {
    std::vector<std::string> events;
};

void addTestScreen(Harness& h, const std::string& name, std::optional<std::string> previousPage,
                   std::function<void(engine::Scene&)> build = {}, ScreenLog* log = nullptr);

}  // namespace testing_support
