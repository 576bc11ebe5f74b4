/*
 * Splits a section's questions into year papers, then narrows them to what is listed, run and
 * counted as bookmarked. Papers hold shared pointers, so a change to a question shows in each list
 * that holds it.
 */
#include "exams/examPapers.h"

#include "lib/pastExamBookmarks.h"

namespace app::exams {

std::vector<Paper> papersOf(const QuestionList& questions) {
    std::vector<Paper> papers;
    for (const QuestionPtr& q : questions) {
        // Looking only at the last paper makes years 110, 110, 109, 110 three papers.
        if (papers.empty() || papers.back().year != q->ZZ) papers.push_back({q->ZZ, {}});
        papers.back().questions.push_back(q);
    }
    return papers;
}

std::vector<Paper> listedPapers(const std::vector<Paper>& papers) {
    std::vector<Paper> listed;
    // Never-asked questions count here, so a listed paper can still have an empty run list.
    for (const Paper& paper : papers)
        if (paper.questions.size() >= 2) listed.push_back(paper);
    return listed;
}

std::vector<Paper> listedPapers(const QuestionList& questions) {
    return listedPapers(papersOf(questions));
}

QuestionList runList(const Paper& paper) {
    QuestionList run;
    for (const QuestionPtr& q : paper.questions)
        if (!q->neverAsked()) run.push_back(q);
    return run;
}

bool isBookmarked(const Question& q, const nlohmann::json& bookmarks) {
    const std::string id = q.id();
    return !id.empty() && pastExamBookmarks::check(bookmarks, id);
}

int bookmarkCount(const Paper& paper, const nlohmann::json& bookmarks) {
    int count = 0;
    for (const QuestionPtr& q : runList(paper)) count += isBookmarked(*q, bookmarks);
    return count;
}

}  // namespace app::exams
