// An engine on the virtual clock with text metrics that need no fonts, and
// helpers that touch the screen the way a finger would.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "support/fakes.h"

namespace engine_tests {

// Width 0.5 x size per byte, height 1.2 x size per line: enough to place
// texts predictably.
class FakeTextMetrics : public engine::TextMetrics {
public:
    engine::Size measure(const std::string& text, const engine::Font&, double size,
                         double wrapWidth) override {
        double width = 0.5 * size * static_cast<double>(text.size());
        int lines = 1;
        if (wrapWidth > 0 && width > wrapWidth) {
            lines = static_cast<int>(std::ceil(width / wrapWidth));
            width = wrapWidth;
        }
        return {width, 1.2 * size * lines};
    }
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : system("", ""), engine(platform(), 320, 480) {}

    engine::Platform platform() {
        engine::Platform p;
        p.textMetrics = &metrics;
        p.system = &system;
        return p;
    }

    engine::Group& layer() { return *engine.stage().sceneLayer(); }

    void touch(engine::TouchEvent::Phase phase, double x, double y, int id = 0) {
        engine::TouchEvent e;
        e.phase = phase;
        e.x = x;
        e.y = y;
        e.id = id;
        engine.dispatchTouch(e);
    }
    void tap(double x, double y) {
        touch(engine::TouchEvent::Phase::Began, x, y);
        touch(engine::TouchEvent::Phase::Ended, x, y);
    }
    // Began at `from`, `steps` moves to `to`, and ended there unless told.
    void drag(engine::Point from, engine::Point to, int steps = 5, bool end = true) {
        touch(engine::TouchEvent::Phase::Began, from.x, from.y);
        for (int i = 1; i <= steps; ++i) {
            double k = static_cast<double>(i) / steps;
            touch(engine::TouchEvent::Phase::Moved, from.x + (to.x - from.x) * k,
                  from.y + (to.y - from.y) * k);
        }
        if (end) touch(engine::TouchEvent::Phase::Ended, to.x, to.y);
    }

    // A rect that records the phases it receives and answers `takes`.
    std::shared_ptr<engine::Rect> listeningRect(engine::Group& parent, double x, double y, double w,
                                                double h, std::vector<std::string>& log,
                                                const std::string& name, bool takes = true) {
        auto r = engine.newRect(parent, x, y, w, h);
        r->name = name;
        r->setTouchListener([&log, name, takes](const engine::TouchEvent& e) {
            static const char* phases[] = {"began", "moved", "ended", "cancelled"};
            log.push_back(name + " " + phases[static_cast<int>(e.phase)]);
            return takes;
        });
        return r;
    }

    FakeTextMetrics metrics;
    testing_support::FakeSystem system;
    engine::Engine engine;
};

}  // namespace engine_tests
