// The combined word list of a 5,000-word book: building a visit of a
// 35-word unit (budget 0.3 of a frame at 30 frames per second; also, with no
// budget, the same visit while the word pool does not hold the book yet),
// building the bookmark list with 5,000 bookmarks (budget 0.3), and painting
// one frame at 1080 x 2340 while a row turns over (budget 1 frame).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "frameFraction.h"
#include "platform/qtImageSource.h"
#include "platform/renderer.h"
#include "study/combined/wordPool.h"
#include "support/harness.h"

namespace {

const int kBookWords = 5000;
const char* kTitle = "高中核心單字 大全";
const char* kList = "words - 複製 (2)";

// Every field the list shows filled, a note on every tenth word and bold
// characters in every seventh meaning.
std::string bigBook() {
    nlohmann::json book = nlohmann::json::array();
    for (int i = 1; i <= kBookWords; ++i) {
        const std::string n = std::to_string(i);
        nlohmann::json r = {
            {"Unit", (i - 1) / 200 + 1},
            {"No", i},
            {"A", std::string("vocabulary").append(n)},
            {"B", "vəˋkæbjəˌlɛrɪ"},
            {"C", i % 7 == 0 ? "(n.) *字彙*；詞彙；用語" : "(n.) 字彙；詞彙；用語"}};
        if (i % 10 == 0) r["M"] = std::string("複數 vocabularies，第").append(n).append("個");
        book.push_back(r);
    }
    return book.dump();
}

testing_support::HarnessOptions withBigBook(int width = 360, int height = 640) {
    static const std::string book = bigBook();
    testing_support::HarnessOptions o;
    o.deviceWidth = width;
    o.deviceHeight = height;
    o.documents.emplace(std::string("data/").append(kTitle).append(".json"), book);
    // Every word bookmarked, newest first, and many rated.
    nlohmann::json bookmarks = nlohmann::json::array(), levels = nlohmann::json::object();
    for (int i = kBookWords; i >= 1; --i) bookmarks.push_back(i);
    for (int i = 1; i <= kBookWords; i += 2) levels[std::to_string(i)] = i % 3 + 1;
    o.documents.emplace("saveWords1.json", bookmarks.dump());
    o.documents.emplace("memory1.json", levels.dump());
    o.documents.emplace("page07_mode2", "3");  // by familiarity
    return o;
}

// The pool holds the book's words before the list is first shown, as the
// lookup fills it.
void prepare(testing_support::Harness& h, const std::string& mode) {
    auto& s = h.app->state;
    s.shell.level0topic = {kTitle};
    s.shell.levelSelect = 1;
    s.study.page05Mode = mode;
    s.study.select1 = 40;
    app::bookWords(*h.app, 1);
}

void visit(testing_support::Harness& h) {
    auto& scenes = h.engine->scenes();
    scenes.removeScene(kList);
    scenes.gotoScene(kList);
    scenes.releaseRemoved();
}

// Each iteration is a visit: the per-book files read, the list made, ordered
// and cleaned, and the rows in view built.
void buildList(benchmark::State& state, const std::string& mode, size_t rows) {
    testing_support::Harness h(withBigBook());
    prepare(h, mode);
    bench::FrameFraction fraction;
    for (auto _ : state) fraction.time([&] { visit(h); });
    if (h.scene() != kList || h.app->state.study.showWords.size() != rows)
        state.SkipWithError("the list was not built");
    fraction.report(state);
}

void BM_BuildCombinedUnit(benchmark::State& state) {
    buildList(state, "normal", 35);
}
BENCHMARK(BM_BuildCombinedUnit)->Unit(benchmark::kMillisecond)->UseRealTime();

// Not a budget, for the record: a visit that finds the pool without the
// book, so that it decodes the file and makes its 5,000 records first.
void BM_BuildCombinedUnitEmptyPool(benchmark::State& state) {
    testing_support::Harness h(withBigBook());
    prepare(h, "normal");
    const auto path = h.documentsDir() / "data" / (std::string(kTitle) + ".json");
    bench::FrameFraction fraction;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::last_write_time(
            path, std::filesystem::last_write_time(path) + std::chrono::seconds(1));
        state.ResumeTiming();
        fraction.time([&] { visit(h); });
    }
    if (h.scene() != kList || h.app->state.study.showWords.size() != 35)
        state.SkipWithError("the list was not built");
    fraction.report(state);
}
BENCHMARK(BM_BuildCombinedUnitEmptyPool)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BuildCombinedBookmarks(benchmark::State& state) {
    buildList(state, "save", kBookWords);
}
BENCHMARK(BM_BuildCombinedBookmarks)->Unit(benchmark::kMillisecond)->UseRealTime();

// One frame of the window at phone resolution while the first row turns:
// each iteration moves the clock one frame on and paints, and a new flip
// starts when the last one is done.
void BM_PaintFlipFrame(benchmark::State& state) {
    const QSize device(1080, 2340);
    testing_support::Harness h(withBigBook(device.width(), device.height()));
    prepare(h, "normal");
    visit(h);
    h.advance(1000);
    const auto& l = h.app->state.layout;
    const double rowY = l.topBgY0 + l.topBgY + 66 * l.a * l.ipadScale / 2;
    platform::QtImageSource images(LEXICON_BUNDLE_DIR);
    platform::Renderer renderer(images);
    QImage target(device, QImage::Format_ARGB32_Premultiplied);
    const double frameMs = 1000.0 / engine::kFramesPerSecond;
    int frame = 0;
    bench::FrameFraction fraction;
    for (auto _ : state) {
        state.PauseTiming();
        if (frame++ % 12 == 0) {
            h.touch(engine::TouchEvent::Phase::Began, 120, rowY);
            h.touch(engine::TouchEvent::Phase::Ended, 120, rowY);
        }
        h.engine->advanceBy(frameMs);
        state.ResumeTiming();
        fraction.time([&] {
            QPainter painter(&target);
            painter.fillRect(target.rect(), platform::Renderer::backgroundColor(1));
            renderer.paint(painter, h.engine->stage().root(), device);
        });
    }
    if (h.scene() != kList) state.SkipWithError("the list was not shown");
    fraction.report(state);
}
BENCHMARK(BM_PaintFlipFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
