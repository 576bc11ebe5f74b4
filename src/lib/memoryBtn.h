// The familiarity marker: two discs in the colours of the word's level in the
// familiarity map memory.json (word "A" -> 1 "低", 2 "中", 3 "高"; absent: not
// rated). A tap opens the popup "熟悉度" with the three levels; a choice saves
// the map and recolours the marker. The map is keyed by the word alone, so a
// level holds in every book with that word.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/app.h"
#include "engine/displayObject.h"

namespace app::memoryBtn {

inline constexpr const char* kFile = "memory.json";

// The familiarity map as markers hold it: read once, shared between the
// markers that were made from one reading, never changed in place.
using MapCopy = std::shared_ptr<const nlohmann::json>;
MapCopy readMap(App& app);

// The word's level (1, 2 or 3) in the map; absent when the word is not rated.
// A value that is no level 1 to 3 reads as not rated.
std::optional<int> check(const nlohmann::json& map, const std::string& word);
// The same, reading memory.json at every call.
std::optional<int> check(App& app, const std::string& word);

// The marker for `word`: a group added to `parent`, centred on (x, y), that
// its caller owns and removes. It keeps `copy` as its copy of the map, or
// reads memory.json when none is given; a choice in its popup updates that
// copy and saves it whole.
engine::GroupPtr showBtn(App& app, const std::string& word, engine::Group& parent, double x,
                         double y, MapCopy copy = nullptr);

// A group added to `parent` whose origin is the content area's top-left
// corner wherever `parent` lies: the popup of a marker covers the screen.
engine::GroupPtr popupGroup(App& app, engine::Group& parent);

// The marker that the word card or a quiz screen shows for its one word;
// the screen removes it before it makes the next.
std::weak_ptr<engine::Group>& memoryGroup0(App& app);

}  // namespace app::memoryBtn
