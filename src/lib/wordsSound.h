#pragma once

#include <string>

#include "core/app.h"

namespace app {

// Stops any speech and speaks English text at the student's speech rate.
void wordsSound1(App& app, const std::string& text);

// The rate of the record "page07_mode8"; "0" (never set) is 0.9.
double speechRate(const App& app);

}  // namespace app
