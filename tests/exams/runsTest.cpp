// Building runs: numbering, the bookmark filter, the shuffles by question
// and by passage, and the limits of the random test.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "exams/examRuns.h"

using namespace app::exams;
using json = nlohmann::json;

namespace {

// The single option is A, so the default answer makes A right. Passing "#" as the answer makes a
// question that runs leave out.
QuestionPtr question(const std::string& id, double year, const std::string& passage = "",
                     const std::string& answer = "A") {
    auto q = std::make_shared<Question>();
    q->ZZ = year;
    q->QQ = passage;
    q->field('N') = id;
    q->field('A') = "option";
    q->field('R') = answer;
    return q;
}

// A paper of `count` questions with ids prefix1, prefix2, ...
Paper vocabularyPaper(const std::string& prefix, double year, int count) {
    Paper paper{year, {}};
    for (int i = 1; i <= count; ++i)
        paper.questions.push_back(question(prefix + std::to_string(i), year));
    return paper;
}

// A paper whose passages have the given numbers of questions; passage k of
// the paper reads prefix and k, its questions' ids prefix, k, "_", i.
Paper passagePaper(const std::string& prefix, double year, const std::vector<int>& sizes) {
    // Questions of one passage stand next to each other and share the same QQ text, which is what
    // the grouping goes by. The passage texts differ within a paper, so two passages of equal size
    // are never taken for one.
    Paper paper{year, {}};
    for (size_t k = 0; k < sizes.size(); ++k)
        for (int i = 1; i <= sizes[k]; ++i)
            paper.questions.push_back(
                question(prefix + std::to_string(k + 1) + "_" + std::to_string(i), year,
                         prefix + std::to_string(k + 1)));
    return paper;
}

std::vector<std::string> ids(const QuestionList& questions) {
    std::vector<std::string> out;
    for (const QuestionPtr& q : questions) out.push_back(q->id());
    return out;
}

std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// The sizes of the stretches of equal passages, in run order.
std::vector<size_t> stretches(const QuestionList& run) {
    std::vector<size_t> sizes;
    for (size_t i = 0; i < run.size(); ++i) {
        // The first question always opens a stretch, so sizes.back() on the next line has an entry
        // to count in.
        if (i == 0 || run[i]->QQ != run[i - 1]->QQ) sizes.push_back(0);
        ++sizes.back();
    }
    return sizes;
}

const json kNoBookmarks = json::object();

}  // namespace

TEST(ExamRuns, ShuffleDrawsEveryOrderAlike) {
    // A wrong range for the draw gives some orders never (or twice as often).
    std::map<std::vector<int>, int> seen;
    std::mt19937 random(7);
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> items{1, 2, 3};
        shuffle(items, random);
        ++seen[items];
    }
    EXPECT_EQ(seen.size(), 6u);
    // Three items have six orders, so 6000 shuffles should give each about 1000 times. The bound
    // of 850 leaves room for chance but not for an order drawn half as often as it should be.
    for (const auto& [order, times] : seen) EXPECT_GT(times, 850) << order[0] << order[1];
}

TEST(ExamRuns, QuestionsAreNumberedByTheirPlaceBeforeTheFilterAndTheShuffle) {
    Paper first = vocabularyPaper("a", 110, 4);
    first.questions[1]->field('R') = "#";
    const std::vector<Paper> listed{first, vocabularyPaper("b", 111, 3)};
    std::mt19937 random(1);

    // Position 1 is the first listed paper, and position 0 is the random test over all of them. a2
    // is never asked and drops out before the numbering, so a3 becomes 2 and a4 becomes 3.
    QuestionList run = buildRun(listed, 1, false, kNoBookmarks, "詞彙題", random);
    // The run is shuffled, so the numbers are looked up by id and not by place.
    std::map<std::string, int> numbers;
    for (const QuestionPtr& q : run) numbers[q->id()] = q->NN;
    EXPECT_EQ(numbers, (std::map<std::string, int>{{"a1", 1}, {"a3", 2}, {"a4", 3}}));

    // The random test numbers the joined run lists.
    run = buildRun(listed, 0, true, json{{"a4", 1}, {"b2", 1}}, "詞彙題", random);
    numbers.clear();
    for (const QuestionPtr& q : run) numbers[q->id()] = q->NN;
    EXPECT_EQ(numbers, (std::map<std::string, int>{{"a4", 3}, {"b2", 5}}));
}

