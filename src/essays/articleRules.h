// What the essay list and the essay reader work out, apart from drawing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "essays/articleSets.h"

namespace app {

// The current tab: `articleSelect` as a tab set it, 1 (學測) while unset.
int currentTab(std::optional<int> articleSelect);

// The record that keeps the position of the year group last opened in the
// set of a tab: "articles1" for 學測 (1), "articles2" for any other tab.
std::string lastOpenedRecord(int articleSelect);

// Whether the list row at `position` (from 1) is tinted as the year last
// opened: the record holds that position. Its default "0" tints none.
bool isLastOpened(size_t position, const std::string& record);

// A list row's label and the reader's title: the "年度" of the group's first
// essay followed by "年作文佳作".
std::string yearTitle(const YearGroup& group);

// The year group at `selectArticle` (from 1) of `allArticles`, as the reader
// opens it; null when there is none there.
const YearGroup* yearGroupAt(const std::vector<YearGroup>& groups, int selectArticle);

// The reader's counter over essay `n` (from 1) of `m`: "n/m".
std::string essayCounter(size_t n, size_t m);

// The essay that "下一篇" and "上一篇" show after essay `n` of `m`: the next
// and the one before, wrapping from the last to the first and back. 0 when
// there are no essays.
size_t nextEssay(size_t n, size_t m);
size_t previousEssay(size_t n, size_t m);

// The prompt overlay's picture: articleImage/ and the "圖片" of the group's
// first essay; none when that names no file.
std::optional<std::string> promptPicture(const YearGroup& group);

}  // namespace app
