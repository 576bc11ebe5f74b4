/*
 * Turns the stored attempt lists into typed values for the screens. Each field is read through a
 * helper that tests its type first, because the JSON library throws when a value is converted to
 * the wrong one; a damaged field therefore costs only itself, not the list.
 */
#include "exams/attemptList.h"

#include <climits>
#include <cmath>

namespace app::exams {

using json = nlohmann::json;

namespace {

int countOf(const json& record, const char* field) {
    auto it = record.find(field);
    if (it == record.end() || !it->is_number()) return 0;
    const double v = it->get<double>();
    // The range is tested before the cast, since converting a double that int cannot hold is
    // undefined: 7.0 gives 7, while -1, 2.5 and 3e9 give 0.
    return v >= 0 && v <= INT_MAX && v == std::floor(v) ? static_cast<int>(v) : 0;
}

FieldValue valueOf(const json& record, const char* field) {
    auto it = record.find(field);
    if (it == record.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return it->get<double>();
    return {};
}

}  // namespace

std::vector<Attempt> attemptsOf(const json& history, const std::string& key) {
    std::vector<Attempt> attempts;
    if (!history.is_object()) return attempts;
    auto list = history.find(key);
    if (list == history.end() || !list->is_array()) return attempts;
    for (const json& record : *list) {
        if (!record.is_object()) continue;
        const FieldValue t = valueOf(record, "t");
        attempts.push_back(
            {valueOf(record, "n"), countOf(record, "r"), countOf(record, "w"),
             std::holds_alternative<std::string>(t) ? std::get<std::string>(t) : std::string()});
    }
    return attempts;
}

std::string paperTitle(const FieldValue& n) {
    if (const auto* text = std::get_if<std::string>(&n); text && *text == "隨機試題") return *text;
    return fieldText(n) + "年考古題";
}

}  // namespace app::exams
