// The online dictionary: a word opens the student's chosen dictionary, a
// phrase the translation page, in the web overlay.
#pragma once

#include <optional>
#include <string>

#include "core/app.h"

namespace app {

// Looks `word` up (a word, a phrase or a sentence). The group is not used;
// callers pass the one they draw into. `mode` is handed to the overlay
// ("hide" opens it out of sight).
void webDictionary(App& app, const std::string& word, engine::Group* group = nullptr,
                   const std::optional<std::string>& mode = std::nullopt);

// Opens an image search for `word`. The group is not used.
void webGoogleImage(App& app, const std::string& word, engine::Group* group = nullptr);

}  // namespace app
