#include "core/jsonTable.h"

#include <filesystem>

#include "core/files.h"

namespace app {

using json = nlohmann::json;

namespace {

void moveAside(App& app, const std::string& name) {
    const std::string path = app.documentsPath(name);
    std::error_code ec;
    std::filesystem::rename(path, path + ".bad", ec);
    if (ec) {
        app.log("Could not move unreadable " + name + " aside: " + ec.message());
    } else {
        app.log("Moved unreadable " + name + " aside as " + name + ".bad");
    }
}

bool save(App& app, const std::string& name, const std::string& text) {
    if (writeFileAtomically(app.documentsPath(name), text)) return true;
    app.log("Could not save " + name);
    return false;
}

// Texts that are no valid UTF-8 are written with replacement characters
// rather than failing the whole save.
std::string dump(const json& table) {
    return table.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

json loadJsonMap(App& app, const std::string& name) {
    auto text = readFile(app.documentsPath(name));
    if (!text) return json::object();
    json map = json::parse(*text, nullptr, false);
    if (map.is_object()) return map;
    if (map.is_array() && map.empty()) return json::object();
    moveAside(app, name);
    return json::object();
}

bool saveJsonMap(App& app, const std::string& name, const json& map) {
    return save(app, name, map.empty() ? "{}" : dump(map));
}

json loadJsonList(App& app, const std::string& name) {
    auto text = readFile(app.documentsPath(name));
    if (!text) return json::array();
    json list = json::parse(*text, nullptr, false);
    if (list.is_array()) return list;
    moveAside(app, name);
    return json::array();
}

bool saveJsonList(App& app, const std::string& name, const json& list) {
    return save(app, name, list.is_array() ? dump(list) : "[]");
}

}  // namespace app
