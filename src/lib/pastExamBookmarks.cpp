/*
 * Looks up and flips marks in a JSON map; each call that takes the app loads the map anew, so no
 * state is kept here.
 */
#include "lib/pastExamBookmarks.h"

#include "core/jsonTable.h"

namespace app::pastExamBookmarks {

using json = nlohmann::json;

bool check(const json& map, const std::string& key) {
    if (!map.is_object()) return false;
    auto it = map.find(key);
    // Compared as a double, so 1.0 counts, but true or the text "1" does not.
    return it != map.end() && it->is_number() && it->get<double>() == 1;
}

bool isBookmarked(App& app, const std::string& key) {
    return check(loadJsonMap(app, kFile), key);
}

bool toggle(App& app, const std::string& key) {
    json map = loadJsonMap(app, kFile);
    const bool was = check(map, key);
    if (was) {
        map.erase(key);
    } else {
        map[key] = 1;
    }
    return saveJsonMap(app, kFile, map) ? !was : was;
}

}  // namespace app::pastExamBookmarks
