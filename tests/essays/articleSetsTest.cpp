/*
 * Checks how essay sets are decoded from JSON and split into groups by year. The first test
 * examines the two embedded sets for the variety that the screens rely on. The middle ones give
 * decodeArticles and groupByYear small hand-written input, and the last ties each tab number given
 * to allArticles to the set it should load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>

#include "essays/articleSets.h"

namespace {

// A group's year is read from its first essay, so no group may be empty. No essays at all gives no
// groups, not one empty group.
std::vector<double> yearsOf(const std::vector<app::YearGroup>& groups) {
    std::vector<double> years;
    for (const app::YearGroup& g : groups) years.push_back(g.front().year);
    return years;
}

}  // namespace

TEST(ArticleSets, ShippedSetsHoldWhatTheScreensBranchOn) {
    for (int tab : {1, 2}) {
        SCOPED_TRACE("tab " + std::to_string(tab));
        std::string_view raw = tab == 1 ? app::embedded::articles1() : app::embedded::articles2();
        // Wide bounds that catch a set which was embedded empty or cut short before its contents
        // are looked at.
        EXPECT_GT(raw.size(), 200'000u);
        EXPECT_LT(raw.size(), 1'000'000u);
        // Looks for the two characters backslash and t, as JSON writes a tab. Without one in the
        // source, the later check that the text holds no tab would prove nothing.
        EXPECT_NE(raw.find("\\t"), std::string_view::npos) << "no tab to replace";

        const std::vector<app::YearGroup> groups = app::allArticles(tab);
        ASSERT_FALSE(groups.empty());
        // Counts the groups of each year, not its essays; a count above 1 means the year comes
        // back after another one.
        std::map<double, int> runsOfYear;
        // Each flag is set once some group shows that case. All four must be set for each tab, so
        // that both a lone essay and several, and a prompt with and without a picture, occur in
        // real data.
        bool single = false, several = false, withPicture = false, withoutPicture = false;
        std::string allText;
        for (const app::YearGroup& g : groups) {
            ++runsOfYear[g.front().year];
            (g.size() == 1 ? single : several) = true;
            const std::string& picture = g.front().picture;
            (picture.empty() ? withoutPicture : withPicture) = true;
            // The set names just the file, so this makes sure that the picture is really in the
            // bundle's articleImage folder.
            if (!picture.empty()) {
                EXPECT_TRUE(std::filesystem::exists(std::string(LEXICON_BUNDLE_DIR) +
                                                    "/articleImage/" + picture))
                    << picture;
            }
            for (const app::Article& a : g) {
                EXPECT_FALSE(a.prompt.empty() || a.text.empty() || a.comment.empty());
                allText += a.text;
            }
        }
        EXPECT_TRUE(single && several && withPicture && withoutPicture);
        EXPECT_TRUE(std::any_of(runsOfYear.begin(), runsOfYear.end(), [](const auto& year) {
            return year.second > 1;
        })) << "no year in two runs";
        EXPECT_EQ(allText.find('\t'), std::string::npos);
        // These marks have to come through decoding unchanged, apart from the four spaces, which
        // is what a tab is turned into.
        for (const char* mark : {"*", "^", "_", "\n", "    "})
            EXPECT_NE(allText.find(mark), std::string::npos) << mark;
        // Wants a star, a digit from 1 to 9, a period and a space, at the start of the text or
        // after a space or line break, as in "*1. ".
        EXPECT_TRUE(std::regex_search(allText, std::regex(R"((^|[ \n])\*[1-9]\. )")))
            << "no starred number";
    }
}

TEST(ArticleSets, DecodesEssaysSkippingWhatIsNoEssay) {
    struct Case {
        const char* name;
        const char* json;
        std::vector<std::string> texts;
    };
    // Input that is no array or does not parse gives no essays at all, while a bad element inside
    // a good array is skipped alone. The year must be a JSON number, so "112" in quotes drops the
    // essay, but a wrongly typed text field only becomes empty.
    const Case cases[] = {
        {"no array", R"({"年度": 1, "文章": "a"})", {}},
        {"not JSON", R"([{"年度": 1, "文章": "a"})", {}},
        {"elements that are no objects", R"([1, "x", null, {"年度": 2, "文章": "b"}])", {"b"}},
        {"no year, or one that is no number",
         R"([{"文章": "a"}, {"年度": "112", "文章": "b"}, {"年度": 112, "文章": "c"}])",
         {"c"}},
        {"a field that is no text is empty", R"([{"年度": 1, "文章": 5, "題目": ["x"]}])", {""}},
        {"every tab becomes four spaces",
         "[{\"年度\": 1, \"文章\": \"\\ta\\t\\tb\\t\"}]",
         {"    a        b    "}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts;
        for (const app::Article& a : app::decodeArticles(c.json)) texts.push_back(a.text);
        EXPECT_EQ(texts, c.texts) << c.name;
    }
    // A full record, to tie the JSON keys to the fields they fill.
    const std::vector<app::Article> one = app::decodeArticles(
        R"([{"年度": 109, "篇數": 2, "題目": "提示", "文章": "Text", "評分說明": "好", "圖片": "p.png"}])");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].year, 109);
    EXPECT_EQ(one[0].prompt, "提示");
    EXPECT_EQ(one[0].comment, "好");
    EXPECT_EQ(one[0].picture, "p.png");
}

TEST(ArticleSets, YearGroupsAreRunsOfEqualYears) {
    struct Case {
        std::vector<double> years;
        std::vector<double> groupYears;
        std::vector<size_t> sizes;
    };
    // Equal years join only when they are neighbours: 109, 108, 109 stays three groups, and the
    // two runs of 110 in the last row are not merged.
    const Case cases[] = {
        {{}, {}, {}},
        {{112}, {112}, {1}},
        {{112, 112, 111}, {112, 111}, {2, 1}},
        {{109, 108, 109}, {109, 108, 109}, {1, 1, 1}},
        {{110, 110, 109, 109, 109, 110}, {110, 109, 110}, {2, 3, 1}},
    };
    for (const Case& c : cases) {
        std::vector<app::Article> articles;
        // Each text is the essay's index, so joining the texts group by group must give "012" and
        // so on; a lost, doubled or moved essay would break that string.
        for (size_t i = 0; i < c.years.size(); ++i)
            articles.push_back({c.years[i], "", std::to_string(i), "", ""});
        const std::vector<app::YearGroup> groups = app::groupByYear(articles);
        EXPECT_EQ(yearsOf(groups), c.groupYears);
        std::vector<size_t> sizes;
        std::string order;
        for (const app::YearGroup& g : groups) {
            sizes.push_back(g.size());
            for (const app::Article& a : g) order += a.text;
        }
        EXPECT_EQ(sizes, c.sizes);
        // Set order within and across groups.
        std::string expected;
        for (size_t i = 0; i < c.years.size(); ++i) expected += std::to_string(i);
        EXPECT_EQ(order, expected);
    }
}

TEST(ArticleSets, TabOneIsTheFirstSetAndAnyOtherTheSecond) {
    const auto first = yearsOf(app::groupByYear(app::decodeArticles(app::embedded::articles1())));
    const auto second = yearsOf(app::groupByYear(app::decodeArticles(app::embedded::articles2())));
    // If both sets had the same years, the comparisons below could not tell which one was loaded.
    ASSERT_NE(first, second);
    EXPECT_EQ(yearsOf(app::allArticles(1)), first);
    EXPECT_EQ(yearsOf(app::allArticles(2)), second);
    EXPECT_EQ(yearsOf(app::allArticles(0)), second);
}
