// The old question bank's rules: decoding and grouping, the year list's
// labels and counts, the runs and the option slots.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "exams/examTexts.h"
#include "exams/oldBank.h"
#include "oldBankFixture.h"

namespace {

using namespace app::exams::oldBank;
using old_bank::json;

// Writes the bank out as text first, so that the tests go through the same parsing as the shipped
// bank.
std::vector<BankQuestionPtr> decoded(const json& bank) {
    return decode(bank.dump());
}

// Of the ten elements the first five are kept. The others fall out for a year given as text, a
// missing unit, a fractional year, not being an object, and a Q that is no text.
TEST(OldBankRules, DecodeReadsRightAsLetterOrNumberAndSkipsWhatIsNoQuestion) {
    const json bank =
        json::array({old_bank::question(1, 107, "a", "C"), old_bank::question(1, 107, "b", 5, true),
                     json{{"ZZ", 107}, {"unit", 1}, {"Q", "no R _"}, {"A", "x"}},
                     json{{"ZZ", 107}, {"unit", 1}, {"Q", "bad R _"}, {"A", "x"}, {"R", "F"}},
                     json{{"ZZ", 107}, {"unit", 1}, {"Q", "R six _"}, {"A", "x"}, {"R", 6}},
                     json{{"ZZ", "107"}, {"unit", 1}, {"Q", "year as text"}},
                     json{{"ZZ", 107}, {"Q", "x"}}, json{{"ZZ", 107.5}, {"unit", 1}, {"Q", "x"}},
                     json("not an object"), json{{"ZZ", 107}, {"unit", 1}, {"Q", 3}}});
    const auto qs = decoded(bank);
    ASSERT_EQ(qs.size(), 5u);
    // Letters and numbers both become an index from 0: "C" gives 2 and the number 5 gives 4.
    EXPECT_EQ(qs[0]->right, std::optional<size_t>(2));
    EXPECT_EQ(qs[0]->options[4], "") << "no E: a four-option question";
    EXPECT_EQ(qs[1]->right, std::optional<size_t>(4));
    EXPECT_EQ(qs[1]->options[4], "right");
    // A missing R, the letter F and the number 6 name no option. Such a question is kept without a
    // right answer instead of being dropped.
    for (size_t k : {2u, 3u, 4u}) EXPECT_FALSE(qs[k]->right) << qs[k]->Q;
    // Text of the wrong kind and text that can't be parsed both give an empty list and no
    // exception.
    EXPECT_TRUE(decode("{\"not\": \"an array\"}").empty());
    EXPECT_TRUE(decode("[broken").empty());
}

TEST(OldBankRules, GroupingOpensAYearSetWithEveryBankAndNumbersPositions) {
    auto qs = decoded(old_bank::smallBank());
    // Grouping also writes each question's place within its year set into No, which the positions
    // below read back from the decoded list.
    const Grouping g = group(qs);
    ASSERT_EQ(g.banks.size(), 2u);
    ASSERT_EQ(g.bankSets(1).size(), 2u);
    // Bank 2 opens on 111, the last year of bank 1: a set of its own.
    ASSERT_EQ(g.bankSets(2).size(), 2u);
    EXPECT_EQ(g.bankSets(2)[0].year, 111);
    EXPECT_EQ(g.bankSets(2)[0].questions.size(), 2u);
    EXPECT_EQ(g.bankSets(1)[1].questions.size(), 2u);
    std::vector<int> positions;
    for (const auto& q : qs) positions.push_back(q->No);
    // The count starts again at 1 with every set: three questions, two, then two and one in bank
    // 2.
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 1, 2, 1, 2, 1}));
    // The same objects as the decoded list.
    EXPECT_EQ(g.yearSet(1, 2)->questions[0], qs[3]);
    // Banks and rows count from 1 here, so row 0 and the row after the last give null, as does an
    // unknown bank. The vector of sets itself is indexed from 0.
    EXPECT_EQ(g.yearSet(3, 1), nullptr);
    EXPECT_EQ(g.yearSet(1, 0), nullptr);
    EXPECT_EQ(g.yearSet(1, 3), nullptr);
    EXPECT_TRUE(g.bankSets(0).empty());
}

TEST(OldBankRules, AYearReturningLaterInABankOpensANewSet) {
    // The decoded list is a temporary, so the grouping has to keep the questions alive by itself.
    const auto g =
        group(decoded(json::array({old_bank::question(1, 105, "a"), old_bank::question(1, 106, "b"),
                                   old_bank::question(1, 105, "c")})));
    // The sets are 105, 106 and 105 again: a change from the question before opens a set, and
    // years already seen are not searched. The last set numbers its question from 1.
    ASSERT_EQ(g.bankSets(1).size(), 3u);
    EXPECT_EQ(g.bankSets(1)[2].questions[0]->No, 1);
}

