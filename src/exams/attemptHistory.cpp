#include "exams/attemptHistory.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/jsonTable.h"

namespace app::exams {

using json = nlohmann::json;

int accuracy(int right, int wrong) {
    const double r = std::max(right, 0), w = std::max(wrong, 0);
    const int percent = static_cast<int>(std::ceil(100 * r / (r + w + 0.001)));
    return percent == 100 && w > 0 ? 99 : percent;
}

std::string timeStamp(const engine::LocalTime& time) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", time.year, time.month, time.day,
                  time.hour, time.minute);
    return text;
}

std::string historyKey(const std::string& kind, const std::string& section) {
    return kind + "_" + section;
}

json attemptRecord(const FieldValue& paper, int right, int wrong, const std::string& time) {
    json n;
    if (const double* year = std::get_if<double>(&paper)) {
        // A whole year is written as a whole number (109, not 109.0).
        if (std::floor(*year) == *year && std::abs(*year) < 1e15)
            n = static_cast<int64_t>(*year);
        else
            n = *year;
    } else {
        n = fieldText(paper);
    }
    return {{"n", std::move(n)}, {"w", wrong}, {"r", right}, {"t", time}};
}

void addAttempt(json& history, const std::string& key, json record) {
    json& list = history[key];
    if (!list.is_array()) list = json::array();
    list.insert(list.begin(), std::move(record));
}

bool recordAttempt(App& app, const std::string& kind, const std::string& section,
                   const FieldValue& paper, int right, int wrong) {
    if (right + wrong <= 0) return false;
    json history = loadJsonMap(app, kHistoryFile);
    addAttempt(history, historyKey(kind, section),
               attemptRecord(paper, right, wrong, timeStamp(app.platform.system->localTime())));
    return saveJsonMap(app, kHistoryFile, history);
}

}  // namespace app::exams
