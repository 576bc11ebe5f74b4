// Settings of the deployment (server addresses, form and dictionary
// addresses, the test account, store pages, the window size): the bundle's
// settings.json, overridden key by key by a settings.json in the documents
// directory. No secret has a default.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace app {

class Settings {
public:
    Settings() = default;
    explicit Settings(nlohmann::json values) : values_(std::move(values)) {}

    // Reads both files; a missing or unreadable file adds nothing.
    static Settings load(const std::string& bundleDir, const std::string& documentsDir);

    // The text of a key, or "" when it is missing or not a text.
    std::string text(const std::string& key) const;
    double number(const std::string& key, double fallback) const;
    // A setting used as an int: `fallback` when it is missing, no number, or
    // outside [min, max]; a fraction is cut to its whole part.
    int integer(const std::string& key, int fallback, int min, int max) const;
    void set(const std::string& key, nlohmann::json value) { values_[key] = std::move(value); }

private:
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace app