TEST(OldBankRules, RowLabelsAndTitles) {
    struct Case {
        int bank;
        size_t row;
        const char* label;
    };
    // The rows count from 1. In bank 4 the suffix begins with row 6, whatever the year; row 6 of
    // another bank has none.
    for (Case c : {Case{1, 7, "107 學年度"},
                   {4, 1, "107 學年度"},
                   {4, 5, "107 學年度"},
                   {4, 6, "107 學年度 (基測)"},
                   {4, 9, "107 學年度 (基測)"},
                   {3, 6, "107 學年度"}})
        EXPECT_EQ(rowLabel(c.bank, c.row, 107), c.label) << c.bank << " " << c.row;
    EXPECT_EQ(bankTitle(1), "學測字彙題庫");
    EXPECT_EQ(bankTitle(2), "指考字彙題庫");
    EXPECT_EQ(bankTitle(3), "統測字彙題庫");
    EXPECT_EQ(bankTitle(4), "國中教育會考");
    EXPECT_EQ(bankTitle(5), "");
}

TEST(OldBankRules, BookmarkCountTakesOnlyTheValueOneUnderKeysOfItsBankAndYear) {
    const auto g = group(decoded(old_bank::smallBank()));
    EXPECT_EQ(bookmarkKey(2, 105, 7), "2_105_7");
    // For bank 1 and year 110 just questions 1 and 3 count. Question 2 holds the value 2, question
    // 4 lies beyond the three of the set, "1_110_" has no number, and the key starting with e
    // belongs to something else.
    const json map = {{"1_110_1", 1},   {"1_110_3", 1}, {"1_110_2", 2},    {"1_110_4", 1},
                      {"1_111_1", "1"}, {"2_111_1", 1}, {"e1_110_1_1", 1}, {"1_110_", 1}};
    EXPECT_EQ(bookmarkCount(map, 1, *g.yearSet(1, 1)), 2);
    // The value is the text "1", not the number 1, so it doesn't count.
    EXPECT_EQ(bookmarkCount(map, 1, *g.yearSet(1, 2)), 0);
    EXPECT_EQ(bookmarkCount(map, 2, *g.yearSet(2, 1)), 1);
    // A map that is no object counts as having no bookmarks.
    EXPECT_EQ(bookmarkCount(json::array(), 1, *g.yearSet(1, 1)), 0);
}

TEST(OldBankRules, RunLists) {
    auto qs = decoded(old_bank::smallBank());
    const Grouping g = group(qs);
    // The first five questions of the small bank are all of bank 1.
    std::vector<BankQuestionPtr> bank1(qs.begin(), qs.begin() + 5);
    std::mt19937 random(7);
    const json marks = {{"1_110_1", 1}, {"1_110_3", 1}, {"1_111_1", 1}};

    const auto set = runList(bank1, g, 1, 1, false, marks, random);
    EXPECT_EQ(set, (std::vector<BankQuestionPtr>{qs[0], qs[1], qs[2]}));
    // The filter keeps the order of the set: 1 and 3 are marked, so the second question drops out.
    // The mark in year 111 has no effect on this set.
    const auto saved = runList(bank1, g, 1, 1, true, marks, random);
    EXPECT_EQ(saved, (std::vector<BankQuestionPtr>{qs[0], qs[2]}));
    EXPECT_TRUE(runList(bank1, g, 1, 9, false, marks, random).empty());

    // The random test ignores the bookmark filter and draws with replacement.
    const auto test = runList(bank1, g, 1, 0, true, json::object(), random);
    ASSERT_EQ(test.size(), 15u);
    std::set<BankQuestion*> distinct;
    for (const auto& q : test) {
        EXPECT_EQ(q->unit, 1);
        distinct.insert(q.get());
    }
    // Holds for any seed, as 15 draws from 5 questions can't all differ.
    EXPECT_LT(distinct.size(), test.size()) << "15 draws from 5 questions repeat one";
    // An empty bank must give an empty run, since there is nothing to draw from.
    EXPECT_TRUE(runList({}, g, 1, 0, false, marks, random).empty());
}

// A question with four options still fills five slots, one of them with the empty text of E.
// Comparing multisets checks that each text appears as often as in the question, whatever the
// order.
TEST(OldBankRules, SlotsHoldOnlyTheQuestionsOwnOptionsAndNameTheRightOne) {
    auto qs = decoded(old_bank::smallBank());
    std::mt19937 random(3);
    std::map<size_t, int> rightSlots;
    for (int draw = 0; draw < 200; ++draw) {
        const BankQuestion& q = *qs[draw % 2];  // four options, then five
        const Slots s = fillSlots(q, random);
        std::multiset<std::string> shown(s.texts.begin(), s.texts.end());
        std::multiset<std::string> own(q.options.begin(), q.options.end());
        ASSERT_EQ(shown, own) << "the right text is never placed twice";
        ASSERT_TRUE(s.right);
        EXPECT_EQ(s.texts[*s.right], "right");
        EXPECT_EQ(s.rightText, "right");
        // Counts where the right option lands over all 200 draws. The fixed seed makes the outcome
        // the same for a given random library.
        ++rightSlots[*s.right];
    }
    EXPECT_EQ(rightSlots.size(), 5u) << "the right option lands in every slot";
}