TEST(ExamRuns, VocabularyRunsAreShuffledAndTheRandomTestStopsAtFifty) {
    const std::vector<Paper> listed{vocabularyPaper("a", 110, 60), vocabularyPaper("b", 111, 30)};
    std::vector<std::string> paperIds = ids(runList(listed[0]));
    for (const char* section : {"詞彙題", "對話題", "高考 - 詞彙題", "普考 - 詞彙題"}) {
        SCOPED_TRACE(section);
        std::mt19937 random(3);
        const QuestionList paper = buildRun(listed, 1, false, kNoBookmarks, section, random);
        // A single paper is not cut at fifty: all 60 questions are there, only in another order.
        EXPECT_EQ(sorted(ids(paper)), sorted(paperIds));
        EXPECT_NE(ids(paper), paperIds);

        const QuestionList test = buildRun(listed, 0, false, kNoBookmarks, section, random);
        EXPECT_EQ(test.size(), kRandomTestSize);
        const std::vector<std::string> testIds = ids(test);
        // The ids of the two papers differ, so 50 distinct ids show that no question is drawn
        // twice.
        EXPECT_EQ(std::set<std::string>(testIds.begin(), testIds.end()).size(), 50u);
    }
    // With fewer than fifty questions to draw from, the random test holds them all.
    std::mt19937 random(3);
    EXPECT_EQ(
        buildRun({vocabularyPaper("a", 110, 12)}, 0, false, kNoBookmarks, "詞彙題", random).size(),
        12u);
}

TEST(ExamRuns, PassageGroupsOpenWhereAPassageOfTwoOrMoreBegins) {
    struct Case {
        const char* passages;  // one letter per question
        std::vector<size_t> groups;
    };
    // A group opens at the first question, and again where the passage differs from the one before
    // and the next question shares it. In ABBC the first B opens a group and C, standing alone,
    // joins it: 1 and 3. Only neighbours are compared, so in AABBAA the later A's form a group of
    // their own, while in ABAB no two neighbours match and everything stays together.
    const Case cases[] = {
        {"", {}},           {"A", {1}},
        {"AAABBB", {3, 3}}, {"AAABBC", {3, 3}},  // the last question joins the group before
        {"ABBC", {1, 3}},   {"ABCD", {4}},       // one question per passage: one group
        {"AABAA", {3, 2}},  {"AABBAA", {2, 2, 2}},
        {"ABAB", {4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.passages);
        QuestionList run;
        for (const char* p = c.passages; *p; ++p)
            run.push_back(question(std::to_string(run.size()), 110, std::string(1, *p)));
        std::vector<size_t> sizes;
        for (const QuestionList& group : passageGroups(run)) sizes.push_back(group.size());
        EXPECT_EQ(sizes, c.groups);
    }
}

TEST(ExamRuns, PassageRunsShuffleWholeGroupsThatKeepTheirOrder) {
    // The sizes add up to 17 questions. As each passage has at least two, every passage is a group
    // of its own.
    const std::vector<Paper> listed{passagePaper("p", 110, {4, 3, 5, 2, 3})};
    std::set<std::vector<size_t>> orders;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        const QuestionList run = buildRun(listed, 1, false, kNoBookmarks, "閱讀測驗", random);
        ASSERT_EQ(run.size(), 17u);
        std::vector<size_t> sizes = stretches(run);
        orders.insert(sizes);
        std::sort(sizes.begin(), sizes.end());
        // Sorted, the stretches must be the sizes of the paper again. A passage torn apart by the
        // shuffle would show up as additional, smaller stretches.
        EXPECT_EQ(sizes, (std::vector<size_t>{2, 3, 3, 4, 5}));
        for (size_t i = 1; i < run.size(); ++i)
            if (run[i]->QQ == run[i - 1]->QQ) {
                // Numbers are given in paper order before the shuffle, so a step of exactly one
                // within a passage shows that its questions kept their order.
                EXPECT_EQ(run[i]->NN, run[i - 1]->NN + 1);
            }
    }
    // Without this check a run that was never shuffled would pass all the others.
    EXPECT_GT(orders.size(), 1u);
}

TEST(ExamRuns, APassageRandomTestJoinsWholeGroupsUntilItHoldsMoreThanFifty) {
    // Any three of 12, 20, 18 and 10 come to 50 or less: all four are kept.
    const std::vector<Paper> exact{passagePaper("a", 110, {12, 20}), passagePaper("b", 111, {18}),
                                   passagePaper("c", 112, {10})};
    const std::vector<Paper> over{passagePaper("a", 110, {30, 30}), passagePaper("b", 111, {5})};
    std::set<size_t> overSizes;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::mt19937 random(seed);
        EXPECT_EQ(buildRun(exact, 0, false, kNoBookmarks, "題組", random).size(), 60u);

        const QuestionList run = buildRun(over, 0, false, kNoBookmarks, "題組", random);
        const std::vector<size_t> sizes = stretches(run);
        // Each passage is one group here, so the last stretch is the last group added. What came
        // before it must be at most fifty, or the joining should have stopped earlier. For 5 + 30
        // + 30 that is 35.
        size_t beforeLast = run.size() - sizes.back();
        EXPECT_GT(run.size(), kRandomTestSize);
        EXPECT_LE(beforeLast, kRandomTestSize);
        overSizes.insert(run.size());
    }
    // 30 + 30 drops the five; 5 + 30 + 30 and 30 + 5 + 30 keep it.
    EXPECT_EQ(overSizes, (std::set<size_t>{60, 65}));

    // Both groups together make exactly fifty, and the run ends there because no group is left to
    // add.
    std::mt19937 random(1);
    EXPECT_EQ(
        buildRun({passagePaper("a", 110, {20, 30})}, 0, false, kNoBookmarks, "題組", random).size(),
        50u);
}

