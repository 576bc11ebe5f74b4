// What each visit of the essay list and each tab switch does before drawing:
// the whole essay set of the tab decoded and grouped into years, as a fraction
// of one frame at 30 frames per second (the budget for the whole screen is
// half a frame).
#include <benchmark/benchmark.h>

#include "essays/articleSets.h"
#include "frameFraction.h"

namespace {

void BM_ArticleSetGroups(benchmark::State& state) {
    const int tab = static_cast<int>(state.range(0));
    bench::FrameFraction fraction;
    size_t groups = 0;
    for (auto _ : state) fraction.time([&] { groups = app::allArticles(tab).size(); });
    const std::string_view set = tab == 1 ? app::embedded::articles1() : app::embedded::articles2();
    state.counters["setKiB"] = static_cast<double>(set.size()) / 1024;
    state.counters["years"] = static_cast<double>(groups);
    fraction.report(state);
}
BENCHMARK(BM_ArticleSetGroups)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
