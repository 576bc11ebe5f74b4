// The questions and papers of a section: sources, both fill-downs, paper
// cuts, run lists and bookmark counts.
#include <gtest/gtest.h>

#include "exams/examPapers.h"
#include "exams/examSources.h"
#include "exams/questionSet.h"

using namespace app::exams;
using json = nlohmann::json;

namespace {

std::vector<std::string> ids(const QuestionList& questions) {
    std::vector<std::string> out;
    for (const QuestionPtr& q : questions) out.push_back(q->id());
    return out;
}

// A missing or null passage reads as "", while the text "null" stays as it is, so the lists below
// can tell a filled passage from an untouched one.
std::vector<std::string> passages(const QuestionList& questions) {
    std::vector<std::string> out;
    for (const QuestionPtr& q : questions) out.push_back(fieldText(q->QQ));
    return out;
}

// Two papers of a passage section; the second begins without a passage, and
// a never-asked question stands inside the first passage.
const char* kTwoPapers = R"([
    {"ZZ": 110, "N": "a1", "QQ": "P1", "R": "A"},
    {"ZZ": 110, "N": "a2", "QQ": "", "R": "#"},
    {"ZZ": 110, "N": "a3", "R": "B"},
    {"ZZ": 110, "N": "a4", "QQ": "P2", "R": "A"},
    {"ZZ": 111, "N": "b1", "QQ": null, "R": "C"},
    {"ZZ": 111, "N": "b2", "QQ": "null", "R": "A"},
    {"ZZ": 111, "N": "b3", "QQ": "P3", "R": "A"}
])";

}  // namespace

TEST(ExamSources, EachSectionReadsItsSetAndType) {
    struct Case {
        const char* kind;
        const char* section;
        std::optional<SectionSource> source;
    };
    // A source without a type means that the whole set belongs to the section. No source at all
    // means that the kind has no such section: 高普考 knows its sections by their full names, so
    // plain "詞彙題" finds nothing there.
    const Case cases[] = {
        {"學測", "詞彙題", SectionSource{"exam1", 1}},
        {"學測", "文意選填", SectionSource{"exam1WordBank", std::nullopt}},
        {"學測", "閱讀測驗", SectionSource{"exam1", 4}},
        {"指考", "篇章結構", SectionSource{"exam2Structure", std::nullopt}},
        {"指考", "閱讀測驗", SectionSource{"exam2", 5}},
        {"統測", "綜合測驗(克漏字)", SectionSource{"exam3", 3}},
        {"二技", "對話題", SectionSource{"exam4", 2}},
        {"國中教育會考", "題組", SectionSource{"exam5", 2}},
        {"高普考", "普考 - 詞彙題", SectionSource{"exam6", 3}},
        {"學測", "篇章結構", std::nullopt},
        {"統測", "文意選填", std::nullopt},
        {"高普考", "詞彙題", std::nullopt},
        {"英檢", "詞彙題", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.section);
        auto source = sourceOf(c.kind, c.section);
        ASSERT_EQ(source.has_value(), c.source.has_value());
        // The assertion above has shown that both are empty here, and an empty source has no
        // fields to compare.
        if (!source) continue;
        EXPECT_EQ(source->set, c.source->set);
        EXPECT_EQ(source->type, c.source->type);
    }
    // A section without a source gives an empty list, not an error.
    EXPECT_TRUE(sectionQuestions("英檢", "詞彙題").empty());
}

TEST(ExamSources, AMainSetGivesEachSectionTheQuestionsOfItsTypeInSetOrder) {
    const QuestionList set = decodeQuestionSet(R"([
        {"ZZ": 110, "Type": 1, "N": "v1"}, {"ZZ": 110, "Type": 2, "N": "c1", "QQ": "P"},
        {"ZZ": 110, "Type": 3, "N": "unread"}, {"ZZ": 111, "Type": 1, "N": "v2"},
        {"ZZ": 111, "N": "no type"}, {"ZZ": 111, "Type": 1.5, "N": "odd type"}
    ])");
    // The type must match exactly: 1.5 is not cut down to 1, and a question without a type is left
    // out.
    EXPECT_EQ(ids(sectionQuestions(set, 1, "詞彙題")), (std::vector<std::string>{"v1", "v2"}));
    EXPECT_EQ(ids(sectionQuestions(set, 2, "綜合測驗(克漏字)")), std::vector<std::string>{"c1"});
    // Without a type nothing is filtered, so even the questions with an odd or missing type stay.
    EXPECT_EQ(ids(sectionQuestions(set, std::nullopt, "文意選填")).size(), set.size());
}

