// The speech's reports over a stand-in text-to-speech engine that behaves in
// each of the ways a real one may: every utterance ends with exactly one
// report, never inside speak() or stop().
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/utteranceSpeech.h"

namespace {

using platform::TtsEngine;
using platform::UtteranceSpeech;
using State = TtsEngine::State;

// An engine the test moves from state to state. What the speech posts waits
// until the test turns the event loop.
class StandInEngine : public TtsEngine {
public:
    State state() const override { return state_; }
    std::string errorText() const override { return "no audio device"; }
    void say(const std::string& text, const engine::SpeechOptions&) override {
        said.push_back(text);
        if (failAtSay) go(State::Error);
    }
    void stop() override { ++stops; }
    void post(std::function<void()> fn) override { posted.push_back(std::move(fn)); }

    void go(State state) {
        state_ = state;
        if (onStateChanged) onStateChanged(state);
    }
    // One turn of the event loop: runs what was posted before it.
    void turn() {
        auto due = std::move(posted);
        posted.clear();
        for (auto& fn : due) fn();
    }

    State state_ = State::Ready;
    bool failAtSay = false;
    std::vector<std::string> said;
    int stops = 0;
    std::vector<std::function<void()>> posted;
};

struct Reports {
    int started = 0, done = 0, failed = 0;
    engine::SpeechEvents events() {
        return {.onStart = [this] { ++started; },
                .onDone = [this] { ++done; },
                .onFailed = [this] { ++failed; }};
    }
    bool operator==(const Reports&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Reports& r) {
    return out << "started " << r.started << ", done " << r.done << ", failed " << r.failed;
}

struct Speech : ::testing::Test {
    Speech() {
        auto standIn = std::make_unique<StandInEngine>();
        engine = standIn.get();
        speech = std::make_unique<UtteranceSpeech>(
            std::move(standIn), [this](const std::string& line) { lines.push_back(line); });
    }
    StandInEngine* engine;
    std::vector<std::string> lines;
    std::unique_ptr<UtteranceSpeech> speech;
};

// The engine falls into its error state while it speaks (the audio device
// went away): the utterance that had started reports its failure, once.
TEST_F(Speech, AnUtteranceThatFailsAfterItStartedReportsTheFailureOnce) {
    Reports r;
    speech->speak("cat", {}, r.events());
    engine->go(State::Speaking);
    engine->turn();
    EXPECT_EQ(r, (Reports{.started = 1}));
    engine->go(State::Error);
    EXPECT_EQ(r.failed, 0) << "not inside the engine's own call";
    engine->turn();
    EXPECT_EQ(r, (Reports{.started = 1, .failed = 1}));
    EXPECT_EQ(lines, std::vector<std::string>{"speech failed: no audio device"});
    // Whatever the engine does next, the utterance has ended.
    engine->go(State::Ready);
    engine->go(State::Error);
    speech->stop();
    engine->turn();
    EXPECT_EQ(r, (Reports{.started = 1, .failed = 1}));
}

TEST_F(Speech, EveryUtteranceEndsWithOneReportWhateverTheEngineDoes) {
    struct Case {
        const char* name;
        std::function<void(StandInEngine&, UtteranceSpeech&)> before, after;
        Reports reports;
    };
    auto noop = [](StandInEngine&, UtteranceSpeech&) {};
    auto go = [](std::vector<State> states) {
        return [states](StandInEngine& e, UtteranceSpeech&) {
            for (State s : states) e.go(s);
        };
    };
    const Case cases[] = {
        {"spoken to its end", noop, go({State::Speaking, State::Ready}), {1, 1, 0}},
        // Before its start, a return to ready is the one before's.
        {"a late ready of the one before",
         noop,
         go({State::Ready, State::Speaking, State::Ready}),
         {1, 1, 0}},
        {"failed at the say",
         [](StandInEngine& e, UtteranceSpeech&) { e.failAtSay = true; },
         noop,
         {0, 0, 1}},
        // A broken engine does not change its state again.
        {"the engine stays broken", go({State::Error}), noop, {0, 0, 1}},
        {"stopped, the engine silent about it",
         noop,
         [](StandInEngine& e, UtteranceSpeech& s) {
             e.go(State::Speaking);
             s.stop();
         },
         {1, 1, 0}},
        {"stopped before it started",
         noop,
         [](StandInEngine&, UtteranceSpeech& s) { s.stop(); },
         {0, 1, 0}},
        {"replaced by the next",
         noop,
         [](StandInEngine& e, UtteranceSpeech& s) {
             e.go(State::Speaking);
             s.speak("next", {}, {});
             e.go(State::Ready);
             e.go(State::Error);
         },
         {1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto standIn = std::make_unique<StandInEngine>();
        StandInEngine& e = *standIn;
        UtteranceSpeech speech(std::move(standIn), [](const std::string&) {});
        Reports r;
        c.before(e, speech);
        speech.speak("cat", {}, r.events());
        c.after(e, speech);
        EXPECT_EQ(r, Reports{}) << "nothing inside the calls";
        e.turn();
        EXPECT_EQ(r, c.reports);
        e.turn();
        EXPECT_EQ(r, c.reports);
        EXPECT_EQ(e.said.front(), "cat");
    }
}

// A handler may speak again: the next utterance reports for itself.
TEST_F(Speech, AHandlerThatSpeaksAgainStartsTheNextUtterance) {
    Reports second;
    speech->speak("cat", {}, {.onFailed = [&] { speech->speak("dog", {}, second.events()); }});
    engine->go(State::Error);
    engine->turn();
    EXPECT_EQ(engine->said, (std::vector<std::string>{"cat", "dog"}));
    engine->turn();
    EXPECT_EQ(second, (Reports{.failed = 1})) << "the engine is still broken";
    EXPECT_EQ(lines.size(), 1u) << "one line while the engine stays broken";
    engine->go(State::Speaking);
    engine->go(State::Error);
    EXPECT_EQ(lines.size(), 2u) << "it broke again";
}

}  // namespace
