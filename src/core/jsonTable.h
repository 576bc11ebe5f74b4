// Whole JSON maps and lists kept in files of the documents directory
// (memory.json, saveWords.json, note.json; customWords.json): each load reads
// the whole file, each save writes the whole table.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "core/app.h"

namespace app {

// The map in the documents file `name`, always a JSON object. A missing file
// and one holding [] (an empty table) read as an empty map. A file that
// exists but holds no JSON object is moved aside as "<name>.bad" and logged,
// so that no later save overwrites what it held; it too reads as empty.
nlohmann::json loadJsonMap(App& app, const std::string& name);

// Saves `map` (an object; an empty or null one is written as {}) over the
// file `name` atomically. Returns false, logs and leaves the old file when
// it cannot be written.
bool saveJsonMap(App& app, const std::string& name, const nlohmann::json& map);

// The list in the documents file `name`, always a JSON array; a missing file
// reads as an empty list, and one that holds no JSON array is moved aside as
// for a map.
nlohmann::json loadJsonList(App& app, const std::string& name);

// Saves `list` (an array) over the file `name` atomically, as saveJsonMap.
bool saveJsonList(App& app, const std::string& name, const nlohmann::json& list);

}  // namespace app
