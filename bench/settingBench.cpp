// The settings screen: building it, as every visit and a new look do, as a
// fraction of one frame at 30 frames per second (budget: 0.3 of a frame);
// and opening its colour picker on a 1080 x 2340 phone, which renders the
// screen into the picker's dimmed and blurred backdrop.
#include <benchmark/benchmark.h>

#include "frameFraction.h"
#include "shell/colorPicker.h"
#include "support/harness.h"

namespace {

void BM_BuildSetting(benchmark::State& state) {
    testing_support::HarnessOptions o;
    o.documents["page07_mode11"] = "0.92";
    o.documents["language"] = "1";
    testing_support::Harness h(o);
    auto& scenes = h.engine->scenes();
    bench::FrameFraction fraction;
    for (auto _ : state) {
        fraction.time([&] {
            scenes.removeScene("setting");
            scenes.gotoScene("setting");
            scenes.releaseRemoved();
        });
    }
    if (scenes.currentName() != "setting") state.SkipWithError("the settings screen is not shown");
    fraction.report(state);
}
BENCHMARK(BM_BuildSetting)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenColorPicker(benchmark::State& state) {
    testing_support::HarnessOptions o;
    o.deviceWidth = 1080;
    o.deviceHeight = 2340;
    testing_support::Harness h(o);
    h.engine->scenes().gotoScene("setting");
    h.advance(10);
    h.renderPng("/dev/null");  // the screen's images decoded, as once it is shown
    engine::Lifetime owner;
    bench::FrameFraction fraction;
    for (auto _ : state) {
        fraction.time([&] { app::colorPicker::show(*h.app, owner, nullptr); });
        app::colorPicker::close(*h.app);
    }
    fraction.report(state);
}
BENCHMARK(BM_OpenColorPicker)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
