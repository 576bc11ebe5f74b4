// The online dictionary and the own word list.
//
// A keystroke of the online dictionary screen over the full compiled-in
// headword list (budget 0.1 ms): the binary search against the walk from the
// start that the screen's description gives, in the same run, for beginnings
// that end the walk early ("ab") and late ("zy", "xylo"), and one that no
// headword has ("zzq"), which walks the whole list.
//
// Building the own word list of 1,000 entries, as every visit does, as a
// fraction of one frame (budget: 1 frame; the file is read once a build).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "core/prefixSearch.h"
#include "frameFraction.h"
#include "lookup/headwords.h"
#include "support/harness.h"

namespace {

const char* const kQueries[] = {"ab", "zy", "xylo", "zzq"};

std::vector<std::string> walk(const std::string& query) {
    std::vector<std::string> found;
    const std::string key = app::lowerAscii(app::searchText(query));
    for (const std::string& h : app::headwords()) {
        if (app::lowerAscii(h).rfind(key, 0) != 0) continue;
        if (found.size() == app::kMaxSuggestions) break;
        found.push_back(h);
    }
    return found;
}

void BM_HeadwordKeystroke(benchmark::State& state) {
    const std::string query = kQueries[state.range(0)];
    app::headwords();  // decoded before the first keystroke, as on screen
    for (auto _ : state) benchmark::DoNotOptimize(app::suggestHeadwords(query));
    state.SetLabel(query);
}
BENCHMARK(BM_HeadwordKeystroke)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_HeadwordKeystrokeLiteralWalk(benchmark::State& state) {
    const std::string query = kQueries[state.range(0)];
    app::headwords();
    for (auto _ : state) benchmark::DoNotOptimize(walk(query));
    state.SetLabel(query);
}
BENCHMARK(BM_HeadwordKeystrokeLiteralWalk)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_BuildCustomWords(benchmark::State& state) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < 1000; ++i) {
        nlohmann::json entry = {{"A", "word" + std::to_string(i)}};
        if (i % 2 == 0) entry["B"] = "ˋwɝd" + std::to_string(i);
        if (i % 3 != 0) entry["C"] = "(n.) 一個自己加入的單字，附上一段註釋 " + std::to_string(i);
        list.push_back(std::move(entry));
    }
    testing_support::HarnessOptions o;
    o.documents["customWords.json"] = list.dump();
    testing_support::Harness h(o);
    auto& scenes = h.engine->scenes();
    bench::FrameFraction fraction;
    for (auto _ : state) {
        fraction.time([&] {
            scenes.removeScene("customWords");
            scenes.gotoScene("customWords");
            scenes.releaseRemoved();
        });
    }
    if (scenes.currentName() != "customWords") state.SkipWithError("the list is not shown");
    fraction.report(state);
}
BENCHMARK(BM_BuildCustomWords)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
