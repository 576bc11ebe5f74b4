// The old-bank quiz: the run's questions once each, the first answer counted
// and marked, later taps that speak or look up, the heart, the translation,
// the tap mode and the way to the results.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/strings.h"
#include "engine/widgets/button.h"
#include "lib/libWebView.h"
#include "oldBankFixture.h"

namespace {

using namespace old_bank;
using testing_support::HarnessOptions;

// An option's text with the place of its label, so that a test can choose by text and then tap at
// that place.
struct Option {
    std::string text;
    double x, y;
};

// The options on show, top to bottom.
std::vector<Option> options(Harness& h) {
    std::vector<Option> out;
    // A question with four options leaves one slot over, whose text object is still found but has
    // alpha 0, so it is filtered out here.
    for (const auto& o : h.findNamed("optionText"))
        if (o->alpha > 0) {
            auto t = std::static_pointer_cast<engine::Text>(o);
            out.push_back({t->text(), t->x, t->y});
        }
    // Sorting by height lets the tests treat an index as a slot counted from the top, whatever
    // order the objects were found in.
    std::sort(out.begin(), out.end(), [](const Option& a, const Option& b) { return a.y < b.y; });
    return out;
}

// The options are shuffled, so the target is found by its text: "right", or else the topmost of
// the others. FAIL leaves only this helper, and the calling test runs on.
void tapOption(Harness& h, bool right) {
    for (const Option& o : options(h))
        if ((o.text == "right") == right) {
            h.tap(o.x, o.y);
            return;
        }
    FAIL() << "no such option";
}

// The stem on show, its words joined.
std::string stem(Harness& h) {
    std::string out;
    for (const auto& o : h.findNamed("stemWord"))
        out += std::static_pointer_cast<engine::Button>(o)->labelText()->text();
    return out;
}

// Gives -1 when no such object exists, which keeps "missing" apart from "hidden" with its alpha of
// 0. Of several objects with the name, the last one found is read.
double alphaOf(Harness& h, const std::string& name) {
    auto found = h.findNamed(name);
    return found.empty() ? -1 : found.back()->alpha;
}

// "結 束": the results of the run with its size and counts.
void finish(Harness& h, int wordsCount, int right, int wrong) {
    // A failed ASSERT returns from this helper only, so the checks below are skipped while the
    // calling test goes on.
    ASSERT_TRUE(h.tapNamed("finish"));
    h.advance(400);
    EXPECT_EQ(h.scene(), "gameover");
    EXPECT_EQ(h.app->state.quiz.wordsCount, wordsCount);
    EXPECT_EQ(h.app->state.quiz.rightNum, right);
    EXPECT_EQ(h.app->state.quiz.wrongNum, wrong);
}

// Opens the quiz the way a user does, through the list, so that selectYear, saveMode and the
// previous page are set by the app itself. The row is named by its full label, such as "110 學年度".
void startYearSet(Harness& h, int bank, const std::string& row) {
    openYearList(h, bank);
    ASSERT_TRUE(h.tapText(row));
    h.advance(20);
    ASSERT_EQ(h.scene(), "pastExam");
}

// Only the first question is answered right. After question n the counts must be 1 right and n - 1
// wrong, which ends at 1 and 2 for the three questions.
TEST(PastExam, AYearSetRunShowsEachQuestionOnceAndCountsOnlyFirstAnswers) {
    Harness h;
    useBank(h, smallBank());
    startYearSet(h, 1, "110 學年度");
    EXPECT_EQ(h.app->state.shell.previousPage, "pastExam0");
    EXPECT_TRUE(h.shows("QUIZ"));
    std::set<std::string> seen;
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(h.shows(std::to_string(n) + "/3"));
        // Both buttons stay hidden until the question on show has been answered.
        EXPECT_EQ(alphaOf(h, "next"), 0);
        EXPECT_EQ(alphaOf(h, "translate"), 0);
        // The fixture's stems begin with a two-letter name such as "a1", enough to tell the
        // questions apart in whatever order they come.
        seen.insert(stem(h).substr(0, 2));
        EXPECT_NE(stem(h).find("(110年學測)"), std::string::npos);
        tapOption(h, n == 1);
        EXPECT_EQ(alphaOf(h, "rightMark"), 1);
        EXPECT_EQ(alphaOf(h, "wrongMark"), n == 1 ? 0 : 1);
        // A second tap counts nothing and speaks the option.
        const size_t spoken = h.speech.spoken.size();
        // The second tap takes the opposite kind of option, so counting it would show. On question
        // 1 it is a wrong one, and wrongNum would become 1 instead of 0.
        tapOption(h, n != 1);
        EXPECT_EQ(h.speech.spoken.size(), spoken + 1);
        EXPECT_EQ(h.app->state.quiz.rightNum, 1);
        EXPECT_EQ(h.app->state.quiz.wrongNum, n - 1);
        // Only the last question leaves "下一題" and "翻 譯" hidden.
        EXPECT_EQ(alphaOf(h, "next"), n < 3 ? 1 : 0);
        EXPECT_EQ(alphaOf(h, "translate"), n < 3 ? 1 : 0);
        if (n < 3) {
            ASSERT_TRUE(h.tapNamed("next"));
        }
    }
    // Three rounds that leave three different names prove that no question came twice.
    EXPECT_EQ(seen, (std::set<std::string>{"a1", "a2", "a3"}));
    // The result of the tap is not asserted; what counts is that the counter stays at 3/3.
    h.tapNamed("next");
    EXPECT_TRUE(h.shows("3/3")) << "hidden, it takes no tap";
    finish(h, 3, 1, 2);
}

