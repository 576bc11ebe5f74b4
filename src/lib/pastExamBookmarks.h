// The past-exam bookmark map pastExam.json: question ids of the question
// screen and the old question bank's keys ("2_105_7") side by side, each with
// the value 1 while bookmarked. Nothing walks the whole map: a key is looked
// up, or turned over and the map saved whole with everything else it holds.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "core/app.h"

namespace app::pastExamBookmarks {

inline constexpr const char* kFile = "pastExam.json";

// Whether the map bookmarks `key`: its value is the number 1.
bool check(const nlohmann::json& map, const std::string& key);

// Whether pastExam.json bookmarks `key` (a missing file bookmarks nothing).
bool isBookmarked(App& app, const std::string& key);

// Reads the map, turns the bookmark of `key` over and saves the map; returns
// whether the file now bookmarks the key, which is what it held before when
// the save failed.
bool toggle(App& app, const std::string& key);

}  // namespace app::pastExamBookmarks
