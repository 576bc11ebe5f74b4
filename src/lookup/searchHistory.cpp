/*
 * Binds the shared history list's load and save to the search history's own file.
 */
#include "lookup/searchHistory.h"

namespace app {

std::vector<std::string> loadSearchHistory(App& app) {
    return loadHistory(app, kSearchHistoryFile);
}

bool saveSearchHistory(App& app, const std::vector<std::string>& history) {
    return saveHistory(app, kSearchHistoryFile, history);
}

}  // namespace app