TEST(PastExam, FinishingEarlyCountsTheAnsweredOutOfTheWholeRun) {
    Harness h;
    useBank(h, smallBank());
    startYearSet(h, 1, "110 學年度");
    tapOption(h, false);
    ASSERT_TRUE(h.tapNamed("next"));
    // The size stays 3, the length of the whole run, and the two questions never answered count
    // neither as right nor as wrong.
    finish(h, 3, 0, 1);
}

TEST(PastExam, OptionsFillTheSlotsFromTheTopAndShowOnlyTheQuestionsOwn) {
    for (bool five : {false, true}) {
        SCOPED_TRACE(five ? "five options" : "four options");
        Harness h;
        // The right option is the last letter in both cases, so with five options it is E, the one
        // a four-option question lacks.
        useBank(h, json::array({question(1, 100, "q", five ? "E" : "D", five)}));
        startYearSet(h, 1, "100 學年度");
        const auto shown = options(h);
        ASSERT_EQ(shown.size(), five ? 5u : 4u);
        // Slots are 45 apart from 200 down: 200, 245, 290 and 335, with 380 only for a fifth
        // option. A gap left by the missing option would shift one of these.
        for (size_t k = 0; k < shown.size(); ++k) EXPECT_DOUBLE_EQ(shown[k].y, 200 + 45.0 * k);
        EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                                [](const Option& o) { return o.text == "right"; }),
                  1);
        tapOption(h, true);
        EXPECT_EQ(h.app->state.quiz.rightNum, 1);
    }
}

// The random test draws with replacement, so a bank of one question yields the same one fifteen
// times. Each round must still set up its options and heart afresh, even though the question has
// not changed.
TEST(PastExam, ARandomTestOfOneQuestionShowsItFifteenTimesWithItsOwnOptionsAndHeart) {
    Harness h(HarnessOptions{.documents = {{"pastExam.json", R"({"1_100_1": 1})"}}});
    useBank(h, json::array({question(1, 100, "q", "A")}));
    openYearList(h, 1);
    ASSERT_TRUE(h.tapText("隨機測驗"));
    h.advance(20);
    ASSERT_EQ(h.app->state.quiz.wordsCount, 15);
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(h.shows(std::to_string(n) + "/15"));
        EXPECT_EQ(options(h).size(), 4u);
        EXPECT_EQ(alphaOf(h, "oldBankHeartFilled"), 1);
        // A second object under this name would mean that the heart of an earlier round was left
        // behind.
        EXPECT_EQ(h.findNamed("oldBankHeart").size(), 1u);
        tapOption(h, true);
        if (n < 15) {
            ASSERT_TRUE(h.tapNamed("next"));
        }
    }
    EXPECT_EQ(h.app->state.quiz.rightNum, 15);
}

