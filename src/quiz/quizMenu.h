// The quiz menu's rules: the stored choices, the bookmark and familiarity
// filters with their count, the ten-word minimum of the four-choice modes,
// and the screen each mode starts.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/wordRecord.h"

namespace app::quiz {

// The four-choice modes ("英翻中", "中翻英") need this many words in range.
inline constexpr size_t kFourChoiceMinimum = 10;

// The record "quizMode": 1 "英翻中", 2 "中翻英", 3 "拼字", 4 "熟悉度". "0" (never
// written) and anything out of range read as 1.
int storedMode(const std::string& record);

// The familiarity filter classes of "customMemoryColor": 1 "低", 2 "中",
// 3 "高", 4 not rated, 5 all but "高". "0" and anything out of range read as 1.
int storedClass(const std::string& record);
// The class a tap on the dots moves to: the next one, 1 after 5.
int nextClass(int familiarityClass);
// Whether a word of familiarity `level` (absent: not rated) is in the class.
bool inClass(int familiarityClass, std::optional<int> level);

struct Filters {
    bool bookmarks = false;    // "customSave" 1: only bookmarked words
    bool familiarity = false;  // "customMemory" 1: only words of the class
    int familiarityClass = 1;  // "customMemoryColor"
};
// The filters as the three records hold them ("1" is on).
Filters storedFilters(const std::string& customSave, const std::string& customMemory,
                      const std::string& customMemoryColor);

// The records that pass the filters that are on, in list order, each record
// as often as the list holds it; a record without a word never is in range.
// `bookmarks` and `familiarity` are the maps of saveWords.json and
// memory.json, keyed by the record's "A".
WordList wordsInRange(const WordList& words, const Filters& filters,
                      const nlohmann::json& bookmarks, const nlohmann::json& familiarity);

// The selected mode and the four-choice modes' buttons after a count: below
// the minimum they take no taps and a four-choice selection moves to 3; at
// or above it they open again, and the selection stays where it is.
struct ModeChoice {
    int mode;
    bool fourChoiceOpen;
};
ModeChoice applyMinimum(int mode, size_t wordsInRange);

// The scene a mode starts: "gameplay", "gameplay1" or "gameplayMemory".
std::string sceneForMode(int mode);

}  // namespace app::quiz
