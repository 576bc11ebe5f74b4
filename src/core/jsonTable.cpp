#include "core/jsonTable.h"

#include <filesystem>
#include <optional>

#include "core/files.h"
#include "core/jsonText.h"

namespace app {

using json = nlohmann::json;

// The ending of the first free name for a copy set aside: ".bad", then
// ".bad2", ".bad3" ..., so that no copy replaces an earlier one. Anything
// at a name (a file, a folder) makes it taken. Absent when a name cannot
// even be looked up.
static std::optional<std::string> freeAsideName(const std::string& path) {
    namespace fs = std::filesystem;
    for (int n = 1;; ++n) {
        std::string ending = n == 1 ? ".bad" : ".bad" + std::to_string(n);
        std::error_code ec;
        fs::file_type type = fs::symlink_status(path + ending, ec).type();
        if (type == fs::file_type::not_found) return ending;
        if (type == fs::file_type::none) return std::nullopt;
    }
}

// Keeps an unreadable table file under a name of its own before anything is
// saved over it.
static void setAside(App& app, const std::string& name) {
    const std::string path = app.documentsPath(name);
    std::error_code ec;
    std::optional<std::string> aside = freeAsideName(path);
    if (aside) std::filesystem::rename(path, path + *aside, ec);
    if (!aside || ec) {
        app.log("Could not move unreadable " + name +
                " aside: " + (aside ? ec.message() : "no free name"));
    } else {
        app.log("Moved unreadable " + name + " aside as " + name + *aside);
    }
}

json loadJsonMap(App& app, const std::string& name) {
    auto text = readFile(app.documentsPath(name));
    if (!text) return json::object();
    json map = json::parse(*text, nullptr, false);
    if (map.is_object()) return map;
    if (map.is_array() && map.empty()) return json::object();
    setAside(app, name);
    return json::object();
}

bool saveJsonMap(App& app, const std::string& name, const json& map) {
    // Texts that are no valid UTF-8 are written with replacement characters
    // rather than failing the whole save.
    std::string text = map.empty() ? "{}" : jsonText(map);
    if (writeFileAtomically(app.documentsPath(name), text)) return true;
    app.log("Could not save " + name);
    return false;
}

std::optional<json> loadJsonList(App& app, const std::string& name) {
    auto text = readFile(app.documentsPath(name));
    if (!text) return std::nullopt;
    json list = json::parse(*text, nullptr, false);
    if (list.is_array()) return list;
    if (list.is_object() && list.empty()) return json::array();
    setAside(app, name);
    return std::nullopt;
}

bool saveJsonList(App& app, const std::string& name, const json& list) {
    if (!list.is_array() && !list.is_null()) {
        app.log("Could not save " + name + ": not a list");
        return false;
    }
    std::string text = list.is_null() ? "[]" : jsonText(list);
    if (writeFileAtomically(app.documentsPath(name), text)) return true;
    app.log("Could not save " + name);
    return false;
}

}  // namespace app