TEST(PastExam, TheHeartTurnsItsKeyOverAndLeavesEveryOtherKey) {
    // Two keys that this question does not own, and its own key with a value that is no bookmark.
    // The whole map is compared after each tap, so losing a foreign key fails the test.
    const json before = {{"e1_110_1_1", 1}, {"2_111_1", 1}, {"1_110_1", 2}};
    Harness h(HarnessOptions{.documents = {{"pastExam.json", before.dump()}}});
    useBank(h, json::array({question(1, 110, "a")}));
    startYearSet(h, 1, "110 學年度");
    EXPECT_DOUBLE_EQ(alphaOf(h, "oldBankHeartFilled"), 0.01) << "a value of 2 is no bookmark";
    ASSERT_TRUE(h.tapNamed("oldBankHeartButton"));
    json after = json::parse(*h.document("pastExam.json"));
    json expected = before;
    // As 2 counts as unmarked, the first tap overwrites it with 1 rather than removing the key.
    expected["1_110_1"] = 1;
    EXPECT_EQ(after, expected);
    EXPECT_EQ(alphaOf(h, "oldBankHeartFilled"), 1);
    ASSERT_TRUE(h.tapNamed("oldBankHeartButton"));
    // Turning the heart off removes the key altogether; no 0 is left in the file.
    expected.erase("1_110_1");
    EXPECT_EQ(json::parse(*h.document("pastExam.json")), expected);
    EXPECT_DOUBLE_EQ(alphaOf(h, "oldBankHeartFilled"), 0.01);
}

TEST(PastExam, WithoutTheFileTheFirstHeartTapCreatesIt) {
    Harness h;
    useBank(h, smallBank());
    startYearSet(h, 2, "111 學年度");
    EXPECT_FALSE(h.document("pastExam.json"));
    ASSERT_TRUE(h.tapNamed("oldBankHeartButton"));
    const json map = json::parse(*h.document("pastExam.json"));
    ASSERT_EQ(map.size(), 1u);
    // Either question of the set may come first, so both keys are accepted.
    EXPECT_TRUE(map.begin().key() == "2_111_1" || map.begin().key() == "2_111_2");
}

TEST(PastExam, AHeartWhoseSaveFailsShowsWhatTheFileHolds) {
    Harness h;
    // A folder where the map should be: nothing can be saved over it.
    std::filesystem::create_directories(h.documentsDir() / "pastExam.json" / "x");
    // A folder that is not empty cannot be replaced by a rename. Taking the ".bad" name as well
    // keeps the first folder from being moved there to make room.
    std::filesystem::create_directories(h.documentsDir() / "pastExam.json.bad" / "x");
    useBank(h, smallBank());
    startYearSet(h, 1, "111 學年度");
    ASSERT_TRUE(h.tapNamed("oldBankHeartButton"));
    // The tap itself went through, yet the heart stays unfilled, because nothing was stored.
    EXPECT_DOUBLE_EQ(alphaOf(h, "oldBankHeartFilled"), 0.01);
    EXPECT_TRUE(std::filesystem::is_directory(h.documentsDir() / "pastExam.json"));
}

// A bank the data does not hold, or bookmarks gone since the list was
// drawn: the quiz opens without a question and still ends.
TEST(PastExam, ARunWithoutQuestionsOpensEmptyAndEnds) {
    for (bool random : {true, false}) {
        SCOPED_TRACE(random ? "random test of a missing bank" : "bookmarks gone");
        Harness h;
        useBank(h, smallBank());
        // The fixture holds banks 1 and 2 only, so 7 finds no questions.
        h.app->state.exams.selectType = random ? 7 : 1;
        auto& ob = app::exams::oldBankState(*h.app);
        go(h, "pastExam0");
        // These two stand in for the tap on a row or heart. They are set after the list has
        // opened, since coming to the list can put saveMode back to false, and before the quiz
        // opens and reads them.
        ob.selectYear = random ? 0 : 1;
        ob.saveMode = !random;
        go(h, "pastExam");
        ASSERT_EQ(h.scene(), "pastExam");
        EXPECT_TRUE(options(h).empty());
        // With no question there is nothing to answer, so the way out must work from the start and
        // report a run of size 0.
        finish(h, 0, 0, 0);
    }
}

