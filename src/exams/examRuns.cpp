/*
 * Joins the run lists of the chosen papers, numbers and filters the questions, then shuffles them
 * singly or in passage groups. The numbers are written to the shared question objects, so building
 * a run overwrites those of an earlier run over the same objects.
 */
#include "exams/examRuns.h"

#include <numeric>

#include "exams/examSources.h"

namespace app::exams {

std::vector<QuestionList> passageGroups(const QuestionList& run) {
    std::vector<QuestionList> groups;
    for (size_t i = 0; i < run.size(); ++i) {
        // For passages a, a, b, c, c the groups are a, a, b and c, c: the b differs from the a
        // before it, but no second b follows, so it opens no group.
        const bool opens = i == 0 || (i + 1 < run.size() && run[i]->QQ != run[i - 1]->QQ &&
                                      run[i]->QQ == run[i + 1]->QQ);
        if (opens) groups.emplace_back();
        groups.back().push_back(run[i]);
    }
    return groups;
}

QuestionList buildRun(const std::vector<Paper>& listed, size_t position, bool bookmarkedOnly,
                      const nlohmann::json& bookmarks, std::string_view section,
                      std::mt19937& random) {
    if (position > listed.size()) return {};
    const bool randomTest = position == 0;
    QuestionList run;
    // Row 3 covers only listed index 2; row 0 covers them all.
    const size_t first = randomTest ? 0 : position - 1;
    const size_t end = randomTest ? listed.size() : position;
    for (size_t k = first; k < end; ++k) {
        QuestionList paperRun = runList(listed[k]);
        run.insert(run.end(), paperRun.begin(), paperRun.end());
    }
    // On the questions themselves: the question screen compares the numbers
    // of neighbouring questions of the run.
    for (size_t i = 0; i < run.size(); ++i) run[i]->NN = static_cast<int>(i + 1);
    if (bookmarkedOnly)
        std::erase_if(run, [&](const QuestionPtr& q) { return !isBookmarked(*q, bookmarks); });

    if (isVocabularySection(section)) {
        shuffle(run, random);
        if (randomTest && run.size() > kRandomTestSize) run.resize(kRandomTestSize);
        return run;
    }
    std::vector<QuestionList> groups = passageGroups(run);
    shuffle(groups, random);
    run.clear();
    for (const QuestionList& group : groups) {
        // Tested before a group is added: sizes 30, 20 and 5 give 55, since 50 is not yet more
        // than 50, and a fourth group is left out.
        if (randomTest && run.size() > kRandomTestSize) break;
        run.insert(run.end(), group.begin(), group.end());
    }
    return run;
}

std::vector<int> optionOrder(size_t count, std::mt19937& random) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 1);
    shuffle(order, random);
    return order;
}

}  // namespace app::exams
