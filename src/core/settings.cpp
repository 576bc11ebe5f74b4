/*
 * Merges two JSON files into one object and reads typed values from it. A value of the wrong type
 * counts as absent, so the getters give their default instead of throwing.
 */
#include "core/settings.h"

#include <fstream>

namespace app {

static nlohmann::json readObject(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nlohmann::json::object();
    // With exceptions off, malformed text gives a discarded value, which is no object and so
    // becomes an empty one.
    auto j = nlohmann::json::parse(in, nullptr, false);
    return j.is_object() ? j : nlohmann::json::object();
}

Settings Settings::load(const std::string& bundleDir, const std::string& documentsDir) {
    nlohmann::json merged = readObject(bundleDir + "/settings.json");
    // Named: items() refers into the object, which must outlive the loop.
    nlohmann::json overrides = readObject(documentsDir + "/settings.json");
    // Replaces top-level values whole: a nested object here drops the bundle's keys inside it.
    for (auto& [key, value] : overrides.items()) merged[key] = value;
    return Settings(std::move(merged));
}

std::string Settings::text(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : "";
}

double Settings::number(const std::string& key, double fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_number() ? it->get<double>() : fallback;
}

int Settings::integer(const std::string& key, int fallback, int min, int max) const {
    // The range is checked before the fraction is cut: 5.9 with a max of 5 gives the fallback, not
    // 5.
    double value = number(key, fallback);
    // Also false for NaN, so the cast below is always defined.
    if (!(value >= min && value <= max)) return fallback;
    return static_cast<int>(value);
}

}  // namespace app
