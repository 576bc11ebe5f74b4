// A second familiarity marker beside memoryBtn, on the same map memory.json
// and with the same kind of copy: a single disc in its own colours of the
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
// its caller owns. It keeps `copy` as its copy of the map, or reads
// memory.json when none is given; a choice in its popup updates that copy
// and saves it whole.
engine::GroupPtr showBtn(App& app, const std::string& word, engine::Group& parent, double x,
                         double y, memoryBtn::MapCopy copy = nullptr);

// The colour of level 1, 2 or 3 with its opacity.
engine::Color levelColor(int level);

}  // namespace app::memory
