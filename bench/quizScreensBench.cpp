// The quiz screens driven through the app, as fractions of one frame at 30
// frames per second, on a 200-word unit with familiarity and bookmark maps of
// 2,000 entries: building the quiz menu and a tap on its bookmark filter,
// building the four-choice quiz and moving to its next question (also when
// 190 of the 200 words share one meaning), building the results screen, and
// painting the results at 1080 x 2340 (budgets: 0.1 for each build and tap,
// 0.05 for the next question, 0.3 for it when most words share a meaning,
// 0.25 for the paint).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/widgets/button.h"
#include "frameFraction.h"
#include "platform/qtImageSource.h"
#include "platform/renderer.h"
#include "support/harness.h"
#include "support/testScreen.h"

namespace {

using testing_support::Harness;

const int kRunWords = 200;
const char* kStart = "benchStart";

// Texts are put together with append: GCC 12 at -O3 warns falsely on chains
// of operator+ that start with a literal.
std::string numbered(const char* stem, int i) {
    return std::string(stem).append(std::to_string(i));
}

app::WordList unit(bool mostlySame) {
    app::WordList words;
    for (int i = 1; i <= kRunWords; ++i) {
        auto w = std::make_shared<app::WordRecord>();
        w->A = numbered("vocabulary", i);
        w->C = mostlySame && i <= 190 ? "(adj.) 相同的" : numbered("(n.) 字彙；詞彙 ", i);
        w->Num = i;
        words.push_back(w);
    }
    return words;
}

testing_support::HarnessOptions withMaps(int width = 360, int height = 640) {
    testing_support::HarnessOptions o;
    o.deviceWidth = width;
    o.deviceHeight = height;
    nlohmann::json memory = nlohmann::json::object(), saved = nlohmann::json::object();
    for (int i = 1; i <= 2000; ++i) {
        memory[numbered("vocabulary", i)] = i % 3 + 1;
        saved[numbered("vocabulary", i * 3)] = 1;
    }
    o.documents.emplace("memory.json", memory.dump());
    o.documents.emplace("saveWords.json", saved.dump());
    o.documents.emplace("customMemory", "1");
    o.documents.emplace("customMemoryColor", "5");
    return o;
}

// The app on a stand-in screen, from which each measured visit starts.
struct QuizApp {
    explicit QuizApp(testing_support::HarnessOptions o = withMaps()) : h(std::move(o)) {
        testing_support::addTestScreen(h, kStart, std::nullopt);
        testing_support::addTestScreen(h, "words", std::string("level"));
        h.engine->scenes().gotoScene(kStart);
        h.advance(10);
    }
    // Back on the stand-in with `scene` removed, so that the next visit
    // builds it afresh.
    void reset(const std::string& scene) {
        auto& scenes = h.engine->scenes();
        scenes.gotoScene(kStart);
        scenes.removeScene(scene);
        scenes.releaseRemoved();
        h.advance(10);
    }
    Harness h;
};

template <typename Setup>
void measureBuild(benchmark::State& state, const std::string& scene, Setup setup) {
    QuizApp app;
    bench::FrameFraction fraction;
    for (auto _ : state) {
        state.PauseTiming();
        app.reset(scene);
        setup(app.h);
        state.ResumeTiming();
        fraction.time([&] { app.h.engine->scenes().gotoScene(scene); });
    }
    if (app.h.scene() != scene) state.SkipWithError("the screen did not open");
    fraction.report(state);
}

void BM_Quiz0Build(benchmark::State& state) {
    measureBuild(state, "quiz0", [](Harness& h) { h.app->state.study.quizWords = unit(false); });
}
BENCHMARK(BM_Quiz0Build);

void BM_Quiz0FilterTap(benchmark::State& state) {
    QuizApp app;
    app.h.app->state.study.quizWords = unit(false);
    app.h.engine->scenes().gotoScene("quiz0");
    bench::FrameFraction fraction;
    for (auto _ : state) fraction.time([&] { app.h.tapNamed("bookmarkFilter"); });
    fraction.report(state);
}
BENCHMARK(BM_Quiz0FilterTap);

void startFourChoice(Harness& h, bool mostlySame) {
    h.app->state.study.showWords = unit(mostlySame);
    h.app->state.quiz.quizMode = 1;
}

void BM_GameplayBuild(benchmark::State& state) {
    measureBuild(state, "gameplay", [](Harness& h) { startFourChoice(h, false); });
}
BENCHMARK(BM_GameplayBuild);

// A right answer to each question, which shows the next one at once; a run
// answered through is started again, untimed.
void nextQuestion(benchmark::State& state, bool mostlySame) {
    QuizApp app;
    Harness& h = app.h;
    std::map<std::string, std::string> meanings;
    for (const auto& w : unit(mostlySame)) meanings[w->A] = w->C;
    bench::FrameFraction fraction;
    int asked = kRunWords;
    for (auto _ : state) {
        state.PauseTiming();
        if (asked >= kRunWords - 1) {
            app.reset("gameplay");
            startFourChoice(h, mostlySame);
            h.engine->scenes().gotoScene("gameplay");
            h.advance(300);
            asked = 0;
        }
        const std::string question =
            std::dynamic_pointer_cast<engine::Text>(h.findNamed("question").at(0))->text();
        std::shared_ptr<engine::Button> right;
        auto texts = h.findNamed("optionText");
        for (size_t k = 0; k < texts.size() && k < 4; ++k)
            if (std::dynamic_pointer_cast<engine::Text>(texts[k])->text() == meanings[question])
                right = std::dynamic_pointer_cast<engine::Button>(
                    h.findNamed("option" + std::to_string(k + 1))[0]);
        const auto b = right ? right->contentBounds() : engine::Bounds{};
        state.ResumeTiming();
        fraction.time([&] { h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2); });
        state.PauseTiming();
        ++asked;
        h.advance(300);
        state.ResumeTiming();
    }
    if (h.app->state.quiz.wrongNum != 0) state.SkipWithError("a right answer was judged wrong");
    fraction.report(state);
}

