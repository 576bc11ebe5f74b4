/*
 * Checks and records familiarity ratings, and derives the question box's tint and the phonetics
 * line.
 */
#include "quiz/familiarityRun.h"

#include <cmath>

#include "quiz/quizRun.h"

namespace app::quiz {

bool rate(nlohmann::json& familiarity, const std::string& word, int level,
          MemoryCount& memoryCountArray) {
    // Everything is checked before the first write, so map and tally change together or not at
    // all.
    if (level < 1 || level > 3 || word.empty() || !familiarity.is_object()) return false;
    familiarity[word] = level;
    ++memoryCountArray[static_cast<size_t>(level - 1)];
    return true;
}

engine::Color boxTint(std::optional<engine::Color> levelColor, double mainBgColor, double rgb1,
                      double rgb2, double rgb3) {
    if (!levelColor) return themeTint(rgb1, rgb2, rgb3, 0.18);
    engine::Color c = *levelColor;
    // Black background: |0.36 - 0.22| = 0.14; the alpha falls to zero near 0.39.
    c.a = std::abs((1 - mainBgColor) * 0.36 - 0.22);
    return c;
}

bool showsPhonetics(const std::string& phonetics) {
    return !phonetics.empty() && phonetics != ".";
}

std::string phoneticsText(const std::string& phonetics) {
    return "[" + phonetics + "]";
}

}  // namespace app::quiz
