// The bookmark marker: a heart that each tap turns on or off, stored in the
// bookmark map saveWords.json (word "A" -> 1; removing the bookmark removes
// the key). The map is keyed by the word alone, so a bookmark holds in every
// book with that word.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/app.h"
#include "engine/displayObject.h"
#include "lib/markerTouch.h"

namespace app::saveBtn {

inline constexpr const char* kFile = "saveWords.json";

// One reading of the bookmark map, which a list shares between the hearts
// of all its rows to draw them; never changed in place.
using MapReading = std::shared_ptr<const nlohmann::json>;
MapReading readMap(App& app);

// 1 when the map bookmarks the word (its value is 1), else absent.
std::optional<int> check(const nlohmann::json& map, const std::string& word);
// The same, reading saveWords.json at every call.
std::optional<int> check(App& app, const std::string& word);

// The heart for `word`: a group added to `parent`, centred on (x, y), that
// its caller owns and removes. It is drawn from `shown`, or from
// saveWords.json read now when none is given. A tap reads saveWords.json
// afresh, toggles the word there and saves it, so hearts on the same map
// never undo each other; the heart then shows what was saved. While a touch
// is on the heart, the touch guard isHeartPress is set; it clears 30 ms
// after the touch ends. `touch` says where it takes those taps.
engine::GroupPtr showBtn(App& app, const std::string& word, engine::Group& parent, double x,
                         double y, MapReading shown = nullptr, MarkerTouch touch = {});

// The heart that the word card or a quiz screen shows for its one word; the
// screen removes it before it makes the next.
std::weak_ptr<engine::Group>& saveGroup0(App& app);

}  // namespace app::saveBtn
