// Building the word card of a word with all six examples, as a fraction of
// one frame at 30 frames per second (the budget is 0.3 of a frame).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "frameFraction.h"
#include "support/harness.h"

namespace {

// A word with every field filled. With a tag, every English word and
// every translation carries it, so that no text has been measured before:
// the card of a word never seen in this run.
app::WordPtr fullRecord(const std::string& tag = "") {
    auto w = std::make_shared<app::WordRecord>();
    w->A = "environment" + tag;
    w->B = "ɪnˋvaɪrənmənt";
    w->C = "(n.) 環境";
    w->CCC = "(n.) 環境；周遭的狀況、條件" + tag;
    w->s = {"We should protect the *environment* for our children and their children.",
            "A quiet ^environment^ helps students focus on their homework after school.",
            "The company has promised to reduce its impact on the *environment* by 2030.",
            "Plants grow well in a warm and wet *environment*；they need light too.",
            "Living in a new *environment* can be hard at first, but it gets easier.",
            "Fill in the blank: the *3. is getting worse because of air pollution."};
    w->ss = {"我們應該為了我們的孩子和他們的孩子保護環境。",
             "安靜的環境能幫助學生放學後專心寫作業。",
             "這家公司承諾在 2030 年前減少對環境的影響。",
             "植物在溫暖潮濕的環境中長得好；它們也需要光。",
             "住在新環境一開始可能很難，但會越來越容易。",
             "填空：因為空氣污染，環境越來越糟。"};
    if (tag.empty()) return w;
    for (std::string& sentence : w->s) {
        std::string tagged;
        for (char c : sentence) {
            if (c == ' ') tagged.append(tag);
            tagged.push_back(c);
        }
        sentence = tagged.append(tag);
    }
    for (std::string& translation : w->ss) translation += tag;
    return w;
}

testing_support::HarnessOptions cardOptions() {
    testing_support::HarnessOptions o;
    o.documents["note.json"] =
        R"({"environment": "常考：protect the environment\n形容詞 environmental"})";
    o.documents["data/parts_of_speech.json"] = R"({"environment": "名詞"})";
    return o;
}

// Each iteration is what every entry and confirmed note does: the old card
// goes and a new one reads the maps and lays itself out.
void BM_BuildWords1(benchmark::State& state) {
    testing_support::Harness h(cardOptions());
    auto& s = h.app->state;
    s.study.showWords = {fullRecord(), fullRecord()};
    s.study.levelSelect2 = 1;
    auto& scenes = h.engine->scenes();
    bench::FrameFraction fraction;
    for (auto _ : state) {
        fraction.time([&] {
            scenes.removeScene("words1");
            scenes.gotoScene("words1");
            scenes.releaseRemoved();
        });
    }
    if (h.scene() != "words1" || !h.shows("常考：protect the environment\n形容詞 environmental"))
        state.SkipWithError("the card was not built");
    fraction.report(state);
}
BENCHMARK(BM_BuildWords1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same for a word whose texts were never measured: the first visit of
// a card, with nothing in the text layout cache to help.
void BM_BuildWords1Unseen(benchmark::State& state) {
    testing_support::Harness h(cardOptions());
    auto& s = h.app->state;
    s.study.levelSelect2 = 1;
    auto& scenes = h.engine->scenes();
    int visit = 0;
    bench::FrameFraction fraction;
    for (auto _ : state) {
        state.PauseTiming();
        s.study.showWords = {fullRecord(std::to_string(++visit).append("x"))};
        state.ResumeTiming();
        fraction.time([&] {
            scenes.removeScene("words1");
            scenes.gotoScene("words1");
            scenes.releaseRemoved();
        });
    }
    if (h.scene() != "words1" || !h.shows(s.study.showWords.front()->A))
        state.SkipWithError("the card was not built");
    fraction.report(state);
}
BENCHMARK(BM_BuildWords1Unseen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
