// The JSON texts of the past exams that are compiled into the app (the files
// of src/exams/data, and the old question bank src/exams/bank/oldBank.json,
// embedded by the build).
#pragma once

#include <string_view>

namespace app::exams {

// The text of the compiled-in file `name` (without ".json"), or "" when
// there is no such file.
std::string_view embeddedText(std::string_view name);

}  // namespace app::exams
