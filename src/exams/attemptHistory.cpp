#include "exams/attemptHistory.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/files.h"
#include "core/jsonTable.h"

namespace app::exams {

using json = nlohmann::json;
namespace ondemand = simdjson::ondemand;

namespace {

bool isJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Where the list under `key` stands in the text of a JSON object (its "["),
// or npos when the object lacks the key, and how many keys it has; nothing
// when the key is there twice or holds no list.
struct ListPlace {
    size_t at = std::string::npos;
    size_t keys = 0;
};
std::optional<ListPlace> findList(const simdjson::padded_string& text, std::string_view key) {
    ondemand::parser parser;
    ondemand::document doc;
    ondemand::object object;
    if (parser.iterate(text).get(doc) || doc.get_object().get(object)) return std::nullopt;
    ListPlace place;
    for (auto entry : object) {
        ondemand::field field;
        std::string_view name;
        if (std::move(entry).get(field) || field.unescaped_key().get(name)) return std::nullopt;
        ++place.keys;
        if (name != key) continue;  // its value is skipped
        ondemand::array list;
        std::string_view raw;
        if (place.at != std::string::npos || field.value().get_array().get(list) ||
            list.raw_json().get(raw))
            return std::nullopt;
        place.at = static_cast<size_t>(raw.data() - text.data());
    }
    return place;
}

}  // namespace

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

std::optional<std::string> withAttemptFirst(std::string_view history, const std::string& key,
                                            const json& record) {
    const simdjson::padded_string text(history);
    // The on-demand walk below reads only the keys, so the whole text is
    // checked first.
    simdjson::dom::parser checker;
    simdjson::dom::element root;
    if (checker.parse(text).get(root) || !root.is_object()) return std::nullopt;
    const std::optional<ListPlace> place = findList(text, key);
    if (!place) return std::nullopt;

    const std::string entry = record.dump(-1, ' ', false, json::error_handler_t::replace);
    std::string out(history);
    if (place->at == std::string::npos) {
        const size_t brace = history.find('{');
        out.insert(brace + 1, json(key).dump() + ":[" + entry + "]" + (place->keys ? "," : ""));
        return out;
    }
    size_t next = place->at + 1;
    while (next < history.size() && isJsonSpace(history[next])) ++next;
    out.insert(place->at + 1, history[next] == ']' ? entry : entry + ",");
    return out;
}

bool recordAttempt(App& app, const std::string& kind, const std::string& section,
                   const FieldValue& paper, int right, int wrong) {
    if (right + wrong <= 0) return false;
    const std::string key = historyKey(kind, section);
    json record = attemptRecord(paper, right, wrong, timeStamp(app.platform.system->localTime()));
    const std::string path = app.documentsPath(kHistoryFile);
    if (auto text = readFile(path)) {
        if (auto changed = withAttemptFirst(*text, key, record)) {
            if (writeFileAtomically(path, *changed)) return true;
            app.log(std::string("Could not save ") + kHistoryFile);
            return false;
        }
    }
    // A missing file, and one that is not a history as we write it.
    json history = loadJsonMap(app, kHistoryFile);
    addAttempt(history, key, std::move(record));
    return saveJsonMap(app, kHistoryFile, history);
}

}  // namespace app::exams
