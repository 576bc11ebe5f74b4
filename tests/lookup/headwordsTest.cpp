/*
 * Checks the shipped headword list and the prefix search over it. The search is measured against a
 * plain walk of the list from its start, so the two must agree on rows, order and cap. The first
 * test checks that the lower-cased headwords are in order, which a binary search depends on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/prefixSearch.h"
#include "lookup/headwords.h"

namespace {

// The search as the online dictionary screen words it: a walk over the whole
// list from its start, stopping at the 21st match ("'" taken literally).
std::vector<std::string> walk(const std::string& query) {
    std::vector<std::string> found;
    if (!app::takesPrefixSearch(query)) return found;
    const std::string key = app::lowerAscii(app::searchText(query));
    for (const std::string& h : app::headwords()) {
        if (app::lowerAscii(h).rfind(key, 0) != 0) continue;
        // Tested before the push, so the 21st match ends the walk without being kept.
        if (found.size() == app::kMaxSuggestions) break;
        found.push_back(h);
    }
    return found;
}

TEST(Headwords, TheShippedListIsSortedAsTheSearchComparesAndHoldsItsKinds) {
    const auto& list = app::headwords();
    ASSERT_GT(list.size(), 25000u);
    ASSERT_LT(list.size(), 30000u);
    // Neighbours may be equal once lower-cased, so the order asked for is not a strict one.
    for (size_t i = 1; i < list.size(); ++i)
        ASSERT_LE(app::lowerAscii(list[i - 1]), app::lowerAscii(list[i]))
            << list[i - 1] << " before " << list[i];
    auto has = [&](const std::string& w) {
        return std::find(list.begin(), list.end(), w) != list.end();
    };
    EXPECT_TRUE(has("abandon"));
    EXPECT_TRUE(has("NASA")) << "abbreviations in capitals";
    EXPECT_TRUE(has("look up")) << "our own phrases";
    EXPECT_FALSE(has("abandons")) << "inflections of a listed stem";
    EXPECT_FALSE(has("Aaron")) << "names";
    for (const std::string& w : list) {
        ASSERT_FALSE(w.ends_with("'s")) << w;
        ASSERT_TRUE(static_cast<unsigned char>(w[0]) < 128) << w;
    }
}

TEST(Headwords, TheBinarySearchFindsWhatTheWalkFindsForEveryBeginning) {
    const char* samples[] = {
        "abbreviation", "NASA", "Look%up", "a lot", "zz", "xylophone", "can't",    "ab'",  "AB",
        "qu",           "z",    "-",       "a",     " ",  "%",         "unknownx", "蘋果", ""};
    for (const std::string sample : samples) {
        // Cuts go by byte, from the empty query to the whole sample, so the six bytes of "蘋果" also
        // give queries that end inside a character.
        for (size_t n = 0; n <= sample.size(); ++n) {
            const std::string query = sample.substr(0, n);
            SCOPED_TRACE(query);
            const auto found = app::suggestHeadwords(query);
            EXPECT_EQ(std::vector<std::string>(found.begin(), found.end()), walk(query));
        }
    }
}

TEST(Headwords, CapitalsListTheSameRowsAndAnUnknownBeginningNone) {
    // Twenty rows mean that the cap was reached.
    const auto lower = app::suggestHeadwords("ab"), upper = app::suggestHeadwords("AB");
    EXPECT_EQ(lower.size(), 20u);
    EXPECT_EQ(lower, upper);
    EXPECT_TRUE(app::suggestHeadwords("qqqz").empty());
    EXPECT_TRUE(app::suggestHeadwords("蘋").empty());
}

}  // namespace
