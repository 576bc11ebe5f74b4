#include <gtest/gtest.h>

#include "lib/wordsSound.h"
#include "support/harness.h"

using testing_support::Harness;

namespace {

struct Counts {
    int started = 0, done = 0, cut = 0, failed = 0;
    app::UtteranceEvents events() {
        return {.onStart = [this] { ++started; },
                .onProgress = [this] { ++started; },
                .onDone = [this] { ++done; },
                .onCutShort = [this] { ++cut; },
                .onFailed = [this] { ++failed; }};
    }
};

TEST(Utterances, AReplacedUtteranceIsToldSoAndHearsNothingMoreOfItself) {
    Harness h;
    Counts first;
    app::speakUtterance(*h.app, "one", {}, first.events());
    EXPECT_EQ(first.started, 1);
    // A copy, so the first utterance's callbacks can still be fired after "two" takes its place.
    const engine::SpeechEvents heldForIt = h.speech.current;
    app::wordsSound1(*h.app, "two");
    EXPECT_EQ(first.cut, 1);
    // Reports of the first that come through after all are dropped.
    heldForIt.onDone();
    heldForIt.onStart();
    heldForIt.onProgress(0, 3);
    EXPECT_EQ(first.done, 0);
    EXPECT_EQ(first.started, 1);
    EXPECT_EQ(first.cut, 1);

    // One that ended is not cut short by the next.
    Counts second;
    app::speakUtterance(*h.app, "three", {}, second.events());
    h.speech.finish();
    h.speech.finish();  // the platform reports an end once
    app::wordsSound1(*h.app, "four");
    EXPECT_EQ(second.done, 1);
    EXPECT_EQ(second.cut, 0);
}

// A failure ends the utterance: the next one does not cut it short, and a
// failure reported late for a replaced one is dropped.
TEST(Utterances, AFailureIsTheUtterancesOneEnd) {
    Harness h;
    Counts first;
    app::speakUtterance(*h.app, "one", {}, first.events());
    h.speech.fail();
    app::wordsSound1(*h.app, "two");
    EXPECT_EQ(first.failed, 1);
    EXPECT_EQ(first.done + first.cut, 0);

    Counts second;
    app::speakUtterance(*h.app, "three", {}, second.events());
    const engine::SpeechEvents heldForIt = h.speech.current;
    app::wordsSound1(*h.app, "four");
    heldForIt.onFailed();
    EXPECT_EQ(second.cut, 1);
    EXPECT_EQ(second.failed, 0);
}

TEST(Utterances, AnUtteranceTheEngineSwallowsReportsNothing) {
    Harness h;
    h.speech.failing = true;
    Counts c;
    app::speakUtterance(*h.app, "one", {}, c.events());
    h.speech.finish();
    EXPECT_EQ(c.started + c.done + c.cut + c.failed, 0);
    EXPECT_EQ(h.speech.spoken.back().text, "one");
}

}  // namespace
