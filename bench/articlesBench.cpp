// Entering the essay list, as each visit and each tab switch does: the set
// of the tab decoded and grouped, and the list of its years laid out, as a
// fraction of one frame at 30 frames per second (the budget is half a frame).
#include <benchmark/benchmark.h>

#include "essays/articleState.h"
#include "frameFraction.h"
#include "support/harness.h"

namespace {

void BM_EnterArticles(benchmark::State& state) {
    testing_support::Harness h;
    h.app->moduleState<app::ArticleState>().articleSelect = static_cast<int>(state.range(0));
    auto& scenes = h.engine->scenes();
    bench::FrameFraction fraction;
    for (auto _ : state) {
        fraction.time([&] {
            scenes.removeScene("articles");
            scenes.gotoScene("articles");
            scenes.releaseRemoved();
        });
    }
    const size_t years = h.app->moduleState<app::ArticleState>().allArticles.size();
    if (years == 0) state.SkipWithError("no year was listed");
    state.counters["years"] = static_cast<double>(years);
    fraction.report(state);
}
BENCHMARK(BM_EnterArticles)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