void BM_GameplayNextQuestion(benchmark::State& state) {
    nextQuestion(state, false);
}
BENCHMARK(BM_GameplayNextQuestion);

void BM_GameplayNextQuestionMostlySame(benchmark::State& state) {
    nextQuestion(state, true);
}
BENCHMARK(BM_GameplayNextQuestionMostlySame);

void setResults(Harness& h) {
    app::QuizState& q = h.app->state.quiz;
    q.quizMode = 1;
    q.rightNum = 150;
    q.wrongNum = 50;
    q.wrongWordsArray = unit(false);
    q.wrongWordsArray->resize(50);
}

void BM_GameoverBuild(benchmark::State& state) {
    measureBuild(state, "gameover", setResults);
}
BENCHMARK(BM_GameoverBuild);

// The results screen at phone resolution: its first frame, with a new
// renderer each time (the pictures, decoded once, scaled to the screen and
// the ring's masked layer painted afresh), and a later frame of the
// unchanged screen.
void BM_PaintGameover(benchmark::State& state) {
    const bool firstFrame = state.range(0) == 1;
    const QSize device(1080, 2340);
    QuizApp app(withMaps(device.width(), device.height()));
    setResults(app.h);
    app.h.engine->scenes().gotoScene("gameover");
    app.h.advance(100);
    QImage target(device, QImage::Format_ARGB32_Premultiplied);
    auto images = std::make_unique<platform::QtImageSource>(LEXICON_BUNDLE_DIR);
    auto renderer = std::make_unique<platform::Renderer>(*images);
    auto paint = [&] {
        QPainter painter(&target);
        painter.fillRect(target.rect(), platform::Renderer::backgroundColor(1));
        renderer->paint(painter, app.h.engine->stage().root(), device);
    };
    paint();
    bench::FrameFraction fraction;
    for (auto _ : state) {
        if (firstFrame) {
            state.PauseTiming();
            renderer = std::make_unique<platform::Renderer>(*images);
            state.ResumeTiming();
        }
        fraction.time(paint);
    }
    if (app.h.scene() != "gameover") state.SkipWithError("the results did not open");
    fraction.report(state);
}
BENCHMARK(BM_PaintGameover)->ArgName("first")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
