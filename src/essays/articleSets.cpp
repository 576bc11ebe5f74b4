/*
 * Reads an embedded JSON set into essays and cuts them into year groups for the list and the
 * reader. allArticles() picks the text, decodeArticles() parses it and groupByYear() splits the
 * result. Nothing is cached, so each call parses again and returns copies of its own.
 */
#include "essays/articleSets.h"

#include <nlohmann/json.hpp>

namespace app {

using json = nlohmann::json;

namespace {

std::string textOf(const json& essay, const char* key) {
    auto value = essay.find(key);
    return value != essay.end() && value->is_string() ? value->get<std::string>() : "";
}

std::string withoutTabs(std::string text) {
    // The search resumes after the four spaces: in "a\tb" the tab is at 1, and b has moved to 5.
    for (size_t at = text.find('\t'); at != std::string::npos; at = text.find('\t', at + 4))
        text.replace(at, 1, "    ");
    return text;
}

}  // namespace

std::vector<Article> decodeArticles(std::string_view text) {
    std::vector<Article> articles;
    // With exceptions off, malformed text gives a discarded value, which the array test turns into
    // an empty result.
    json set = json::parse(text, nullptr, false);
    if (!set.is_array()) return articles;
    for (const json& essay : set) {
        if (!essay.is_object()) continue;
        auto year = essay.find("年度");
        if (year == essay.end() || !year->is_number()) continue;
        articles.push_back({year->get<double>(), textOf(essay, "題目"),
                            withoutTabs(textOf(essay, "文章")), textOf(essay, "評分說明"),
                            textOf(essay, "圖片")});
    }
    return articles;
}

std::vector<YearGroup> groupByYear(const std::vector<Article>& articles) {
    std::vector<YearGroup> groups;
    for (const Article& article : articles) {
        // Years 110, 110, 109, 110 give three groups. A group is filled as soon as it is made, so
        // back().back() always has an essay to read.
        if (groups.empty() || groups.back().back().year != article.year) groups.emplace_back();
        groups.back().push_back(article);
    }
    return groups;
}

std::vector<YearGroup> allArticles(int articleSelect) {
    return groupByYear(
        decodeArticles(articleSelect == 1 ? embedded::articles1() : embedded::articles2()));
}

}  // namespace app
