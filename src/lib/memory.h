// A second familiarity marker beside memoryBtn, on the same map memory.json
// and read the same way: a single disc in its own colours of the
// levels, and a popup of three unlabelled squares that only a choice
// closes. Its check reads the map and tells nothing.
#pragma once

#include <optional>
#include <string>

#include "core/app.h"
#include "engine/displayObject.h"
#include "lib/memoryBtn.h"

namespace app::memory {

// Reads memory.json and always returns absent.
std::optional<int> check(App& app, const std::string& word);

// The marker for `word`: a group added to `parent`, centred on (x, y), that
// its caller owns. It is drawn from `shown`, or from memory.json read now
// when none is given; a choice in its popup reads memory.json afresh and
// saves it with that one change.
engine::GroupPtr showBtn(App& app, const std::string& word, engine::Group& parent, double x,
                         double y, memoryBtn::MapReading shown = nullptr);

// The colour of level 1, 2 or 3 with its opacity.
engine::Color levelColor(int level);

}  // namespace app::memory
