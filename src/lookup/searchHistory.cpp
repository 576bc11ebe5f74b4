#include "lookup/searchHistory.h"

#include <algorithm>

#include "core/jsonTable.h"

namespace app {

std::vector<std::string> loadSearchHistory(App& app) {
    std::vector<std::string> history;
    for (const auto& element :
         loadJsonList(app, kSearchHistoryFile).value_or(nlohmann::json::array()))
        if (element.is_string()) history.push_back(element.get<std::string>());
    return history;
}

bool saveSearchHistory(App& app, const std::vector<std::string>& history) {
    return saveJsonList(app, kSearchHistoryFile, nlohmann::json(history));
}

void addToHistory(std::vector<std::string>& history, const std::string& word, size_t limit) {
    history.erase(std::remove(history.begin(), history.end(), word), history.end());
    history.insert(history.begin(), word);
    if (history.size() > limit) history.pop_back();
}

}  // namespace app
