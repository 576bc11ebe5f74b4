// Painting one full screen at phone resolution (1080 x 2340): a title bar,
// a yes/no dialog over it and 40 texts, as a fraction of one frame at 30
// frames per second (the budget is 0.25 of a frame). Each frame is what the
// canvas window does: clear to the background, then Renderer::paint.
//
// The first frame draws every text sprite and scales every image; later
// frames of an unchanged screen reuse both from the renderer's caches.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "frameFraction.h"
#include "lib/alert.h"
#include "lib/topBar.h"
#include "platform/qtImageSource.h"
#include "platform/renderer.h"
#include "support/harness.h"
#include "support/testScreen.h"

namespace {

using Clock = std::chrono::steady_clock;

const QSize kDevice(1080, 2340);

const char* const kWords[] = {"abandon",  "ability",  "absent",  "absorb",  "abstract",
                              "academic", "accent",   "accept",  "access",  "accident",
                              "account",  "accurate", "achieve", "acquire", "adapt",
                              "address",  "adjust",   "admire",  "adopt",   "advance"};
const char* const kMeanings[] = {"放棄；遺棄",   "能力；才能", "缺席的",     "吸收",
                                 "抽象的",       "學術的",     "口音",       "接受",
                                 "通道；使用權", "意外；事故", "帳戶；說明", "準確的",
                                 "達成；實現",   "獲得；習得", "適應；改編", "地址；演說",
                                 "調整",         "欽佩；讚賞", "採用；收養", "前進；進展"};

// A word list: 20 rows of a word and its meaning under the title bar, and
// the delete dialog open over it.
void buildScreen(app::App& app, engine::Scene& scene) {
    engine::Engine& e = app.engine;
    engine::Group& view = scene.view();
    app::addTopBar(app, "單字列表", 160, view);
    const double top = app.state.layout.topBgY0 + app.state.layout.topBgY + 12;
    for (int row = 0; row < 20; ++row) {
        const double y = top + row * 20;
        auto word = e.newText(view, kWords[row], 20, y, engine::Font::systemBold(), 15);
        word->anchorX = 0;
        word->fill = engine::Color::grey(0.1);
        auto meaning = e.newText(view, kMeanings[row], 150, y, engine::Font::system(), 14);
        meaning->anchorX = 0;
        meaning->fill = engine::Color::grey(0.3);
    }
    app::roundedAlert(app, "刪除單字", "確定要從單字本刪除 abandon 嗎？", &view, {});
}

// The app on the word list at phone resolution, with the screen settled.
struct Screen {
    Screen() : harness(options()) {
        testing_support::addTestScreen(harness, "paintBench", std::nullopt,
                                       [this](engine::Scene& s) { buildScreen(*harness.app, s); });
        harness.engine->scenes().gotoScene("paintBench");
        harness.advance(1000);
    }
    static testing_support::HarnessOptions options() {
        testing_support::HarnessOptions o;
        o.deviceWidth = kDevice.width();
        o.deviceHeight = kDevice.height();
        return o;
    }
    bool ready() const { return harness.scene() == "paintBench" && harness.shows("刪除單字"); }
    const engine::Group& root() const { return harness.engine->stage().root(); }

    testing_support::Harness harness;
};

// Seconds for one frame into `target`.
double paintFrame(platform::Renderer& renderer, const engine::Group& root, QImage& target) {
    auto start = Clock::now();
    {
        QPainter painter(&target);
        painter.fillRect(target.rect(), platform::Renderer::backgroundColor(1));
        renderer.paint(painter, root, kDevice);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Every iteration paints with new, empty caches: images decoded, scaled and
// texts drawn into sprites (Qt's own font caches stay warm after the first).
void BM_PaintFirstFrame(benchmark::State& state) {
    Screen screen;
    if (!screen.ready()) {
        state.SkipWithError("the word list did not open");
        return;
    }
    QImage target(kDevice, QImage::Format_ARGB32_Premultiplied);
    bench::FrameFraction fraction;
    for (auto _ : state) {
        platform::QtImageSource images(LEXICON_BUNDLE_DIR);
        platform::Renderer renderer(images);
        double seconds = paintFrame(renderer, screen.root(), target);
        state.SetIterationTime(seconds);
        fraction.add(seconds);
    }
    fraction.report(state);
}
BENCHMARK(BM_PaintFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same screen painted again and again, as while it stays unchanged or
// only moves.
void BM_PaintSteadyFrame(benchmark::State& state) {
    Screen screen;
    if (!screen.ready()) {
        state.SkipWithError("the word list did not open");
        return;
    }
    QImage target(kDevice, QImage::Format_ARGB32_Premultiplied);
    platform::QtImageSource images(LEXICON_BUNDLE_DIR);
    platform::Renderer renderer(images);
    paintFrame(renderer, screen.root(), target);
    bench::FrameFraction fraction;
    for (auto _ : state) {
        double seconds = paintFrame(renderer, screen.root(), target);
        state.SetIterationTime(seconds);
        fraction.add(seconds);
    }
    fraction.report(state);
}
BENCHMARK(BM_PaintSteadyFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