// Options A and C carry the same text here, so two slots show "right". The slot named must be the
// later of them, and therefore no slot after it may hold that text.
TEST(OldBankRules, SlotsOfTwoEqualTextsNameTheLaterAndANamelessRightNone) {
    json same = old_bank::question(1, 100, "s", "A");
    same["C"] = "right";
    json none = old_bank::question(1, 100, "n", "A");
    // "Z" matches no option, so the slots are filled but none is named as right.
    none["R"] = "Z";
    auto qs = decoded(json::array({same, none}));
    std::mt19937 random(5);
    for (int draw = 0; draw < 30; ++draw) {
        const Slots s = fillSlots(*qs[0], random);
        ASSERT_TRUE(s.right);
        for (size_t k = *s.right + 1; k < kSlots; ++k) EXPECT_NE(s.texts[k], "right");
        EXPECT_FALSE(fillSlots(*qs[1], random).right);
    }
}

TEST(OldBankRules, OptionTextSizeStepsDownToTwelve) {
    struct Case {
        double a;
        double fitsAt;  // the largest size whose text is no more than 30 high
        double expected;
    };
    for (Case c : {Case{1, 17, 17},
                   {1, 14.5, 14},
                   {1, 12, 12},
                   {1, 5, 12},
                   {0.5, 30, 30},
                   {0.5, 28.5, 28}}) {
        const double size =
            optionTextSize(c.a, [&](double s) { return s <= c.fitsAt + 1e-9 ? 20.0 : 40.0; });
        EXPECT_DOUBLE_EQ(size, c.expected) << c.a << " " << c.fitsAt;
    }
}

TEST(OldBankRules, TranslationSentenceAndYearSuffix) {
    json q = old_bank::question(1, 107, "x", "B");
    // Two blanks and a marked word: both blanks must receive the right option's text, and the
    // asterisks must go.
    q["Q"] = "The *quick* fox _ over _ dogs.";
    q["Z"] = "學測";
    const auto qs = decoded(json::array({q}));
    EXPECT_EQ(translationSentence(*qs[0]), "The quick fox right over right dogs.");
    EXPECT_EQ(yearSuffix(*qs[0]), " (107年學測)");
}

// The shipped bank shows what the screens branch on.
TEST(OldBankRules, ShippedBankHoldsEveryCase) {
    const std::string_view text = app::exams::embeddedText("oldBank");
    const auto qs = decode(text);
    // Decoding skips elements silently, so comparing with the raw count is what reveals a broken
    // entry in the shipped data.
    ASSERT_EQ(qs.size(), json::parse(text).size()) << "every element is a question";
    const Grouping g = group(qs);
    ASSERT_EQ(g.banks.size(), 4u);
    for (int bank = 1; bank <= 4; ++bank)
        EXPECT_EQ(g.bankSets(bank).front().questions.front()->unit, bank);
    EXPECT_GE(g.bankSets(1).size(), 12u);
    EXPECT_GE(g.bankSets(4).size(), 6u);
    bool opensOnLastYear = false;
    // Looks for a bank that starts on the year the bank before it ended on. There a change of year
    // alone would not separate the sets, so the shipped data needs the split by bank.
    for (int bank = 2; bank <= 4; ++bank)
        opensOnLastYear |= g.bankSets(bank).front().year == g.bankSets(bank - 1).back().year;
    EXPECT_TRUE(opensOnLastYear);
    const json raw = json::parse(text);
    bool noE = false, withE = false, letter = false, number = false;
    for (const json& q : raw) {
        noE |= !q.contains("E");
        withE |= q.contains("E");
        letter |= q["R"].is_string();
        number |= q["R"].is_number();
    }
    EXPECT_TRUE(noE && withE && letter && number);
    // Each of these marks must occur in at least one stem, so that the screens' handling of it is
    // needed by real data.
    for (const char* mark : {"*", "Vol. ", "；", "(", "_", "\n"}) {
        bool seen = false;
        for (const auto& q : qs) seen |= q->Q.find(mark) != std::string::npos;
        EXPECT_TRUE(seen) << mark;
    }
    // Decoding accepts a question without a right answer, so the shipped bank is checked for it
    // separately.
    for (const auto& q : qs) EXPECT_TRUE(q->right) << q->Q;
}

// Every question of the shipped bank is its own: no stem comes twice, in a
// year set of another year or in another bank.
TEST(OldBankRules, ShippedBankAsksEachStemOnce) {
    // Stems are compared as whole texts, so two that differ in a single character count as
    // different. A repeated one is reported with its text.
    std::map<std::string, int> asked;
    for (const auto& q : decode(app::exams::embeddedText("oldBank"))) ++asked[q->Q];
    for (const auto& [stem, times] : asked) EXPECT_EQ(times, 1) << stem;
}

}  // namespace
