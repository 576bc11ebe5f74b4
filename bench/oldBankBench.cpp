// Entering the old question bank's year list, as a fraction of one frame at
// 30 frames per second (budget 0.3): decoding a bank of 1,500 questions
// (100 year sets of 15 in bank 1), grouping it, counting each year set's
// bookmarks in a map that also holds 2,000 past-exam question ids, and
// drawing the rows in view.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "exams/examSets.h"
#include "frameFraction.h"
#include "support/findTable.h"
#include "support/harness.h"

namespace {

const int kYearSets = 100, kSetSize = 15;

std::string bank() {
    nlohmann::json questions = nlohmann::json::array();
    for (int y = 0; y < kYearSets; ++y)
        for (int k = 0; k < kSetSize; ++k)
            questions.push_back({{"Z", "學測"},
                                 {"ZZ", 1 + y},
                                 {"unit", 1},
                                 {"Q", "The *quiet* student _ the answer after a long pause."},
                                 {"A", "whispered"},
                                 {"B", "scattered"},
                                 {"C", "borrowed"},
                                 {"D", "measured"},
                                 {"R", k % 2 ? nlohmann::json("A") : nlohmann::json(1)}});
    return questions.dump();
}

std::string bookmarks() {
    nlohmann::json map = nlohmann::json::object();
    for (int y = 0; y < kYearSets; ++y)
        for (int k = 1; k <= kSetSize; k += 4)
            map["1_" + std::to_string(1 + y) + "_" + std::to_string(k)] = 1;
    for (int i = 0; i < 2000; ++i) map["e1_" + std::to_string(i) + "_1_1"] = 1;
    return map.dump();
}

void BM_EnterOldBankYearList(benchmark::State& state) {
    testing_support::HarnessOptions o;
    o.documents["pastExam.json"] = bookmarks();
    testing_support::Harness h(o);
    app::exams::examSets(*h.app).replaced["oldBank"] = bank();
    h.app->state.exams.selectType = 1;
    auto& scenes = h.engine->scenes();
    bench::FrameFraction fraction;
    for (auto _ : state) {
        fraction.time([&] {
            scenes.removeScene("pastExam0");
            scenes.gotoScene("pastExam0");
            scenes.releaseRemoved();
        });
    }
    const engine::TableView* list =
        scenes.current() ? testing_support::findTable(scenes.current()->view()) : nullptr;
    if (h.scene() != "pastExam0" || !list || list->rowCount() != kYearSets)
        state.SkipWithError("the year list was not built with its rows");
    fraction.report(state);
}
BENCHMARK(BM_EnterOldBankYearList)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
