/*
 * Reads numeric setting records and turns missing or unusable values into defaults.
 */
#include "study/combined/settingRecords.h"

#include <cmath>

namespace app {

int choiceRecord(const App& app, const std::string& key, int lo, int hi, int fallback) {
    double v = app.records.number(key).value_or(0);
    // A record of 2.5 within 1 to 5 gives the fallback, and so does NaN, which fails both
    // comparisons.
    return v >= lo && v <= hi && std::floor(v) == v ? static_cast<int>(v) : fallback;
}

double rangedRecord(const App& app, const std::string& key, double lo, double hi, double fallback) {
    double v = app.records.number(key).value_or(0);
    return v >= lo && v <= hi ? v : fallback;
}

bool buttonShown(const App& app, const std::string& key) {
    // An empty optional differs from 2.0, so a missing record shows the button.
    return app.records.number(key) != 2.0;
}

bool switchedOn(const App& app, const std::string& key) {
    return app.records.number(key).value_or(0) != 0;
}

}  // namespace app
