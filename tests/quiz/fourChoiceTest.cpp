// The four-choice questions: every word once, exactly one right option and
// no two equal ones, in both directions, also when most words share one
// answer; the run always ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/strings.h"
#include "quiz/fourChoice.h"
#include "quiz/quizRun.h"
#include "words.h"

namespace quiz_test {
namespace {

using app::quiz::Direction;
using app::quiz::FourChoice;
using app::quiz::Question;

// Words of equal meaning, words that begin other words, one word twice with
// two meanings, red-word marks, and a record without a word. "tea" means
// what "chai" means though the last word beginning with "tea" is "team";
// "hound" means what "*dog*" means once its marks are gone.
app::WordList trickyRun() {
    return {word("big", "大的"),     word("large", "大的"),       word("huge", "巨大的"),
            word("run", "跑"),       word("run away", "逃跑"),    word("cat", "貓"),
            word("catalog", "目錄"), word("bank", "銀行"),        word("bank", "河岸"),
            word("*dog*", "狗*"),    word("hound", "狗"),         word("", "沒有單字"),
            word("sun", "太陽"),     word("sunflower", "向日葵"), word("tea", "茶"),
            word("team", "隊伍"),    word("chai", "茶"),          word("escape", "逃跑"),
            word("map", "地圖")};
}

// Every record's "A" and "C" as the screen shows them.
struct Texts {
    explicit Texts(const app::WordList& run) {
        for (const auto& w : run) {
            if (!app::quiz::isAskable(w)) continue;
            words.push_back(app::quiz::withoutStars(w->A));
            meanings.push_back(app::quiz::withoutStars(w->C));
        }
    }
    // Whether `option` answers `question` rightly: a meaning of the asked
    // word (English to Chinese), or a word or the beginning of a word of the
    // asked meaning (Chinese to English).
    bool answers(Direction d, const std::string& question, const std::string& option) const {
        for (size_t i = 0; i < words.size(); ++i) {
            if (d == Direction::EnglishToChinese && words[i] == question && meanings[i] == option)
                return true;
            if (d == Direction::ChineseToEnglish && meanings[i] == question &&
                app::string::starts(words[i], option))
                return true;
        }
        return false;
    }
    std::vector<std::string> words, meanings;
};

// Runs the quiz to its end and checks every question.
std::vector<Question> runAll(const app::WordList& run, Direction d, unsigned seed) {
    FourChoice quiz(run, d);
    std::mt19937 random(seed);
    Texts texts(run);
    std::vector<Question> asked;
    while (auto q = quiz.next(random)) {
        EXPECT_LE(asked.size(), run.size()) << "the run must end";
        if (asked.size() > run.size()) break;
        EXPECT_GE(q->correctSlot, 1);
        EXPECT_LE(q->correctSlot, 4);
        const std::string right = q->answer();
        std::set<std::string> seen;
        for (int slot = 1; slot <= 4; ++slot) {
            const auto& option = q->options[slot - 1];
            if (!option) continue;
            EXPECT_TRUE(seen.insert(*option).second) << "two options read " << *option;
            EXPECT_EQ(option->find('*'), std::string::npos);
            if (slot != q->correctSlot) {
                EXPECT_FALSE(texts.answers(d, q->text, *option))
                    << *option << " is right too for " << q->text;
            }
        }
        EXPECT_TRUE(texts.answers(d, q->text, right));
        asked.push_back(*q);
    }
    return asked;
}

class BothDirections : public ::testing::TestWithParam<Direction> {};

TEST_P(BothDirections, EveryWordIsAskedOnceWithOneRightOption) {
    const app::WordList run = trickyRun();
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        auto asked = runAll(run, GetParam(), seed);
        ASSERT_EQ(asked.size(), run.size() - 1) << "the record without a word is not asked";
        std::set<app::WordRecord*> records;
        for (const auto& q : asked) records.insert(q.word.get());
        EXPECT_EQ(records.size(), asked.size());
        for (const auto& q : asked) {
            EXPECT_FALSE(q.word->A.empty());
            for (const auto& option : q.options) EXPECT_NE(option, "沒有單字");
        }
    }
}

// With 18 words each question has 17 candidates: there are always three
// options besides the right one, wherever it stands.
TEST_P(BothDirections, FourOptionsWhenEnoughDifferentAnswersRemain) {
    std::map<int, int> slots;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        for (const auto& q : runAll(trickyRun(), GetParam(), seed)) {
            ++slots[q.correctSlot];
            EXPECT_TRUE(std::all_of(q.options.begin(), q.options.end(), [](const auto& o) {
                return o.has_value();
            })) << q.text;
        }
    }
    for (int slot = 1; slot <= 4; ++slot) EXPECT_GT(slots[slot], 60) << "slot " << slot;
}

// Twelve words of one meaning: no other answer fits, so each question shows
// its right answer alone, and the run still ends.
TEST_P(BothDirections, ARunWithoutOtherAnswersStillEnds) {
    app::WordList same;
    for (int i = 0; i < 12; ++i) same.push_back(word("word" + std::to_string(i), "同義"));
    if (GetParam() == Direction::EnglishToChinese) same.push_back(word("word0", "同義"));
    auto asked = runAll(same, GetParam(), 7);
    ASSERT_EQ(asked.size(), same.size());
    for (const auto& q : asked)
        EXPECT_EQ(std::count_if(q.options.begin(), q.options.end(),
                                [](const auto& o) { return o.has_value(); }),
                  1);
}

