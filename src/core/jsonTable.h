// Whole JSON maps and lists kept in files of the documents directory
// (memory.json, saveWords.json, note.json; the combined list's per-book
// files): each load reads the whole file, each save writes the whole table.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/app.h"

namespace app {

// The map in the documents file `name`, always a JSON object. A missing file
// and one holding [] (an empty table) read as an empty map. A file that
// exists but holds no JSON object is moved aside as "<name>.bad" and logged,
// so that no later save overwrites what it held; it too reads as empty. A
// later one goes to "<name>.bad2", "<name>.bad3" ..., never over an earlier.
nlohmann::json loadJsonMap(App& app, const std::string& name);

// Saves `map` (an object; an empty or null one is written as {}) over the
// file `name` atomically. Returns false, logs and leaves the old file when
// it cannot be written.
bool saveJsonMap(App& app, const std::string& name, const nlohmann::json& map);

// The list in the documents file `name`, always a JSON array, or absent when
// there is no file. One holding {} (an empty table) reads as an empty list.
// A file that exists but holds no JSON array is moved aside as
// "<name>.bad" and logged, and reads as absent: a caller that makes the
// missing file anew writes nothing over what it held.
std::optional<nlohmann::json> loadJsonList(App& app, const std::string& name);

// Saves `list` (an array; null is written as []) over the file `name`
// atomically. Returns false, logs and leaves the old file when it cannot be
// written or `list` is no array.
bool saveJsonList(App& app, const std::string& name, const nlohmann::json& list);

}  // namespace app