TEST(PastExam, TranslationFillsTheBlankWithTheRightOptionWhateverTheAnswer) {
    json q = question(1, 100, "t", "B");
    q["Q"] = "The *big* dog _ (ran) home.";
    // The last question of a run keeps "translate" hidden, so a run of the first question alone
    // could never show it. The second one makes the run longer.
    json bank = json::array({q, question(1, 100, "u", "A")});
    for (const char* language : {"0", "1"}) {
        SCOPED_TRACE(language);
        Harness h(HarnessOptions{.documents = {{"language", language}}});
        useBank(h, bank);
        startYearSet(h, 1, "100 學年度");
        while (stem(h).find("dog") == std::string::npos) {
            tapOption(h, true);
            ASSERT_TRUE(h.tapNamed("next"));
        }
        // A wrong option is tapped on purpose: the sentence must still be filled with "right", not
        // with the text that was chosen.
        tapOption(h, false);
        ASSERT_TRUE(h.tapNamed("translate"));
        ASSERT_TRUE(h.lastWebView());
        // The stored language "1" selects zh-CN and "0" zh-TW. The tag appears twice in the
        // address, once for the page and once as the target of the translation.
        const std::string page = std::string(language) == "1" ? "zh-CN" : "zh-TW";
        EXPECT_NE(h.lastWebView()->loaded.back().find("hl=" + page + "#en/" + page + "/"),
                  std::string::npos)
            << h.lastWebView()->loaded.back();
        // The stars are gone, the blank holds the right option, spaces have become "+", and the
        // brackets and the full stop are percent-encoded.
        EXPECT_TRUE(h.lastWebView()->loaded.back().ends_with("The+big+dog+right+%28ran%29+home%2E"))
            << h.lastWebView()->loaded.back();
    }
}

TEST(PastExam, TheTapModeSpeaksOrLooksUpAndIsKept) {
    json q = question(1, 100, "w", "A");
    q["Q"] = "Birds _ south.";
    Harness h;
    useBank(h, json::array({q}));
    startYearSet(h, 1, "100 學年度");
    // A word's label ends in a space, which is cut off before it is spoken. The single "_" of the
    // question is drawn as five.
    ASSERT_TRUE(h.tapText("Birds "));
    EXPECT_EQ(h.speech.spoken.back().text, "Birds");
    ASSERT_TRUE(h.tapText("_____ "));
    EXPECT_EQ(h.speech.spoken.back().text, "_____") << "in speak mode every piece is spoken";

    ASSERT_TRUE(h.tapNamed("tapMode"));
    // The record is written at the tap itself, not when the quiz is left.
    EXPECT_EQ(h.app->loadRecord("effectMode"), "2");
    EXPECT_EQ(std::static_pointer_cast<engine::Image>(h.findNamed("tapModePicture")[0])->path,
              "images/magnifier.png");
    // Both counts are taken after the switch, so the taps below can be shown to open views without
    // speaking.
    const size_t spoken = h.speech.spoken.size();
    const size_t views = h.webViews.size();
    ASSERT_TRUE(h.tapText("_____ "));
    ASSERT_TRUE(h.tapText("(100年學測) "));
    EXPECT_EQ(h.webViews.size(), views) << "the blank and the year open nothing";
    ASSERT_TRUE(h.tapText("south. "));
    EXPECT_GT(h.webViews.size(), views);
    // Closes the view that the word opened, so the next taps are made on the quiz alone.
    app::libWebView::remove(*h.app);
    // An answered option is looked up too.
    tapOption(h, true);
    const size_t answered = h.webViews.size();
    tapOption(h, false);
    EXPECT_GT(h.webViews.size(), answered);
    // Covers the first answer as well as the words and the later option: in look-up mode none of
    // them speaks.
    EXPECT_EQ(h.speech.spoken.size(), spoken);
    EXPECT_EQ(h.app->state.quiz.rightNum, 1);
    EXPECT_EQ(h.app->state.quiz.wrongNum, 0);
    app::libWebView::remove(*h.app);

    // The next visit starts in look-up mode.
    h.engine->scenes().reload("pastExam");
    h.advance(20);
    EXPECT_EQ(std::static_pointer_cast<engine::Image>(h.findNamed("tapModePicture")[0])->path,
              "images/magnifier.png");
    // The button switches between 2 and 1; it does not go back to the unset "0".
    ASSERT_TRUE(h.tapNamed("tapMode"));
    EXPECT_EQ(h.app->loadRecord("effectMode"), "1");
}