// 190 of 200 words share one meaning: only the ten others can stand beside
// it, and every question still gets three of them.
TEST_P(BothDirections, OneHundredNinetyOfTwoHundredSharingAMeaning) {
    app::WordList run;
    for (int i = 0; i < 190; ++i) run.push_back(word("same" + std::to_string(i), "同義"));
    for (int i = 0; i < 10; ++i)
        run.push_back(word("other" + std::to_string(i), "意思" + std::to_string(i)));
    std::mt19937 shuffle(3);
    app::quiz::shuffleWords(run, shuffle);
    auto asked = runAll(run, GetParam(), 11);
    ASSERT_EQ(asked.size(), 200u);
    for (const auto& q : asked) {
        int placed = 0, ofTheMeaning = 0;
        for (const auto& o : q.options) {
            if (!o) continue;
            ++placed;
            ofTheMeaning += *o == "同義" || (q.text == "同義" && o->rfind("same", 0) == 0);
        }
        EXPECT_EQ(placed, 4) << q.text;
        EXPECT_LE(ofTheMeaning, 1) << q.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, BothDirections,
                         ::testing::Values(Direction::EnglishToChinese,
                                           Direction::ChineseToEnglish),
                         [](const auto& info) {
                             return info.param == Direction::EnglishToChinese ? "EnglishToChinese"
                                                                              : "ChineseToEnglish";
                         });

TEST(FourChoice, TheDirectionSetsQuestionAndOptions) {
    const app::WordList run = trickyRun();
    std::mt19937 random(5);
    FourChoice english(run, Direction::EnglishToChinese), chinese(run, Direction::ChineseToEnglish);
    while (auto q = english.next(random)) {
        EXPECT_EQ(q->text, app::quiz::withoutStars(q->word->A));
        EXPECT_EQ(q->answer(), app::quiz::withoutStars(q->word->C));
    }
    while (auto q = chinese.next(random)) {
        EXPECT_EQ(q->text, app::quiz::withoutStars(q->word->C));
        EXPECT_EQ(q->answer(), app::quiz::withoutStars(q->word->A));
        if (q->word->A == "*dog*") {
            EXPECT_EQ(q->text, "狗");
        }
    }
    EXPECT_EQ(app::quiz::directionOf(1), Direction::EnglishToChinese);
    EXPECT_EQ(app::quiz::directionOf(2), Direction::ChineseToEnglish);
    EXPECT_EQ(app::quiz::directionOf(7), Direction::EnglishToChinese);
}

// "逃跑" asks for "run away" or "escape": "run", the beginning of "run away",
// is never offered beside it; "大的" never offers the other word for big.
TEST(FourChoice, ChineseToEnglishKeepsOutWordsOfTheAskedMeaning) {
    const app::WordList run = trickyRun();
    for (unsigned seed = 1; seed <= 80; ++seed) {
        for (const auto& q : runAll(run, Direction::ChineseToEnglish, seed)) {
            std::set<std::string> options;
            for (const auto& o : q.options)
                if (o) options.insert(*o);
            if (q.text == "逃跑") {
                EXPECT_FALSE(options.count("run"));
                EXPECT_EQ(options.count("run away") + options.count("escape"), 1u);
            }
            if (q.text == "大的") {
                EXPECT_EQ(options.count("big") + options.count("large"), 1u);
            }
        }
    }
}

// "bank" is listed twice, as 銀行 and as 河岸, and "shore" also means 河岸:
// asked "bank", the quiz offers one of its two meanings, never both, though
// the other 河岸 comes from another word. The marks are no part of a meaning.
TEST(FourChoice, EnglishToChineseOffersOneMeaningOfAWordListedTwice) {
    const app::WordList run = {word("bank", "銀行"),  word("bank", "*河岸*"), word("shore", "河岸"),
                               word("river", "河流"), word("money", "錢"),    word("coin", "硬幣"),
                               word("lake", "湖"),    word("sea", "海"),      word("boat", "船"),
                               word("bridge", "橋")};
    int askedBank = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        for (const auto& q : runAll(run, Direction::EnglishToChinese, seed)) {
            if (q.text != "bank") continue;
            ++askedBank;
            int meaningsOfBank = 0;
            for (const auto& o : q.options) meaningsOfBank += o == "銀行" || o == "河岸";
            EXPECT_EQ(meaningsOfBank, 1) << "right: " << q.answer();
        }
    }
    EXPECT_EQ(askedBank, 400);
}

TEST(FourChoice, TheRecordAskedIsTheRunsOwn) {
    const app::WordList run = trickyRun();
    FourChoice quiz(run, Direction::EnglishToChinese);
    std::mt19937 random(2);
    EXPECT_EQ(quiz.remaining(), run.size() - 1);
    while (auto q = quiz.next(random)) {
        EXPECT_NE(std::find(run.begin(), run.end(), q->word), run.end());
        if (q->word->C == "狗*") {
            EXPECT_EQ(q->word->A, "*dog*") << "the record is not changed";
        }
    }
    EXPECT_EQ(quiz.remaining(), 0u);
    EXPECT_FALSE(quiz.next(random));
}

}  // namespace
}  // namespace quiz_test