TEST(ExamSources, PassagesAreFilledDownAcrossPaperEndsExceptInVocabularyAndDialogue) {
    struct Case {
        const char* section;
        std::vector<std::string> passages;
    };
    // Empty, missing, null and the text "null" all count as no passage when filling down. So a2
    // and a3 take P1, and b1 and b2 take P2 from the paper before, as the fill does not stop where
    // the year changes.
    const Case cases[] = {
        {"綜合測驗(克漏字)", {"P1", "P1", "P1", "P2", "P2", "P2", "P3"}},
        {"閱讀測驗", {"P1", "P1", "P1", "P2", "P2", "P2", "P3"}},
        // Not exactly "詞彙題": filled down like any passage section.
        {"高考 - 詞彙題", {"P1", "P1", "P1", "P2", "P2", "P2", "P3"}},
        {"詞彙題", {"P1", "", "", "P2", "", "null", "P3"}},
        {"對話題", {"P1", "", "", "P2", "", "null", "P3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        // The set is decoded anew for each section, so a passage filled in for one case cannot
        // show up in the next.
        const QuestionList questions =
            sectionQuestions(decodeQuestionSet(kTwoPapers), std::nullopt, c.section);
        EXPECT_EQ(passages(questions), c.passages);
    }
}

TEST(ExamSources, AListWhosePassagesAreAllEmptyStaysSo) {
    // The fill-down needs an earlier passage to copy. With none in the list, the questions must
    // still read as having no passage, whichever way the field is empty.
    const QuestionList questions = sectionQuestions(decodeQuestionSet(R"([
        {"ZZ": 110, "N": "a"}, {"ZZ": 110, "N": "b", "QQ": ""}, {"ZZ": 110, "N": "c", "QQ": null}
    ])"),
                                                    std::nullopt, "高考 - 詞彙題");
    for (const QuestionPtr& q : questions) EXPECT_FALSE(hasPassage(*q)) << q->id();
}

TEST(ExamSources, WordBanksAreFilledDownLetterByLetterInTheirTwoSections) {
    // The gaps come in each form: a letter left out, an empty one, a null and the text "null". The
    // fourth question also lacks its id and its answer.
    const char* set = R"([
        {"ZZ": 110, "N": "a1", "QQ": "P", "Q": 1, "A": "apple", "B": "bread", "C": "cake",
         "R": "A"},
        {"ZZ": 110, "N": "a2", "Q": 2, "B": "", "R": "#"},
        {"ZZ": 110, "N": "a3", "Q": "3", "A": "null", "C": "corn", "R": "C"},
        {"ZZ": 111, "Q": 4, "A": "ant", "D": "date"},
        {"ZZ": 111, "N": "b2", "Q": 5, "C": null, "R": "D"}
    ])";
    // The options come first and their number varies, then the id, the question text and the
    // answer. As options stops at the first missing letter, a gap in the bank shortens the row.
    auto row = [](const QuestionPtr& q) {
        std::vector<std::string> fields = options(*q);
        for (char c : {'N', 'Q', 'R'}) fields.push_back(fieldText(q->field(c)));
        return fields;
    };
    using Row = std::vector<std::string>;
    for (const char* section : {"文意選填", "篇章結構"}) {
        SCOPED_TRACE(section);
        const QuestionList q = sectionQuestions(decodeQuestionSet(set), std::nullopt, section);
        ASSERT_EQ(q.size(), 5u);
        EXPECT_EQ(row(q[0]), (Row{"apple", "bread", "cake", "a1", "1", "A"}));
        // The never-asked question takes the bank and passes it on.
        EXPECT_EQ(row(q[1]), (Row{"apple", "bread", "cake", "a2", "2", "#"}));
        // The "null" under A is a gap and takes "apple" from above. "corn" replaces "cake" and is
        // what the next questions inherit, since each letter carries its latest value.
        EXPECT_EQ(row(q[2]), (Row{"apple", "bread", "corn", "a3", "3", "C"}));
        // Across the paper end; the id and the answer come from the question
        // before as well.
        EXPECT_EQ(row(q[3]), (Row{"ant", "bread", "corn", "date", "a3", "4", "C"}));
        // The null under C takes "corn" and the missing D takes "date" from the question before,
        // while the question's own id and answer stand.
        EXPECT_EQ(row(q[4]), (Row{"ant", "bread", "corn", "date", "b2", "5", "D"}));
        EXPECT_EQ(fieldText(q[4]->QQ), "P");
    }

    const QuestionList cloze =
        sectionQuestions(decodeQuestionSet(set), std::nullopt, "綜合測驗(克漏字)");
    EXPECT_EQ(row(cloze[1]), (Row{"a2", "2", "#"}));  // "A" missing: no options
    // Other sections keep their gaps. B is missing here, so the options end after "ant" and the
    // "date" under D is not reached; the id and the answer stay empty.
    EXPECT_EQ(row(cloze[3]), (Row{"ant", "", "4", ""}));
}