// "effectMode" 2 looks up; never set ("0"), 1 or anything else speaks.
TEST(PastExam, TheStoredTapModeAndItsPicture) {
    struct Case {
        const char* stored;
        const char* picture;
    };
    for (Case c : {Case{"0", "image/voice1.png"},
                   {"1", "image/voice1.png"},
                   {"2", "images/magnifier.png"},
                   {"7", "image/voice1.png"},
                   {"x", "image/voice1.png"}}) {
        SCOPED_TRACE(c.stored);
        Harness h(HarnessOptions{.documents = {{"effectMode", c.stored}}});
        useBank(h, smallBank());
        startYearSet(h, 1, "111 學年度");
        EXPECT_EQ(std::static_pointer_cast<engine::Image>(h.findNamed("tapModePicture")[0])->path,
                  c.picture);
    }
}

// The stem's marks as the screen shows them: red, italics, new lines.
TEST(PastExam, TheStemShowsItsMarks) {
    json q = question(1, 100, "m", "A");
    // Split at the spaces, pieces 0 to 9 are "A:", "The", "big", "dog?", "B:", "It", the blank,
    // "Vol.", "2" and "now."; the indexes below rely on this.
    q["Q"] = "A: The *big* dog? \n B: It _ Vol. 2 *now*.";
    Harness h;
    useBank(h, json::array({q}));
    startYearSet(h, 1, "100 學年度");
    struct Seen {
        std::string text;
        bool red, italic;
        double y;
    };
    std::vector<Seen> seen;
    for (const auto& o : h.findNamed("stemWord")) {
        auto label = std::static_pointer_cast<engine::Button>(o)->labelText();
        // The fill may be unset, so it is tested before its colour is read. Italics are known by
        // the font's name alone.
        seen.push_back({label->text(), label->fill && label->fill->r == 1 && label->fill->g == 0,
                        label->font().name == "Times-Italic", o->y});
    }
    ASSERT_EQ(seen.size(), 12u) << "the line feed shows nothing";
    EXPECT_EQ(seen[2].text, "big ");
    EXPECT_TRUE(seen[2].red);
    EXPECT_FALSE(seen[2].italic);
    // y grows downwards, so the larger value is the lower line.
    EXPECT_GT(seen[4].y, seen[3].y) << "B: starts a new line";
    EXPECT_EQ(seen[4].text, "B: ");
    EXPECT_EQ(seen[7].text, "Vol. ");
    EXPECT_TRUE(seen[7].italic);
    EXPECT_EQ(seen[8].text, "2 ");
    EXPECT_EQ(seen[9].text, "now. ") << "after Vol. a star is only removed";
    EXPECT_TRUE(seen[9].italic);
    // The same stars that make "big" red before "Vol." give no colour here, while the word takes
    // the italics instead.
    EXPECT_FALSE(seen[9].red);
    EXPECT_FALSE(seen[0].italic);
}

TEST(PastExam, TheBackArrowEndsTheRunWithoutResults) {
    Harness h;
    useBank(h, smallBank());
    startYearSet(h, 1, "110 學年度");
    tapOption(h, true);
    ASSERT_TRUE(h.tapNamed("backBtn"));
    h.advance(20);
    EXPECT_EQ(h.scene(), "pastExam0");
    // The quiz scene is removed, not just covered, so the run cannot be taken up again from the
    // list.
    EXPECT_EQ(h.engine->scenes().find("pastExam"), nullptr);
}

}  // namespace