TEST(ExamRuns, BookmarkOnlyRunsKeepTheBookmarkedAskedQuestions) {
    Paper first = vocabularyPaper("a", 110, 5);
    first.questions[2]->field('R') = "#";
    const std::vector<Paper> listed{first, vocabularyPaper("b", 111, 5)};
    // Each entry tests one rule: a3 is bookmarked but never asked, b1 has the value 0 and does not
    // count, z9 is in no paper, and b5 belongs to the second paper, so only the random test finds
    // it.
    const json bookmarks{{"a1", 1}, {"a3", 1}, {"a4", 1}, {"b5", 1}, {"b1", 0}, {"z9", 1}};
    std::mt19937 random(5);
    EXPECT_EQ(sorted(ids(buildRun(listed, 1, true, bookmarks, "詞彙題", random))),
              (std::vector<std::string>{"a1", "a4"}));
    EXPECT_EQ(sorted(ids(buildRun(listed, 0, true, bookmarks, "詞彙題", random))),
              (std::vector<std::string>{"a1", "a4", "b5"}));

    // Every passage keeps one question: one group, in paper order.
    const std::vector<Paper> passages{passagePaper("p", 110, {3, 3, 3})};
    const QuestionList run =
        buildRun(passages, 1, true, {{"p1_2", 1}, {"p2_1", 1}, {"p3_3", 1}}, "閱讀測驗", random);
    EXPECT_EQ(ids(run), (std::vector<std::string>{"p1_2", "p2_1", "p3_3"}));
}

TEST(ExamRuns, TheSameSeedGivesTheSameRun) {
    const std::vector<Paper> vocabulary{vocabularyPaper("a", 110, 40)};
    const std::vector<Paper> passages{passagePaper("p", 110, {2, 3, 2, 4, 3, 2})};
    for (const auto& [listed, section] :
         {std::pair{vocabulary, "詞彙題"}, std::pair{passages, "綜合測驗(克漏字)"}}) {
        SCOPED_TRACE(section);
        // Two generators with the same seed are needed, since the first run moves its generator
        // on. The equal results also show that building a run leaves the listed papers as they
        // were.
        std::mt19937 first(1700000000), second(1700000000);
        EXPECT_EQ(ids(buildRun(listed, 1, false, kNoBookmarks, section, first)),
                  ids(buildRun(listed, 1, false, kNoBookmarks, section, second)));
    }
}

TEST(ExamRuns, ARunWithNothingToAskIsEmpty) {
    Paper neverAsked{110, {question("n1", 110, "", "#"), question("n2", 110, "", "#")}};
    // Two papers are listed, so positions 1 and 2 are valid and 3 is the first one past the end.
    // That position gives an empty run instead of reading outside the list.
    const std::vector<Paper> listed{vocabularyPaper("a", 110, 3), neverAsked};
    struct Case {
        const char* name;
        std::vector<Paper> listed;
        size_t position;
        bool bookmarkedOnly;
    };
    const Case cases[] = {
        {"random test of a section without papers", {}, 0, false},
        {"a position past the list", listed, 3, false},
        {"a paper of never-asked questions", listed, 2, false},
        {"no bookmarks", listed, 1, true},
        {"random test, no bookmarks", listed, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both ways of building are tried, by question and by passage, since each has to cope with
        // having nothing to shuffle or group.
        for (const char* section : {"詞彙題", "閱讀測驗"}) {
            std::mt19937 random(1);
            EXPECT_TRUE(
                buildRun(c.listed, c.position, c.bookmarkedOnly, kNoBookmarks, section, random)
                    .empty());
        }
    }
}

// The numbers start at 1, not 0, so a caller that indexes the options has to subtract one. Sorting
// the order must give 1 to count, which rules out a missing or repeated number. No options give an
// empty order, and twelve is the most that a question can have.
TEST(ExamRuns, OptionOrdersArePermutationsOfTheOptionNumbers) {
    std::mt19937 random(11);
    for (size_t count : {0u, 1u, 4u, 12u}) {
        SCOPED_TRACE(count);
        std::vector<int> order = optionOrder(count, random);
        std::sort(order.begin(), order.end());
        std::vector<int> expected(count);
        for (size_t i = 0; i < count; ++i) expected[i] = static_cast<int>(i + 1);
        EXPECT_EQ(order, expected);
    }
}
