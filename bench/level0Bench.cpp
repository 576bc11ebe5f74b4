// Building the home screen with a long book list, as a fraction of one
// frame at 30 frames per second (the budget is 0.3 of a frame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "frameFraction.h"
#include "support/harness.h"

namespace {

std::string catalogue(int books) {
    nlohmann::json entries = nlohmann::json::array();
    for (int i = 1; i <= books; ++i)
        entries.push_back({{"檔名", "高中核心單字 第" + std::to_string(i) + "冊.json"},
                           {"版本", 1},
                           {"權限", "A1,B2"}});
    entries.push_back({{"檔名", "parts_of_speech.json"}, {"版本", 1}});
    return entries.dump();
}

// Each iteration is what every visit and the dark-mode toggle do: the old
// screen goes, a new one reads the catalogue, filters it and lays it out.
void BM_BuildLevel0(benchmark::State& state) {
    testing_support::HarnessOptions o;
    o.documents["data/version.json"] = catalogue(static_cast<int>(state.range(0)));
    o.documents["myClass"] = "A1";
    testing_support::Harness h(o);
    auto& scenes = h.engine->scenes();
    bench::FrameFraction fraction;
    for (auto _ : state) {
        fraction.time([&] {
            scenes.removeScene("level0");
            scenes.gotoScene("level0");
            scenes.releaseRemoved();
        });
    }
    if (h.app->state.shell.level0topic.size() != static_cast<size_t>(state.range(0)))
        state.SkipWithError("the catalogue was not listed in full");
    fraction.report(state);
}
BENCHMARK(BM_BuildLevel0)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
