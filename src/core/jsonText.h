// JSON text of values that hold text from outside the app (typed, decoded,
// downloaded).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace app {

// `value` as compact JSON text. A text that is no valid UTF-8 is written
// with replacement characters (U+FFFD) where the library's own dump would
// throw, so such input never stops the app.
std::string jsonText(const nlohmann::json& value);

}  // namespace app
