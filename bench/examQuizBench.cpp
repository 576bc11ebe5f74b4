// The past-exam question screen and its results, as fractions of one frame
// at 30 frames per second: drawing a question under a passage of 400 words
// (budget 0.5), and saving an attempt into a history that holds 10,000
// (budget 0.6).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "exams/attemptHistory.h"
#include "exams/examState.h"
#include "frameFraction.h"
#include "support/harness.h"
#include "support/testScreen.h"

namespace {

using app::exams::Question;
using app::exams::QuestionPtr;

// A passage of 400 words in five indented paragraphs, with numbered blanks
// and marked words as the cloze passages have them. A tag in every word
// makes a passage whose words were never measured.
std::string passage(const std::string& tag) {
    static const char* words[] = {"students", "often", "read", "the",  "*morning*", "news",
                                  "before",   "class", "and",  "talk", "about",     "^what^"};
    std::string text = "　　";
    for (int i = 1; i <= 400; ++i) {
        if (i % 40 == 0) {
            text += "*" + std::to_string(i / 40) + ". ";
            continue;
        }
        text += std::string(words[i % 12]) + tag + (i % 80 == 79 ? ".\n　　" : " ");
    }
    return text;
}

QuestionPtr question(const std::string& id, const std::string& text, int number) {
    auto q = std::make_shared<Question>();
    q->ZZ = 110;
    q->QQ = text;
    q->NN = number;
    q->field('N') = id;
    q->field('Q') = std::string("3");
    for (char letter : {'A', 'B', 'C', 'D'}) q->field(letter) = "an option of a few words";
    q->field('R') = std::string("B");
    return q;
}

struct QuizScreen {
    QuizScreen() {
        testing_support::addTestScreen(h, "pastExamPage2", "pastExamPage1");
        auto& exam = app::exams::examState(*h.app);
        exam.select0 = "學測";
        exam.select1 = "綜合測驗(克漏字)";
        exam.select2 = 110.0;
        h.engine->scenes().gotoScene("pastExamPage2");
    }
    // Enters the question screen afresh, which draws its first question.
    void enter() {
        auto& scenes = h.engine->scenes();
        scenes.removeScene("pastExamQuiz");
        scenes.gotoScene("pastExamQuiz");
        scenes.releaseRemoved();
    }
    testing_support::Harness h;
};

void BM_DrawQuestionUnderA400WordPassage(benchmark::State& state) {
    QuizScreen screen;
    app::exams::examState(*screen.h.app).quizArray = {question("b1", passage(""), 1)};
    bench::FrameFraction fraction;
    for (auto _ : state) fraction.time([&] { screen.enter(); });
    if (screen.h.scene() != "pastExamQuiz" || !screen.h.shows("題目編號 : b1"))
        state.SkipWithError("the question was not drawn");
    fraction.report(state);
}
BENCHMARK(BM_DrawQuestionUnderA400WordPassage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same for a passage whose words were never measured before.
void BM_DrawQuestionUnderAnUnseen400WordPassage(benchmark::State& state) {
    QuizScreen screen;
    auto& exam = app::exams::examState(*screen.h.app);
    int visit = 0;
    bench::FrameFraction fraction;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string id = "u" + std::to_string(++visit);
        exam.quizArray = {question(id, passage(id), 1)};
        state.ResumeTiming();
        fraction.time([&] { screen.enter(); });
    }
    if (screen.h.scene() != "pastExamQuiz" ||
        !screen.h.shows("題目編號 : u" + std::to_string(visit)))
        state.SkipWithError("the question was not drawn");
    fraction.report(state);
}
BENCHMARK(BM_DrawQuestionUnderAnUnseen400WordPassage)->Unit(benchmark::kMillisecond)->UseRealTime();

// A student's history of 10,000 attempts over the sections of two kinds.
std::string bigHistory() {
    nlohmann::json history = nlohmann::json::object();
    const char* keys[] = {"學測_詞彙題", "學測_綜合測驗(克漏字)", "學測_閱讀測驗", "指考_詞彙題"};
    for (int i = 0; i < 10000; ++i) {
        nlohmann::json paper =
            i % 5 == 0 ? nlohmann::json("隨機試題") : nlohmann::json(90 + i % 23);
        history[keys[i % 4]].push_back(
            {{"n", paper},
             {"w", i % 7},
             {"r", 10 + i % 31},
             {"t", "2027-03-" + std::to_string(10 + i % 18) + " 1" + std::to_string(i % 10) + ":0" +
                       std::to_string(i % 10)}});
    }
    return history.dump();
}

void BM_SaveAnAttemptWith10000InTheHistory(benchmark::State& state) {
    testing_support::Harness h;
    const std::string history = bigHistory();
    bench::FrameFraction fraction;
    for (auto _ : state) {
        state.PauseTiming();
        h.writeDocument(app::exams::kHistoryFile, history);
        state.ResumeTiming();
        fraction.time([&] { app::exams::recordAttempt(*h.app, "學測", "詞彙題", 110.0, 18, 2); });
    }
    auto saved = h.document(app::exams::kHistoryFile);
    if (!saved || saved->size() <= history.size()) state.SkipWithError("the attempt was not saved");
    state.counters["historyKB"] = static_cast<double>(history.size()) / 1000;
    fraction.report(state);
}
BENCHMARK(BM_SaveAnAttemptWith10000InTheHistory)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
