// What the essay list hands the essay reader, and the tab it reopens on.
#pragma once

#include <optional>
#include <vector>

#include "essays/articleSets.h"

namespace app {

struct ArticleState {
    // The current tab, 1 (學測) or 2 (指考), as a tab set it; unset at start,
    // which reads as 1. Kept for the run, never saved.
    std::optional<int> articleSelect;
    // The year groups of the current tab's set, and the one opened last
    // (from 1).
    std::vector<YearGroup> allArticles;
    int selectArticle = 0;
};

}  // namespace app
