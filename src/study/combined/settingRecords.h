// How the combined list's pages read their setting records. A record never
// written reads "0"; each reader gives "0" its own default, and a value
// outside what the setting offers reads as that default too.
#pragma once

#include <string>

#include "core/app.h"

namespace app {

// A whole number in [lo, hi], else `fallback`.
int choiceRecord(const App& app, const std::string& key, int lo, int hi, int fallback);

// A number in [lo, hi], else `fallback`.
double rangedRecord(const App& app, const std::string& key, double lo, double hi, double fallback);

// A row button's flag: 2 hides the button, any other value shows it.
bool buttonShown(const App& app, const std::string& key);

// A switch: on when the record is not 0.
bool switchedOn(const App& app, const std::string& key);

}  // namespace app
