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
#include "lib/markerTouch.h"

namespace app::memoryBtn {

inline constexpr const char* kFile = "memory.json";

// One reading of the familiarity map, which a list shares between the
// markers of all its rows to draw them; never changed in place.
using MapReading = std::shared_ptr<const nlohmann::json>;
MapReading readMap(App& app);

// The word's level (1, 2 or 3) in the map; absent when the word is not rated.
// A value that is no level 1 to 3 reads as not rated.
std::optional<int> check(const nlohmann::json& map, const std::string& word);
// The same, reading memory.json at every call.
std::optional<int> check(App& app, const std::string& word);

// The marker for `word`: a group added to `parent`, centred on (x, y), that
// its caller owns and removes. It is drawn from `shown`, or from memory.json
// read now when none is given. A choice in its popup reads memory.json
// afresh and saves it with that one change, so markers on the same map
// never undo each other's choices; the marker then shows what was saved.
// `touch` says where it takes the taps that open the popup.
engine::GroupPtr showBtn(App& app, const std::string& word, engine::Group& parent, double x,
                         double y, MapReading shown = nullptr, MarkerTouch touch = {});

// A group added to `parent` whose origin is the content area's top-left
// corner wherever `parent` lies: the popup of a marker covers the screen.
engine::GroupPtr popupGroup(App& app, engine::Group& parent);

// The marker that the word card or a quiz screen shows for its one word;
// the screen removes it before it makes the next.
std::weak_ptr<engine::Group>& memoryGroup0(App& app);

}  // namespace app::memoryBtn
