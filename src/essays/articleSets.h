// The model essays of past exams, compiled into the app: one set for each of
// the two exams, each a JSON array of essays in the order of the list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Article {
    double year = 0;      // "年度": the exam year in the ROC calendar
    std::string prompt;   // "題目", in Chinese
    std::string text;     // "文章": the essay in sentence markup, a tab as four spaces
    std::string comment;  // "評分說明": the grading comment
    std::string picture;  // "圖片": the prompt's picture in articleImage/, "" for none
};

// A maximal run of consecutive essays of a set with equal "年度". Two runs of
// one year that are apart are two groups.
using YearGroup = std::vector<Article>;

// The essays of a set's JSON text in set order, each tab of "文章" turned
// into four spaces. An element that is no object and an essay without a
// numeric "年度" are skipped; a field that is no text reads as empty. None
// when the text is no JSON array.
std::vector<Article> decodeArticles(std::string_view json);

// The year groups of essays, in order.
std::vector<YearGroup> groupByYear(const std::vector<Article>& articles);

// `allArticles` for the tab `articleSelect`: the year groups of the 學測 set
// for 1, of the 指考 set for any other value.
std::vector<YearGroup> allArticles(int articleSelect);

}  // namespace app

// The sets' JSON text, embedded by the build (cmake/embedJson.cmake).
namespace app::embedded {
std::string_view articles1();  // 學測
std::string_view articles2();  // 指考
}  // namespace app::embedded
