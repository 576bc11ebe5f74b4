#include "core/jsonTable.h"

#include <filesystem>

#include "core/files.h"

namespace app {

using json = nlohmann::json;

json loadJsonMap(App& app, const std::string& name) {
    const std::string path = app.documentsPath(name);
    auto text = readFile(path);
    if (!text) return json::object();
    json map = json::parse(*text, nullptr, false);
    if (map.is_object()) return map;
    if (map.is_array() && map.empty()) return json::object();

    std::error_code ec;
    std::filesystem::rename(path, path + ".bad", ec);
    if (ec) {
        app.log("Could not move unreadable " + name + " aside: " + ec.message());
    } else {
        app.log("Moved unreadable " + name + " aside as " + name + ".bad");
    }
    return json::object();
}

bool saveJsonMap(App& app, const std::string& name, const json& map) {
    // Texts that are no valid UTF-8 are written with replacement characters
    // rather than failing the whole save.
    std::string text =
        map.empty() ? "{}" : map.dump(-1, ' ', false, json::error_handler_t::replace);
    if (writeFileAtomically(app.documentsPath(name), text)) return true;
    app.log("Could not save " + name);
    return false;
}

namespace {

// Keeps an unreadable list file under another name before anything is saved
// over it.
void setListAside(App& app, const std::string& name) {
    const std::string path = app.documentsPath(name);
    std::error_code ec;
    std::filesystem::rename(path, path + ".bad", ec);
    if (ec) {
        app.log("Could not move unreadable " + name + " aside: " + ec.message());
    } else {
        app.log("Moved unreadable " + name + " aside as " + name + ".bad");
    }
}

}  // namespace

std::optional<json> loadJsonList(App& app, const std::string& name) {
    auto text = readFile(app.documentsPath(name));
    if (!text) return std::nullopt;
    json list = json::parse(*text, nullptr, false);
    if (list.is_array()) return list;
    if (list.is_object() && list.empty()) return json::array();
    setListAside(app, name);
    return std::nullopt;
}

bool saveJsonList(App& app, const std::string& name, const json& list) {
    if (!list.is_array() && !list.is_null()) {
        app.log("Could not save " + name + ": not a list");
        return false;
    }
    std::string text =
        list.is_null() ? "[]" : list.dump(-1, ' ', false, json::error_handler_t::replace);
    if (writeFileAtomically(app.documentsPath(name), text)) return true;
    app.log("Could not save " + name);
    return false;
}

}  // namespace app
