// The online dictionary and the own word list.
//
// A keystroke of the online dictionary screen over the full compiled-in
// headword list (budget 0.1 ms): the binary search against the walk from the
// start that the screen's description gives, in the same run, for beginnings
// that end the walk early ("ab") and late ("zy", "xylo"), and one that no
// headword has ("zzq"), which walks the whole list.
//
// A keystroke of a text that begins with Chinese, which searches the meanings
// of the first book of the word pool, on the screen: a class of 10 books of
// 10,000 records, for a text no meaning holds (the whole first book read) and
// one that 25 meanings of its first 100 records hold; as a fraction of one
// frame, the rows built included.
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

// The class's books: every fourth meaning holds "課本", none "沒有".
testing_support::HarnessOptions meaningClass() {
    testing_support::HarnessOptions o = {};
    nlohmann::json catalogue = nlohmann::json::array();
    for (int b = 1; b <= 10; ++b) {
        const std::string title = "詞彙書 " + std::to_string(b);
        catalogue.push_back({{"檔名", title + ".json"}, {"版本", 1}});
        nlohmann::json records = nlohmann::json::array();
        for (int i = 0; i < 10000; ++i)
            records.push_back({{"Unit", i / 50 + 1},
                               {"A", "word" + std::to_string(i)},
                               {"B", "ˋwɝd"},
                               {"C", i % 4 == 0 ? "(n.) 課本裡的字 " + std::to_string(i)
                                                : "(v.) 一個意思 " + std::to_string(i)}});
        o.documents["data/" + title + ".json"] = records.dump();
    }
    o.documents["data/version.json"] = catalogue.dump();
    o.documents["myClass"] = "A1";
    return o;
}

void BM_MeaningKeystroke(benchmark::State& state) {
    const char* const queries[] = {"沒有", "課本"};
    testing_support::Harness h(meaningClass());
    h.engine->scenes().gotoScene("dicOnline");
    auto field = h.lastTextInput();
    field->type("課");  // the pool decoded, as by the first keystroke
    bench::FrameFraction fraction;
    for (auto _ : state) {
        field->type("a");
        fraction.time([&] { field->type(queries[state.range(0)]); });
    }
    if (h.findNamed("meaningRow").size() != (state.range(0) == 0 ? 0u : 25u))
        state.SkipWithError("not the rows expected");
    fraction.report(state);
    state.SetLabel(queries[state.range(0)]);
}
BENCHMARK(BM_MeaningKeystroke)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond)->UseRealTime();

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
