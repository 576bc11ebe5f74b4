/*
 * Keeps a newest-first list of texts on top of the JSON list files, which handle missing and
 * unreadable files.
 */
#include "core/historyList.h"

#include <algorithm>

#include "core/jsonTable.h"

namespace app {

std::vector<std::string> loadHistory(App& app, const std::string& name) {
    std::vector<std::string> history;
    for (const auto& element : loadJsonList(app, name).value_or(nlohmann::json::array()))
        if (element.is_string()) history.push_back(element.get<std::string>());
    return history;
}

bool saveHistory(App& app, const std::string& name, const std::vector<std::string>& history) {
    return saveJsonList(app, name, nlohmann::json(history));
}

void addToHistory(std::vector<std::string>& history, const std::string& word, size_t limit) {
    history.erase(std::remove(history.begin(), history.end(), word), history.end());
    history.insert(history.begin(), word);
    // A call adds at most one entry, so one removal is enough; a list already over the limit just
    // stops growing.
    if (history.size() > limit) history.pop_back();
}

}  // namespace app
