/*
 * Turns tab numbers, saved records and year groups into the labels, positions and pointers that
 * the two essay screens use. Positions count from 1, and 0 stands for no essay. No state is kept
 * here: each result follows from the arguments alone.
 */
#include "essays/articleRules.h"

#include "core/records.h"

namespace app {

int currentTab(std::optional<int> articleSelect) {
    return articleSelect.value_or(1);
}

std::string lastOpenedRecord(int articleSelect) {
    return articleSelect == 1 ? "articles1" : "articles2";
}

bool isLastOpened(size_t position, const std::string& record) {
    // Compared as numbers, so a record that does not parse matches no row.
    std::optional<double> held = parseNumber(record);
    return held && *held == static_cast<double>(position);
}

std::string yearTitle(const YearGroup& group) {
    return (group.empty() ? "" : numberText(group.front().year)) + "年作文佳作";
}

const YearGroup* yearGroupAt(const std::vector<YearGroup>& groups, int selectArticle) {
    // Without the test for less than 1, a 0 (no year opened yet) would wrap to a huge index.
    if (selectArticle < 1 || static_cast<size_t>(selectArticle) > groups.size()) return nullptr;
    return &groups[static_cast<size_t>(selectArticle) - 1];
}

std::string essayCounter(size_t n, size_t m) {
    return std::to_string(n) + "/" + std::to_string(m);
}

size_t nextEssay(size_t n, size_t m) {
    if (m == 0) return 0;
    return n >= m ? 1 : n + 1;
}

size_t previousEssay(size_t n, size_t m) {
    if (m == 0) return 0;
    // Of 5 essays, 1 gives 5, 3 gives 2, and an out-of-range 9 gives 5.
    return n <= 1 || n > m ? m : n - 1;
}

std::optional<std::string> promptPicture(const YearGroup& group) {
    if (group.empty() || group.front().picture.empty()) return std::nullopt;
    return "articleImage/" + group.front().picture;
}

}  // namespace app
