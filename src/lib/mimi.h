// A module holding a copy of two members of the alert module, its number
// field and its logging function. No module loads it.
#pragma once

#include <string>

#include "core/app.h"
#include "lib/alert.h"

namespace app::mimi {

inline constexpr int hh = app::hh;

// Logs the value, as the alert module's ssaaa does.
void ssaaa(App& app, const std::string& value);

}  // namespace app::mimi
