// Entering the paper list of a section: decoding a kind's main set of 1,500
// questions (about 800 KB, like the biggest sets) and deriving the section's
// questions, papers and bookmark counts, as a fraction of one frame at 30
// frames per second (budget: 1.0 for the whole entry of the screen). One
// benchmark for a passage section, whose passages are filled down, and one
// for a vocabulary section.
#include <benchmark/benchmark.h>

#include "examSet.h"
#include "exams/examPapers.h"
#include "exams/examSources.h"
#include "exams/questionSet.h"
#include "frameFraction.h"

namespace {

using namespace exam_set;

// What the paper list derives when it is entered.
void enterPaperList(benchmark::State& state, int type, const char* section) {
    bench::FrameFraction fraction;
    size_t papers = 0;
    for (auto _ : state) {
        fraction.time([&] {
            const app::exams::QuestionList set = app::exams::decodeQuestionSet(setText());
            const auto listed =
                app::exams::listedPapers(app::exams::sectionQuestions(set, type, section));
            int marked = 0;
            for (const auto& paper : listed)
                marked += app::exams::bookmarkCount(paper, bookmarks());
            benchmark::DoNotOptimize(marked);
            papers = listed.size();
        });
    }
    if (papers != kPapers) state.SkipWithError("the papers were not derived");
    state.counters["setKB"] = static_cast<double>(setText().size()) / 1000;
    fraction.report(state);
}

void BM_PaperListPassageSection(benchmark::State& state) {
    enterPaperList(state, 4, "閱讀測驗");
}
BENCHMARK(BM_PaperListPassageSection)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PaperListVocabularySection(benchmark::State& state) {
    enterPaperList(state, 1, "詞彙題");
}
BENCHMARK(BM_PaperListVocabularySection)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
