/*
 * Turns the menu's stored records into checked choices and applies them to a word list.
 * wordsInRange takes the filters that storedFilters parsed, and the size of its result goes to
 * applyMinimum, which may change the mode before sceneForMode names the scene. No state is kept
 * here; records and maps come in as arguments.
 */
#include "quiz/quizMenu.h"

#include <cmath>

#include "core/records.h"
#include "lib/memoryBtn.h"
#include "lib/saveBtn.h"
#include "quiz/quizRun.h"

namespace app::quiz {

namespace {

// A whole number from `low` to `high` in the record, else `fallback`.
int storedChoice(const std::string& record, int low, int high, int fallback) {
    std::optional<double> value = parseNumber(record);
    // The range is tested before the cast, because casting a double that does not fit an int is
    // undefined. NaN is refused too, as it never equals its own floor.
    if (!value || *value != std::floor(*value) || *value < low || *value > high) return fallback;
    return static_cast<int>(*value);
}

}  // namespace

int storedMode(const std::string& record) {
    return storedChoice(record, 1, 4, 1);
}

int storedClass(const std::string& record) {
    return storedChoice(record, 1, 5, 1);
}

int nextClass(int familiarityClass) {
    // A class outside 1 to 5 also leads to 1.
    return familiarityClass >= 1 && familiarityClass < 5 ? familiarityClass + 1 : 1;
}

bool inClass(int familiarityClass, std::optional<int> level) {
    switch (familiarityClass) {
        case 4:
            return !level;
        case 5:
            // An absent level differs from 3 as well, so unrated words belong to this class.
            return level != 3;
        default:
            // An absent level equals no number, so unrated words fail classes 1 to 3.
            return level == familiarityClass;
    }
}

Filters storedFilters(const std::string& customSave, const std::string& customMemory,
                      const std::string& customMemoryColor) {
    return {parseNumber(customSave) == 1.0, parseNumber(customMemory) == 1.0,
            storedClass(customMemoryColor)};
}

WordList wordsInRange(const WordList& words, const Filters& filters,
                      const nlohmann::json& bookmarks, const nlohmann::json& familiarity) {
    WordList kept;
    kept.reserve(words.size());
    for (const WordPtr& word : words) {
        // Must come first: the lookups below read word->A, and the pointer may be null.
        if (!isAskable(word)) continue;
        if (filters.bookmarks && !saveBtn::check(bookmarks, word->A)) continue;
        if (filters.familiarity &&
            !inClass(filters.familiarityClass, memoryBtn::check(familiarity, word->A)))
            continue;
        kept.push_back(word);
    }
    return kept;
}

ModeChoice applyMinimum(int mode, size_t wordsInRange) {
    if (wordsInRange >= kFourChoiceMinimum) return {mode, true};
    // With 9 words, mode 2 becomes 3 while mode 4 stays 4.
    return {mode == 1 || mode == 2 ? 3 : mode, false};
}

std::string sceneForMode(int mode) {
    switch (mode) {
        case 3:
            return "gameplay1";
        case 4:
            return "gameplayMemory";
        default:
            return "gameplay";
    }
}

}  // namespace app::quiz
