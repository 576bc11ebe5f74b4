// Word study with a large book: decoding a 5,000-word book and building its
// unit list (first and later visits), building the word list of a 200-word
// unit, each as a fraction of one frame at 30 frames per second (budgets:
// 1.0 and 0.3 of a frame for the book, 0.3 for the word list); and the peak
// memory with that book open against the size of its file (budget: 3x).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "frameFraction.h"
#include "support/harness.h"

namespace {

const int kBookWords = 5000;
const int kUnitWords = 200;
const char* kTitle = "高中核心單字 大全";

std::string bookPath() {
    return std::string("data/").append(kTitle).append(".json");
}

// Every field filled and all six examples: about 5.5 MB, like the shipped
// books' longest records.
std::string bigBook() {
    // Texts are put together with append: GCC 12 at -O3 warns falsely on
    // chains of operator+ that start with a literal.
    auto text = [](std::initializer_list<std::string_view> parts) {
        std::string out;
        for (std::string_view p : parts) out.append(p);
        return out;
    };
    nlohmann::json book = nlohmann::json::array();
    for (int i = 1; i <= kBookWords; ++i) {
        const std::string word = text({"vocabulary", std::to_string(i)});
        const std::string unit = std::to_string((i - 1) / kUnitWords + 1);
        nlohmann::json r = {
            {"Unit", (i - 1) / kUnitWords + 1},
            {"title0", text({"第", unit, "課 生活與學習"})},
            {"title", text({"Unit theme ", unit})},
            {"No", i},
            {"A", word},
            {"B", "vəˋkæbjəˌlɛrɪ"},
            {"C", "(n.) 字彙；詞彙；用語"},
            {"CCC", "(n.) 字彙，某人所知道或使用的全部單字"},
        };
        for (int k = 1; k <= 6; ++k) {
            const std::string n = std::to_string(k);
            r[text({"s", n})] =
                text({"We learned the *", word, "* in class today, example ", n, "."});
            r[text({"ss", n})] = text({"我們今天在課堂上學了這個單字，第", n, "個例句。"});
        }
        book.push_back(r);
    }
    return book.dump();
}

// A student who has rated and bookmarked many words, the unit's included.
testing_support::HarnessOptions withBigBook(const std::string& book) {
    testing_support::HarnessOptions o;
    o.documents.emplace(bookPath(), book);
    nlohmann::json memory = nlohmann::json::object(), saved = nlohmann::json::object();
    for (int i = 1; i <= 2000; ++i) {
        memory[std::string("vocabulary").append(std::to_string(i * 2))] = i % 3 + 1;
        if (i % 4 == 0) saved[std::string("vocabulary").append(std::to_string(i))] = 1;
    }
    o.documents.emplace("memory.json", memory.dump());
    o.documents.emplace("saveWords.json", saved.dump());
    o.documents.emplace("sequence", std::string(1, '3'));  // by 依熟悉度排序
    return o;
}

const std::string& book() {
    static const std::string text = bigBook();
    return text;
}

void openBook(testing_support::Harness& h) {
    auto& s = h.app->state;
    s.shell.level0topic = {kTitle};
    s.shell.levelSelect = 1;
    auto& scenes = h.engine->scenes();
    scenes.removeScene("level");
    scenes.gotoScene("level");
    scenes.releaseRemoved();
}

long statusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field).append(":");
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
    return -1;
}

// Runs first, while the process has never held the book: the rise of the
// resident set from the home screen to the open unit list, at its highest.
void BM_BookPeakMemory(benchmark::State& state) {
    testing_support::Harness h(withBigBook(book()));
    const double fileBytes = static_cast<double>(book().size());
    for (auto _ : state) {
        // Memory freed before (the book's generation) goes back to the
        // system, so that opening the book cannot reuse it unseen.
        ::malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";  // resets the peak
        long idle = statusKb("VmRSS");
        openBook(h);
        long peak = statusKb("VmHWM"), open = statusKb("VmRSS");
        state.counters["fileMiB"] = fileBytes / (1 << 20);
        state.counters["peakMiB"] = (peak - idle) / 1024.0;
        state.counters["openMiB"] = (open - idle) / 1024.0;
        state.counters["peakToFile"] = (peak - idle) * 1024.0 / fileBytes;
    }
    if (h.app->state.study.allShowWords.size() != kBookWords / kUnitWords)
        state.SkipWithError("the book was not decoded in full");
}
// Once only, whatever the repetitions asked for: a second opening finds the
// memory that the first one freed and would measure nothing.
BENCHMARK(BM_BookPeakMemory)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A first visit decodes the file: each iteration sees a new version of it.
void BM_OpenBookFirstVisit(benchmark::State& state) {
    testing_support::Harness h(withBigBook(book()));
    const auto path = h.documentsDir() / bookPath();
    bench::FrameFraction fraction;
    for (auto _ : state) {
        state.PauseTiming();
        h.engine->scenes().removeScene("level");
        h.engine->scenes().releaseRemoved();
        std::filesystem::last_write_time(
            path, std::filesystem::last_write_time(path) + std::chrono::seconds(1));
        state.ResumeTiming();
        fraction.time([&] { openBook(h); });
    }
    if (h.app->state.study.allShowWords.size() != kBookWords / kUnitWords)
        state.SkipWithError("the book was not decoded in full");
    fraction.report(state);
}
BENCHMARK(BM_OpenBookFirstVisit)->Unit(benchmark::kMillisecond)->UseRealTime();

// A later visit of the unchanged book: fresh records from the kept decoding.
void BM_OpenBookLaterVisit(benchmark::State& state) {
    testing_support::Harness h(withBigBook(book()));
    openBook(h);
    bench::FrameFraction fraction;
    for (auto _ : state) {
        state.PauseTiming();
        h.engine->scenes().removeScene("level");
        h.engine->scenes().releaseRemoved();
        state.ResumeTiming();
        fraction.time([&] { openBook(h); });
    }
    if (h.app->state.study.allShowWords.size() != kBookWords / kUnitWords)
        state.SkipWithError("the book was not decoded in full");
    fraction.report(state);
}
BENCHMARK(BM_OpenBookLaterVisit)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each iteration is a visit of the word list: the unit's records get their
// marks from both maps, the stored order 3 sorts them and the rows in view
// are made.
void BM_BuildWords(benchmark::State& state) {
    testing_support::Harness h(withBigBook(book()));
    openBook(h);
    h.app->state.study.levelSelect1 = 1;
    auto& scenes = h.engine->scenes();
    bench::FrameFraction fraction;
    for (auto _ : state) {
        fraction.time([&] {
            scenes.removeScene("words");
            scenes.gotoScene("words");
            scenes.releaseRemoved();
        });
    }
    if (h.scene() != "words" || h.app->state.study.showWords.size() != kUnitWords)
        state.SkipWithError("the word list was not built");
    fraction.report(state);
}
BENCHMARK(BM_BuildWords)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
