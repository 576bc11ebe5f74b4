/*
 * Checks how a dictionary record becomes row text and which records a search by meaning returns.
 * The row tests are tables of input and shown text. The search test builds two in-memory books and
 * runs them through both sets of rules, so the same matches show the difference in limit and in
 * the handling of repeats.
 */
#include <gtest/gtest.h>

#include "lookup/meaningRow.h"
#include "lookup/meaningSearch.h"

namespace {

app::WordPtr record(const std::string& a, const std::string& c) {
    auto r = std::make_shared<app::WordRecord>();
    r->A = a;
    r->C = c;
    return r;
}

std::vector<std::string> headwords(const std::vector<app::LookupRow>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(row.word->A);
    return out;
}

TEST(MeaningRow, ShowsPhoneticsInBracketsAndTheMeaningWithoutItsMarks) {
    // Only an empty text or a single dot counts as no phonetics; two dots or a blank are still put
    // in brackets.
    const std::pair<const char*, const char*> phonetics[] = {
        {"", ""}, {".", ""}, {"ˋæpḷ", "[ˋæpḷ]"}, {"..", "[..]"}, {" ", "[ ]"}};
    for (const auto& [b, shown] : phonetics) EXPECT_EQ(app::meaningRowPhonetics(b), shown) << b;
    const std::pair<const char*, const char*> meanings[] = {
        {"(n.) *蘋果*", "(n.) 蘋果"}, {"**", ""}, {"無星號", "無星號"}, {"", ""}};
    for (const auto& [c, shown] : meanings) EXPECT_EQ(app::meaningRowMeaning(c), shown) << c;
}

TEST(MeaningSearch, EachScreenListsTheMatchesByItsOwnRules) {
    // 30 matches in the first book, the headword "same" five times among
    // them, and a record without a headword; one more in the second.
    std::vector<app::PoolBook> books(2);
    for (int i = 1; i <= 30; ++i)
        books[0].words.push_back(record(i % 6 == 0 ? "same" : "w" + std::to_string(i), "意思"));
    // The second insert moves this record from index 3 to 4, and the first "same", the sixth
    // match, ends up at index 7.
    books[0].words.insert(books[0].words.begin() + 3, record("other", "別的"));
    books[0].words.insert(books[0].words.begin() + 1, record("", "意思，沒有字"));
    books[1].words.push_back(record("second", "意思"));

    const auto online =
        app::searchMeanings(std::span(books).first(1), "意思", app::kDicOnlineMeanings);
    ASSERT_EQ(online.size(), 25u) << "the first 25 matches, repeats kept";
    EXPECT_EQ(online[5].word->A, "same");
    EXPECT_EQ(online[5].position, 7u) << "the record's own place in its book";
    EXPECT_EQ(online[1].word->A, "w2") << "a record without a headword is no match";

    // The lookup skips repeats but counts them, and the 21st match ends it.
    const auto lookup = app::searchMeanings(books, "意思");
    std::vector<std::string> expected;
    // The first 20 matches hold "same" at 6, 12 and 18, so 17 other headwords and one "same" make
    // 18 rows.
    for (int i = 1; i <= 20; ++i)
        if (i % 6 != 0) expected.push_back("w" + std::to_string(i));
    expected.insert(expected.begin() + 5, "same");
    EXPECT_EQ(headwords(lookup), expected);

    // The query "w1" is a headword of the first book, yet it finds nothing: the search reads
    // meanings.
    for (const char* query : {"", "abc", "w1"})
        EXPECT_TRUE(app::searchMeanings(books, query, app::kDicOnlineMeanings).empty()) << query;
}

}  // namespace
