// The past-exam list screens of a student with a long history, as a fraction
// of one frame at 30 frames per second: entering the paper list of a kind
// whose main set holds 1,500 questions (about 800 KB; budget 1.0: decoding,
// deriving, the bookmark counts and the rows in view), and entering the
// statistics of a section with 2,000 attempts (budget 1.0: reading the
// history and the rows in view).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "examSet.h"
#include "exams/examSets.h"
#include "exams/examState.h"
#include "frameFraction.h"
#include "support/findTable.h"
#include "support/harness.h"

namespace {

const int kAttempts = 2000;

// 2,000 attempts at 學測's reading section and as many at another section,
// all in the one history file.
std::string history() {
    nlohmann::json attempts = nlohmann::json::array();
    for (int i = 0; i < kAttempts; ++i)
        attempts.push_back(
            {{"n", i % 7 == 0 ? nlohmann::json("隨機試題") : nlohmann::json(83 + i % 30)},
             {"w", i % 5},
             {"r", 20 - i % 5},
             {"t", "2027-03-04 18:05"}});
    return nlohmann::json{{"學測_閱讀測驗", attempts}, {"學測_詞彙題", attempts}}.dump();
}

testing_support::HarnessOptions student() {
    testing_support::HarnessOptions o;
    o.documents["pastExam.json"] = exam_set::bookmarks().dump();
    o.documents["pastExamStatistics.json"] = history();
    return o;
}

// Each iteration is a visit of `scene`, built afresh.
void visit(benchmark::State& state, const char* scene, const char* section, size_t expectedRows) {
    testing_support::Harness h(student());
    app::exams::examSets(*h.app).replaced["exam1"] = exam_set::setText();
    auto& es = app::exams::examState(*h.app);
    es.select0 = "學測";
    es.select1 = section;
    auto& scenes = h.engine->scenes();
    bench::FrameFraction fraction;
    for (auto _ : state) {
        fraction.time([&] {
            scenes.removeScene(scene);
            scenes.gotoScene(scene);
            scenes.releaseRemoved();
        });
    }
    const engine::TableView* list =
        scenes.current() ? testing_support::findTable(scenes.current()->view()) : nullptr;
    if (h.scene() != scene || !list || list->rowCount() != expectedRows)
        state.SkipWithError("the screen was not built with its rows");
    fraction.report(state);
}

void BM_EnterPaperListPassageSection(benchmark::State& state) {
    visit(state, "pastExamPage2", "閱讀測驗", exam_set::kPapers + 1);
}
BENCHMARK(BM_EnterPaperListPassageSection)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EnterPaperListVocabularySection(benchmark::State& state) {
    visit(state, "pastExamPage2", "詞彙題", exam_set::kPapers + 1);
}
BENCHMARK(BM_EnterPaperListVocabularySection)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EnterStatistics(benchmark::State& state) {
    visit(state, "pastExamStatistics", "閱讀測驗", kAttempts);
}
BENCHMARK(BM_EnterStatistics)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
