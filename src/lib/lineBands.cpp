/*
 * Works in two passes, because cutting a word at the bottom needs the y of a line laid out after
 * it.
 */
#include "lib/lineBands.h"

#include <algorithm>

namespace app {

void keepTouchesInLineBands(const std::vector<engine::ObjectPtr>& words) {
    std::vector<double> lines;
    std::vector<size_t> lineOf;
    for (size_t i = 0; i < words.size(); ++i) {
        // Exact comparison: a y differing at all opens a new line.
        if (i == 0 || words[i]->y != words[i - 1]->y) lines.push_back(words[i]->y);
        lineOf.push_back(lines.size() - 1);
    }
    for (size_t i = 0; i < words.size(); ++i) {
        engine::DisplayObject& word = *words[i];
        const size_t line = lineOf[i];
        engine::Bounds area = word.localBox();
        // Relative to the word's centre: lines at 100 and 120 meet at +10 and -10.
        if (line > 0) area.yMin = std::max(area.yMin, (lines[line - 1] - word.y) / 2);
        if (line + 1 < lines.size())
            area.yMax = std::min(area.yMax, (lines[line + 1] - word.y) / 2);
        word.touchArea = area;
    }
}

}  // namespace app