TEST(ExamPapers, PapersAreRunsOfOneYearAndTheListOffersThoseOfTwoOrMore) {
    // The year 112 comes twice with other years between. A paper is a run of neighbours, so these
    // are two papers and are not merged; the lone question of 110 is a paper too, but is not
    // listed.
    const QuestionList questions = decodeQuestionSet(R"([
        {"ZZ": 112, "N": "a1"}, {"ZZ": 112, "N": "a2"},
        {"ZZ": 110, "N": "b1"},
        {"ZZ": 111, "N": "c1"}, {"ZZ": 111, "N": "c2", "R": "#"}, {"ZZ": 111, "N": "c3"},
        {"ZZ": 112, "N": "d1"}, {"ZZ": 112, "N": "d2", "R": "#"}
    ])");
    const std::vector<Paper> papers = papersOf(questions);
    ASSERT_EQ(papers.size(), 4u);
    EXPECT_EQ(papers[1].year, 110);
    EXPECT_EQ(ids(papers[1].questions), std::vector<std::string>{"b1"});

    // Never-asked questions count towards the two.
    const std::vector<Paper> listed = listedPapers(questions);
    std::vector<double> years;
    for (const Paper& p : listed) years.push_back(p.year);
    EXPECT_EQ(years, (std::vector<double>{112, 111, 112}));
    // The run list leaves out the questions whose answer is "#". The last paper is listed for its
    // two questions, yet just d1 is asked.
    EXPECT_EQ(ids(runList(listed[1])), (std::vector<std::string>{"c1", "c3"}));
    EXPECT_EQ(ids(runList(listed[2])), std::vector<std::string>{"d1"});

    EXPECT_TRUE(papersOf({}).empty());
    EXPECT_TRUE(listedPapers(QuestionList{}).empty());
}

TEST(ExamPapers, BookmarkCountsTakeTheValueOneOnAskedQuestionsOnly) {
    // Three questions can count: a1, a2 and a4. The last two have an empty and a missing id, so a
    // bookmark under the empty key must not match them.
    const std::vector<Paper> papers = listedPapers(decodeQuestionSet(R"([
        {"ZZ": 110, "N": "a1"}, {"ZZ": 110, "N": "a2"}, {"ZZ": 110, "N": "a3", "R": "#"},
        {"ZZ": 110, "N": "a4"}, {"ZZ": 110, "N": ""}, {"ZZ": 110}
    ])"));
    ASSERT_EQ(papers.size(), 1u);
    struct Case {
        const char* name;
        json bookmarks;
        int count;
    };
    // The value has to be the number one: 1.0 passes, but the text "1" and true do not. Ids are
    // compared exactly, so "A1" is not a1, and bookmarks that are no map count as none.
    const Case cases[] = {
        {"none", json::object(), 0},
        {"two", {{"a1", 1}, {"a4", 1}}, 2},
        {"never asked", {{"a3", 1}}, 0},
        {"other values", {{"a1", 0}, {"a2", "1"}, {"a4", true}}, 0},
        {"one as a fraction", {{"a2", 1.0}}, 1},
        {"another form of key", {{"1_110_1", 1}, {"A1", 1}}, 0},
        {"the empty id", {{"", 1}}, 0},
        {"not a map", json::array({"a1"}), 0},
        {"null", json(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bookmarkCount(papers[0], c.bookmarks), c.count);
    }
}
