#include "core/jsonTable.h"

#include <filesystem>

#include "core/files.h"
#include "core/jsonText.h"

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
    std::string text = map.empty() ? "{}" : jsonText(map);
    if (writeFileAtomically(app.documentsPath(name), text)) return true;
    app.log("Could not save " + name);
    return false;
}

}  // namespace app
