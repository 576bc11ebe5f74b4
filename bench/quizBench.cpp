// The quiz rules and the progress ring, as fractions of one frame at 30
// frames per second: the next four-choice question of a 200-word run
// (budget 0.05 of a frame), the same when 190 of the 200 words share one
// meaning (budget 0.3), setting up a run, the quiz menu's count with maps of
// 2,000 entries, making the results screen's ring, and painting it at
// 1080 x 2340: at rest, and in a frame that paints its masked layer afresh
// (the ring's first frame, or any frame while its arc moves).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "frameFraction.h"
#include "lib/progressRing.h"
#include "platform/qtImageSource.h"
#include "platform/renderer.h"
#include "quiz/fourChoice.h"
#include "quiz/quizMenu.h"
#include "quiz/quizRun.h"
#include "support/harness.h"

namespace {

using app::quiz::Direction;

const int kRunWords = 200;

// Texts are put together with append: GCC 12 at -O3 warns falsely on chains
// of operator+ that start with a literal.
std::string numbered(const char* stem, int i) {
    return std::string(stem).append(std::to_string(i));
}

app::WordPtr record(std::string a, std::string c) {
    auto w = std::make_shared<app::WordRecord>();
    w->A = std::move(a);
    w->C = std::move(c);
    return w;
}

// A unit of 200 words, each with a meaning of its own (some with marks).
app::WordList distinctRun() {
    app::WordList run;
    for (int i = 1; i <= kRunWords; ++i)
        run.push_back(record(numbered("vocabulary", i),
                             numbered(i % 7 ? "(n.) 字彙；詞彙 " : "(n.) *字彙* ", i)));
    return run;
}

// 190 of the 200 words share one meaning, the other ten have their own.
app::WordList mostlySameRun() {
    app::WordList run;
    for (int i = 1; i <= 190; ++i) run.push_back(record(numbered("synonym", i), "(adj.) 相同的"));
    for (int i = 1; i <= 10; ++i) run.push_back(record(numbered("other", i), numbered("意思", i)));
    return run;
}

// Each iteration asks one question; a run that has asked all its words is
// set up again outside the timing.
void askQuestions(benchmark::State& state, const app::WordList& words, Direction direction) {
    std::mt19937 random(20240601);
    app::WordList run = words;
    app::quiz::shuffleWords(run, random);
    auto quiz = std::make_unique<app::quiz::FourChoice>(run, direction);
    bench::FrameFraction fraction;
    size_t options = 0;
    for (auto _ : state) {
        if (quiz->remaining() == 0) {
            state.PauseTiming();
            quiz = std::make_unique<app::quiz::FourChoice>(run, direction);
            state.ResumeTiming();
        }
        fraction.time([&] {
            auto q = quiz->next(random);
            for (const auto& o : q->options) options += o.has_value();
            benchmark::DoNotOptimize(q);
        });
    }
    state.counters["optionsShown"] =
        benchmark::Counter(static_cast<double>(options), benchmark::Counter::kAvgIterations);
    fraction.report(state);
}

void BM_NextQuestion(benchmark::State& state) {
    askQuestions(state, distinctRun(), static_cast<Direction>(state.range(0)));
}
BENCHMARK(BM_NextQuestion)->ArgName("chineseToEnglish")->Arg(0)->Arg(1);

void BM_NextQuestion190Of200SameMeaning(benchmark::State& state) {
    askQuestions(state, mostlySameRun(), static_cast<Direction>(state.range(0)));
}
BENCHMARK(BM_NextQuestion190Of200SameMeaning)->ArgName("chineseToEnglish")->Arg(0)->Arg(1);

// What the four-choice screen does with its words as it is built.
void BM_SetUpRun(benchmark::State& state) {
    const app::WordList words = distinctRun();
    std::mt19937 random(7);
    bench::FrameFraction fraction;
    for (auto _ : state) {
        fraction.time([&] {
            app::WordList run = words;
            app::quiz::shuffleWords(run, random);
            app::quiz::FourChoice quiz(run, Direction::EnglishToChinese);
            benchmark::DoNotOptimize(quiz);
        });
    }
    fraction.report(state);
}
BENCHMARK(BM_SetUpRun);

// The count after a filter tap: both filters on, maps of 2,000 entries.
void BM_WordsInRange(benchmark::State& state) {
    const app::WordList words = distinctRun();
    nlohmann::json memory = nlohmann::json::object(), saved = nlohmann::json::object();
    for (int i = 1; i <= 2000; ++i) {
        memory[numbered("vocabulary", i * 2)] = i % 3 + 1;
        saved[numbered("vocabulary", i)] = 1;
    }
    const app::quiz::Filters filters{true, true, 5};
    bench::FrameFraction fraction;
    for (auto _ : state) {
        fraction.time([&] {
            auto range = app::quiz::wordsInRange(words, filters, saved, memory);
            benchmark::DoNotOptimize(range);
        });
    }
    fraction.report(state);
}
BENCHMARK(BM_WordsInRange);

testing_support::HarnessOptions phone() {
    testing_support::HarnessOptions o;
    o.deviceWidth = 1080;
    o.deviceHeight = 2340;
    o.start = false;
    return o;
}

// The results screen's ring, placed and scaled as that screen places it.
std::shared_ptr<app::progressRing::Ring> resultsRing(testing_support::Harness& h, double position) {
    auto ring =
        app::progressRing::newRing(*h.engine, {.syncLabelToProgress = true,
                                               .radius = 270,
                                               .ringDepth = 0.95,
                                               .position = position,
                                               .ringColor = engine::Color::rgb255(85, 182, 224),
                                               .bgColor = engine::Color::grey(0.89),
                                               .foregroundColor = engine::Color::grey(1),
                                               .strokeColor = engine::Color{0.3, 0.23, 0.8, 0},
                                               .strokeWidth = 0.0});
    ring->x = 160;
    ring->y = 200;
    ring->xScale = 0.2;
    ring->yScale = 0.2 * h.engine->aspect();
    return ring;
}

void BM_MakeRing(benchmark::State& state) {
    testing_support::Harness h(phone());
    auto& layer = *h.engine->stage().sceneLayer();
    bench::FrameFraction fraction;
    for (auto _ : state) {
        fraction.time([&] { layer.insert(resultsRing(h, 0.34)); });
        state.PauseTiming();
        layer.children().back()->removeSelf();
        state.ResumeTiming();
    }
    fraction.report(state);
}
BENCHMARK(BM_MakeRing);

// One frame of the ring on a white screen. At rest the renderer reuses the
// masked layer; `moving` lights one more segment before every frame, as
// while the arc moves, so that the layer is painted afresh each time.
void BM_PaintRing(benchmark::State& state) {
    const bool moving = state.range(0) != 0;
    testing_support::Harness h(phone());
    auto ring = resultsRing(h, 0.34);
    h.engine->stage().sceneLayer()->insert(ring);
    platform::QtImageSource images(LEXICON_BUNDLE_DIR);
    platform::Renderer renderer(images);
    const QSize device(1080, 2340);
    QImage target(device, QImage::Format_ARGB32_Premultiplied);
    auto frame = [&] {
        QPainter painter(&target);
        painter.fillRect(target.rect(), platform::Renderer::backgroundColor(1));
        renderer.paint(painter, h.engine->stage().root(), device);
    };
    frame();  // pictures decoded and scaled
    bench::FrameFraction fraction;
    for (auto _ : state) {
        if (moving) {
            state.PauseTiming();
            const int next = ring->lit() == 360 ? 1 : ring->lit() + 1;
            ring->progress(next / 361.0);
            h.engine->advanceBy(1);
            state.ResumeTiming();
        }
        fraction.time(frame);
    }
    fraction.report(state);
}
BENCHMARK(BM_PaintRing)->ArgName("moving")->Arg(0)->Arg(1);

}  // namespace
