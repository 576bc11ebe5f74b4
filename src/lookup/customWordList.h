// The student's own word list customWords.json: an array of entries, newest
// first, each {"A": word, "B": phonetics, "C": note}, no two with the same
// "A". The toggle puts a word in or takes it out; the hearts of the own word
// list and of the online dictionary's search history use it.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/wordPool.h"

namespace app {

inline constexpr const char* kCustomWordsFile = "customWords.json";

// One entry as the screens read it: an absent or non-text field is empty.
struct CustomWord {
    std::string A, B, C;
};

// The entry at `element`, when it is an object with a text "A" that is not
// empty; other elements are no entries.
std::optional<CustomWord> customWord(const nlohmann::json& element);

// The whole file (an empty list when it is missing or unreadable).
nlohmann::json loadCustomWords(App& app);
bool saveCustomWords(App& app, const nlohmann::json& list);

// Whether the file holds an entry whose "A" is `word`.
bool isCustomWord(const nlohmann::json& list, const std::string& word);

// The position, from 1, of the first entry whose "A" is `word`.
std::optional<int> customWordPosition(const nlohmann::json& list, const std::string& word);

// The record of the pool that fills a new entry for `word`: the first, in
// pool order, whose "A" is the word with ASCII case ignored. An exact match
// only, so that "cat" never takes the meaning of "category".
const WordRecord* autoFillRecord(const std::vector<PoolBook>& books, const std::string& word);

enum class ToggleResult { Added, Removed, NotSaved };

// Takes `word` out of the list when an entry holds it exactly, else puts it
// in at the front, filled from the word pool when the record
// "autoInputMyWords" reads 0. A save that fails changes nothing.
ToggleResult toggleCustomWord(App& app, const std::string& word);

}  // namespace app
