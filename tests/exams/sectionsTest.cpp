/*
 * Checks the list of exam kinds and their sections, from its raw text to the lookups that screens
 * make. The text may carry trailing commas, which strict JSON forbids, so withoutTrailingCommas is
 * tested first and the decoder then on a list that has one. Further tests ask a decoded list for
 * the sections of a kind and check a stored kind against it. Those on sectionList() pin the
 * content of the real list, so a change to that list has to be repeated here.
 */
#include <gtest/gtest.h>

#include "exams/examSections.h"
#include "exams/trailingCommas.h"

using namespace app::exams;

TEST(TrailingCommas, DropsOnlyCommasThatCloseAnArrayOrObject) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // A comma goes only if the next character after any white space closes an array or object; the
    // white space itself stays. Strings have to be followed with their escapes: in "ends with \\"
    // the second backslash is itself escaped, so the quote closes the string and the comma after
    // it is dropped.
    const Case cases[] = {
        {R"([1, 2,])", R"([1, 2])"},
        {"[1, 2,\n\t ]", "[1, 2\n\t ]"},
        {R"({"a": 1,})", R"({"a": 1})"},
        {R"([{"a": [1,],},])", R"([{"a": [1]}])"},
        {R"([1, 2])", R"([1, 2])"},
        // Inside strings nothing changes, escaped quotes included.
        {R"(["a,]", "b,}",])", R"(["a,]", "b,}"])"},
        {R"(["say \",]\" twice",])", R"(["say \",]\" twice"])"},
        {R"(["ends with \\",])", R"(["ends with \\"])"},
        // A comma between values, or before the end of a broken text, stays.
        {R"([1,,2])", R"([1,,2])"},
        {"[1,", "[1,"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(withoutTrailingCommas(c.json), c.expected);
    }
}

TEST(SectionList, DecodesWithTheTrailingCommaAndSkipsEntriesWithoutKindAndName) {
    const SectionList list = decodeSectionList(R"([
        {"A": 112, "B": "學測", "C": "詞彙題", "P": "112001_0001"},
        {"B": "學測"},
        {"B": "學測", "C": 5},
        "學測",
        {"B": "指考", "C": "篇章結構"},
    ])");
    // Two of the five entries have both B and C as texts. A missing C, a C that is a number, and a
    // bare text are each skipped without ending the reading.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].kind, "學測");
    EXPECT_EQ(list[0].name, "詞彙題");
    EXPECT_EQ(list[1].name, "篇章結構");

    // Anything but an array gives an empty list, even a single object with a valid kind and name.
    for (const char* broken : {"", "{}", R"({"B": "學測", "C": "詞彙題"})", "[{\"B\": ", "null"})
        EXPECT_TRUE(decodeSectionList(broken).empty()) << broken;
}

TEST(SectionList, TheShippedListGivesEachKindItsSectionsInOrder) {
    const SectionList& list = sectionList();
    // The sections in the table below add up to 23 as well (4 + 5 + 4 + 4 + 2 + 4), so the list
    // holds no entry of a further kind.
    EXPECT_EQ(list.size(), 23u);
    struct Case {
        const char* kind;
        std::vector<std::string> sections;
    };
    const Case cases[] = {
        {"學測", {"詞彙題", "綜合測驗(克漏字)", "文意選填", "閱讀測驗"}},
        {"指考", {"詞彙題", "綜合測驗(克漏字)", "文意選填", "篇章結構", "閱讀測驗"}},
        {"統測", {"詞彙題", "對話題", "綜合測驗(克漏字)", "閱讀測驗"}},
        {"二技", {"詞彙題", "對話題", "綜合測驗(克漏字)", "閱讀測驗"}},
        {"國中教育會考", {"詞彙題", "題組"}},
        {"高普考", {"高考 - 詞彙題", "高考 - 題組", "普考 - 詞彙題", "普考 - 題組"}},
        {"英檢", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(sectionsOf(list, c.kind), c.sections);
    }
}

TEST(SectionList, AnEntryThatRepeatsTheOneBeforeIsListedOnce) {
    // The comparison takes kind and name together, over the whole list. The second entry goes, but
    // the fourth follows one of 指考 and stays, so 學測 has 詞彙題 twice.
    const SectionList list = decodeSectionList(R"([
        {"B": "學測", "C": "詞彙題"}, {"B": "學測", "C": "詞彙題"},
        {"B": "指考", "C": "詞彙題"}, {"B": "學測", "C": "詞彙題"},
        {"B": "學測", "C": "閱讀測驗"}
    ])");
    // Only a repeat of the entry just before is left out.
    EXPECT_EQ(sectionsOf(list, "學測"), (std::vector<std::string>{"詞彙題", "詞彙題", "閱讀測驗"}));
}

TEST(SectionList, AStoredKindThatTheListDoesNotNameReadsAsTheDefault) {
    struct Case {
        const char* stored;
        const char* kind;
    };
    // The stored text must equal a kind in the list exactly. Anything else, the empty text
    // included, falls back to 學測.
    const Case cases[] = {
        {"0", "學測"},  // never saved
        {"學測", "學測"},     {"指考", "指考"}, {"國中教育會考", "國中教育會考"},
        {"高普考", "高普考"},  // no tab, but the list names it
        {"國中會考", "學測"},  // a tab's label, not its value
        {"英檢", "學測"},     {"", "學測"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(chosenKind(sectionList(), c.stored), c.kind);
    }
}
