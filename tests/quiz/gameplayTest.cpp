// The four-choice quiz driven as a student would, in both directions, on a
// run with words of equal meaning and words that begin other words.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "quizScreens.h"

namespace quiz_screens {
namespace {

// "car" begins "carpet" and "cart"; "big", "large" and "huge" share a
// meaning, as do "cart" and "wagon"; "*" marks a red word.
std::vector<Entry> tricky() {
    return {{"car", "汽車"},   {"carpet", "地毯"},  {"cart", "手推車"}, {"wagon", "手推車"},
            {"big", "大的"},   {"large", "大的"},   {"huge", "大的"},   {"sm*all", "小*的"},
            {"apple", "蘋果"}, {"app", "應用程式"}, {"river", "河流"},  {"tree", "樹"}};
}

std::vector<std::string> optionTexts(const Harness& h) {
    std::vector<std::string> out;
    for (size_t k = 0; k < 4; ++k) out.push_back(textOf(h, "optionText", k));
    return out;
}

// Whether option `text` answers `question` rightly in the direction.
bool answers(const std::vector<Entry>& run, int mode, const std::string& question,
             const std::string& text) {
    auto clean = [](std::string s) {
        std::erase(s, '*');
        return s;
    };
    for (const Entry& e : run) {
        if (mode == 1 && clean(e.a) == question && clean(e.c) == text) return true;
        // From Chinese, a word of the asked meaning, or the start of one.
        if (mode == 2 && clean(e.c) == question && clean(e.a).starts_with(text)) return true;
    }
    return false;
}

// Every question of both directions: the options differ, one of them is
// right, every word is asked once, and the run ends at N/N.
TEST(Gameplay, EveryQuestionHasDistinctOptionsAndExactlyOneRight) {
    const std::vector<Entry> run = tricky();
    for (int mode : {1, 2}) {
        for (unsigned seed : {1u, 2u, 3u}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " seed " + std::to_string(seed));
            Harness h;
            h.app->random.seed(seed);
            openMenu(h, records(run));
            startMode(h, mode);
            ASSERT_EQ(h.scene(), "gameplay");
            std::set<std::string> asked;
            for (size_t n = 1; n <= run.size(); ++n) {
                EXPECT_EQ(textOf(h, "questionCounter"), std::to_string(n) + "/12");
                const std::string question = textOf(h, "question");
                EXPECT_EQ(question.find('*'), std::string::npos);
                asked.insert(question);
                const auto options = optionTexts(h);
                EXPECT_EQ(std::set(options.begin(), options.end()).size(), 4u) << question;
                int right = 0, at = 0;
                for (int k = 0; k < 4; ++k)
                    if (answers(run, mode, question, options[k])) ++right, at = k + 1;
                ASSERT_EQ(right, 1) << question;
                h.tapNamed("option" + std::to_string(at));
                h.advance(300);
            }
            EXPECT_EQ(asked.size(), mode == 1 ? 12u : 9u);  // 3 x "大的", 2 x "手推車"
            EXPECT_EQ(h.app->state.quiz.rightNum, 12);
            EXPECT_EQ(textOf(h, "questionCounter"), "12/12");
            EXPECT_TRUE(h.findNamed("nextQuestion").empty());
        }
    }
}

int slotOf(const Harness& h, const std::vector<Entry>& run, int mode, bool right) {
    const auto options = optionTexts(h);
    for (int k = 0; k < 4; ++k)
        if (answers(run, mode, textOf(h, "question"), options[k]) == right && !options[k].empty())
            return k + 1;
    return 0;
}

TEST(Gameplay, WrongAnswerShowsBothMarksAndWaitsForNext) {
    const std::vector<Entry> run = tricky();
    Harness h;
    openMenu(h, records(run));
    startMode(h, 1);
    const std::string first = textOf(h, "question");
    h.tapNamed("option" + std::to_string(slotOf(h, run, 1, false)));
    EXPECT_EQ(h.findNamed("cross").size(), 1u);
    EXPECT_EQ(h.findNamed("rightMark").size(), 1u);
    ASSERT_EQ(h.findNamed("nextQuestion").size(), 1u);
    // The options take no taps until "下一題".
    h.tapNamed("option" + std::to_string(slotOf(h, run, 1, true)));
    EXPECT_EQ(h.app->state.quiz.rightNum, 0);
    EXPECT_EQ(h.app->state.quiz.wrongNum, 1);
    ASSERT_EQ(h.app->state.quiz.wrongWordsArray->size(), 1u);
    EXPECT_EQ(h.app->state.quiz.wrongWordsArray->at(0)->A, first);

    h.tapNamed("nextQuestion");
    EXPECT_EQ(textOf(h, "questionCounter"), "2/12");
    EXPECT_TRUE(h.findNamed("cross").empty());
    // A right answer moves on at once; its tick fades over the next question.
    h.tapNamed("option" + std::to_string(slotOf(h, run, 1, true)));
    EXPECT_EQ(textOf(h, "questionCounter"), "3/12");
    EXPECT_EQ(h.findNamed("fadingTick").size(), 1u);
    EXPECT_TRUE(h.findNamed("nextQuestion").empty());
    h.advance(750);
    EXPECT_TRUE(h.findNamed("fadingTick").empty());
}

// A red-word mark is shown nowhere, and the missed record itself is kept.
TEST(Gameplay, StarredWordMissedKeepsItsOwnRecord) {
    const std::vector<Entry> run = tricky();
    Harness h;
    app::WordList words = records(run);
    openMenu(h, words);
    startMode(h, 2);
    for (int n = 0; n < 12; ++n) {
        const bool starred = textOf(h, "question") == "小的";
        h.tapNamed("option" + std::to_string(slotOf(h, run, 2, !starred)));
        if (starred) {
            ASSERT_EQ(h.app->state.quiz.wrongWordsArray->size(), 1u);
            EXPECT_EQ(h.app->state.quiz.wrongWordsArray->at(0), words[7]);
            if (n < 11) h.tapNamed("nextQuestion");
        }
        h.advance(300);
    }
    EXPECT_EQ(h.app->state.quiz.wrongNum, 1);
    EXPECT_EQ(h.app->state.quiz.rightNum, 11);
}

// Nine words of one meaning and one other: a question runs out of fitting
// answers, shows fewer options, and the run still ends.
TEST(Gameplay, TooFewDistinctAnswersStillEnds) {
    std::vector<Entry> run;
    for (int k = 1; k <= 9; ++k) run.push_back({"same" + std::to_string(k), "同"});
    run.push_back({"other", "異"});
    Harness h;
    openMenu(h, records(run));
    startMode(h, 1);
    for (int n = 1; n <= 10; ++n) {
        const auto options = optionTexts(h);
        std::set<std::string> shown;
        for (const auto& o : options)
            if (!o.empty()) {
                EXPECT_TRUE(shown.insert(o).second) << o;
            }
        EXPECT_EQ(shown.size(), 2u);
        h.tapNamed("option" + std::to_string(slotOf(h, run, 1, true)));
        h.advance(300);
    }
    EXPECT_EQ(h.app->state.quiz.rightNum, 10);
}

TEST(Gameplay, MarkersAndMagnifierUseTheEnglishWordFromChinese) {
    HarnessOptions o;
    o.documents["page07_mode10"] = "2";
    Harness h(o);
    const std::vector<Entry> run = tricky();
    openMenu(h, records(run));
    startMode(h, 2);
    // The heart moves to the right end when the familiarity button is off.
    EXPECT_TRUE(h.findNamed("memoryBtn").empty());
    auto hearts = h.findNamed("saveBtn");
    ASSERT_EQ(hearts.size(), 1u);
    EXPECT_DOUBLE_EQ(hearts[0]->x, 305);
    const std::string english = optionTexts(h)[slotOf(h, run, 2, true) - 1];

    h.tapNamed("saveBtn");
    h.advance(100);
    EXPECT_EQ(json::parse(*h.document("saveWords.json")), json({{english, 1}}));
    h.tapNamed("magnifier");
    h.advance(100);
    ASSERT_NE(h.lastWebView(), nullptr);
    EXPECT_NE(h.lastWebView()->loaded.back().find(english), std::string::npos);
}

TEST(Gameplay, EndButtonAsksAndBackArrowDropsTheRun) {
    Harness h;
    const std::vector<Entry> run = tricky();
    openMenu(h, records(run));
    startMode(h, 1);
    h.tapNamed("option" + std::to_string(slotOf(h, run, 1, false)));
    h.tapNamed("endButton");
    h.advance(300);
    ASSERT_TRUE(h.tapText("NO"));
    h.advance(300);
    EXPECT_EQ(h.scene(), "gameplay");
    h.tapNamed("quizBack");
    h.advance(400);
    EXPECT_EQ(h.scene(), "quiz0");
    startMode(h, 1);
    EXPECT_EQ(h.app->state.quiz.wrongNum, 0);
    EXPECT_TRUE(h.app->state.quiz.wrongWordsArray->empty());
    h.tapNamed("option" + std::to_string(slotOf(h, run, 1, false)));
    endRun(h);
    EXPECT_EQ(h.scene(), "gameover");
    EXPECT_EQ(textOf(h, "wrongCount"), "1");
}

// A meaning of many lines shows its first two only; a short one is whole.
TEST(Gameplay, LongOptionsAreCutToTwoLines) {
    std::vector<Entry> run = tricky();
    std::string longMeaning;
    for (int k = 0; k < 12; ++k) longMeaning += "很長的意思；";
    run[0].c = longMeaning;
    Harness h;
    openMenu(h, records(run));
    startMode(h, 1);
    int cut = 0;
    for (int n = 0; n < 12; ++n) {
        for (const auto& object : h.findNamed("optionText")) {
            auto text = std::dynamic_pointer_cast<engine::Text>(object);
            const auto& clip = text->parent()->clip;
            EXPECT_EQ(clip.has_value(), text->text() == longMeaning) << text->text();
            if (clip) {
                ++cut;
                EXPECT_LT(clip->height(), text->height() / 2);
            }
        }
        h.tapNamed("option" + std::to_string(slotOf(h, run, 1, true)));
        h.advance(300);
    }
    EXPECT_GT(cut, 0);
}

// Each question's markers act on its own word, and a later one keeps what
// an earlier one saved.
TEST(Gameplay, MarkersOfSeveralQuestionsKeepEachOthersChanges) {
    const std::vector<Entry> run = tricky();
    HarnessOptions o;
    o.documents["saveWords.json"] = R"({"kept": 1})";
    Harness h(o);
    openMenu(h, records(run));
    startMode(h, 1);
    std::vector<std::string> marked;
    for (int n = 0; n < 3; ++n) {
        marked.push_back(textOf(h, "question"));
        ASSERT_TRUE(h.tapNamed("saveBtn"));
        h.advance(100);
        ASSERT_TRUE(h.tapNamed("memoryBtn"));
        h.advance(300);
        ASSERT_TRUE(h.tapText("中"));
        h.advance(300);
        h.tapNamed("option" + std::to_string(slotOf(h, run, 1, true)));
        h.advance(300);
    }
    const json bookmarks = json::parse(*h.document("saveWords.json"));
    const json familiarity = json::parse(*h.document("memory.json"));
    EXPECT_EQ(bookmarks["kept"], 1);
    for (const std::string& w : marked) {
        EXPECT_EQ(bookmarks[w], 1) << w;
        EXPECT_EQ(familiarity[w], 2) << w;
    }
}

// At every shape, with "下一題" showing, each option lies inside the content
// area above the bottom inset and a touch anywhere on it goes to it (or to
// its speaker): none runs under "結 束", "下一題" or another option.
TEST(Gameplay, OptionsTakeTouchesOverTheirWholeBoxAtEveryShape) {
    const std::vector<Entry> run = tricky();
    for (const Shape& shape : kShapes) {
        for (int mode : {1, 2}) {
            SCOPED_TRACE(shape.name() + " mode " + std::to_string(mode));
            Harness h(shaped(shape));
            openMenu(h, records(run));
            startMode(h, mode);
            h.tapNamed("option" + std::to_string(slotOf(h, run, mode, false)));
            ASSERT_EQ(h.findNamed("nextQuestion").size(), 1u);
            const double foot = 480 - h.app->state.layout.bottomHeight;
            for (int k = 1; k <= 4; ++k) {
                SCOPED_TRACE(k);
                auto option = h.findNamed("option" + std::to_string(k)).at(0);
                const engine::Bounds b = option->contentBounds();
                EXPECT_GE(b.yMin, 0);
                EXPECT_LE(b.yMax, foot);
                const auto missed = missedPoint(h, option, "optionSpeaker");
                EXPECT_EQ(missed, std::nullopt) << "missed at " << where(missed);
            }
            for (const char* control : {"endButton", "nextQuestion"}) {
                auto found = h.findNamed(control).at(0);
                EXPECT_EQ(missedPoint(h, found), std::nullopt) << control;
            }
        }
    }
}

// Meanings of two lines and longer ones: at every shape an option shows two
// whole lines, the second line lies on the option, and a tap on the foot
// of the second line answers.
TEST(Gameplay, TwoLineOptionsShowBothLinesAndAnswerFromTheSecondAtEveryShape) {
    std::vector<Entry> run = numbered(10);
    for (int k = 0; k < 10; ++k)
        run[k].c = (k % 2 == 0 ? std::string("兩行的意思兩行的意思兩行的意思")
                               : std::string("很長的意思很長的意思很長的意思很長的意思很長的意思")) +
                   std::to_string(k);
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name());
        Harness h(shaped(shape));
        const double line = lineHeight(h);
        openMenu(h, records(run));
        startMode(h, 1);
        engine::Bounds firstSecondLine{};
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k + 1);
            auto text = named(h, "optionText", k);
            ASSERT_GE(text->height(), 2 * line - 0.5);  // every meaning wraps
            engine::Bounds shown = text->contentBounds();
            if (const auto& clip = text->parent()->clip) {
                shown.yMin = std::max(shown.yMin, clip->yMin);
                shown.yMax = std::min(shown.yMax, clip->yMax);
            }
            EXPECT_NEAR(shown.height(), 2 * line, 0.5);
            const engine::Bounds secondLine{shown.xMin, shown.yMin + line, shown.xMax,
                                            shown.yMin + 2 * line};
            auto option = h.findNamed("option" + std::to_string(k + 1)).at(0);
            const auto missed = missedPoint(h, option, secondLine);
            EXPECT_EQ(missed, std::nullopt) << "missed at " << where(missed);
            if (k == 0) firstSecondLine = secondLine;
        }
        h.tap(200, firstSecondLine.yMax - 1);
        EXPECT_EQ(h.app->state.quiz.rightNum + h.app->state.quiz.wrongNum, 1);
    }
}

}  // namespace
}  // namespace quiz_screens
