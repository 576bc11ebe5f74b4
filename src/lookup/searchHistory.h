// The online dictionary's search history saveResultsOffline.json: texts,
// newest first, each once, compared byte for byte.
#pragma once

#include <string>
#include <vector>

#include "core/app.h"
#include "core/historyList.h"

namespace app {

inline constexpr const char* kSearchHistoryFile = "saveResultsOffline.json";

// The most entries a tapped suggestion leaves; a submission leaves at most
// kSubmittedHistory, dropping one entry only, so a longer history gathered by
// taps keeps its length.
inline constexpr size_t kTappedHistory = 25;
inline constexpr size_t kSubmittedHistory = 20;

// The texts of the file; an element that is no text is skipped.
std::vector<std::string> loadSearchHistory(App& app);
bool saveSearchHistory(App& app, const std::vector<std::string>& history);

}  // namespace app
