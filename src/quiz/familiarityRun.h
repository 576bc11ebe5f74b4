// The familiarity run's rules: the box tint of a word's level, whether its
// phonetics show, and a rating with its tally for the results screen.
#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/color.h"

namespace app::quiz {

// How many words were rated 1 "低", 2 "中" and 3 "高" in the run.
using MemoryCount = std::array<int, 3>;

// A rating: the word's entry in the kept familiarity map becomes the level
// and the level's counter goes up. A level other than 1 to 3, a record
// without a word or a map that is no JSON object change nothing and are
// refused. The caller saves the map.
bool rate(nlohmann::json& familiarity, const std::string& word, int level,
          MemoryCount& memoryCountArray);

// The question box: a rated word in its level's colour (`levelColor`, an
// entry of memoryRgb) at an alpha that follows the background, 0.22 on
// white; a word without a level in the theme tint at 0.18.
engine::Color boxTint(std::optional<engine::Color> levelColor, double mainBgColor, double rgb1,
                      double rgb2, double rgb3);

// Phonetics "B" show under the word, in brackets, unless empty or ".".
bool showsPhonetics(const std::string& phonetics);
std::string phoneticsText(const std::string& phonetics);

}  // namespace app::quiz
