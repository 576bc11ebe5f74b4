// A search history: texts, newest first, each once, compared byte for byte,
// kept in a JSON list file of the documents folder. The online dictionary
// and the dictionary panel keep theirs this way.
#pragma once

#include <string>
#include <vector>

#include "core/app.h"

namespace app {

// The texts of the list file `name`, in its order; an element that is no
// text is skipped, and a missing or unreadable file is an empty history.
std::vector<std::string> loadHistory(App& app, const std::string& name);
bool saveHistory(App& app, const std::string& name, const std::vector<std::string>& history);

// Puts `word` at the front, removes its later repeats and, when the history
// then holds more than `limit` entries, its last one.
void addToHistory(std::vector<std::string>& history, const std::string& word, size_t limit);

}  // namespace app
