/*
 * These tests run engine timers on a clock that moves only when a test advances it, so firing
 * times can be compared exactly. Each timer is tied to a lifetime and its callback logs a name or
 * the current time. One advance may cover several due times, and the engine is expected to step
 * through them in order with the clock set to each. The last test covers work held back until the
 * first frame is shown.
 */
#include <gtest/gtest.h>

#include "fakes.h"

namespace engine_tests {
namespace {

class Timers : public EngineTest {
protected:
    engine::Timers& timers() { return engine.timers(); }
    engine::Lifetime owner;
    std::vector<std::string> fired;
    std::vector<double> at;
};

TEST_F(Timers, AOneShotFiresOnceAtItsTime) {
    engine.after(owner, 100, [&] { at.push_back(engine.now()); });
    engine.advanceBy(99.5);
    EXPECT_TRUE(at.empty());
    engine.advanceBy(1000);
    // The second advance runs to 1099.5 in one go, yet the callback reads 100: the clock shows the
    // due time while a timer fires.
    EXPECT_EQ(at, (std::vector<double>{100}));
    EXPECT_EQ(timers().pending(), 0u);
}

// An iteration count of 0 repeats without end, and callbacks receive a count starting at 1.
struct RepeatCase {
    const char* what;
    int iterations;
    double advance;
    std::vector<int> counts;
};

class Repeating : public Timers, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(Repeating, FiresItsCountThenStops) {
    const RepeatCase& c = GetParam();
    std::vector<int> counts;
    timers().start(
        owner, 100, [&](int n) { counts.push_back(n); }, c.iterations);
    engine.advanceBy(c.advance);
    EXPECT_EQ(counts, c.counts) << c.what;
}

// An advance includes its end point: with a period of 100, the tenth call is due at exactly 1000
// and still fires. At 550 just five periods have passed.
INSTANTIATE_TEST_SUITE_P(
    Cases, Repeating,
    ::testing::Values(RepeatCase{"three times", 3, 1000, {1, 2, 3}},
                      RepeatCase{"once", 1, 1000, {1}},
                      RepeatCase{"forever", 0, 550, {1, 2, 3, 4, 5}},
                      RepeatCase{"forever, long", 0, 1000, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}));

TEST_F(Timers, RepeatsKeepTheirPeriodOnTheClock) {
    timers().start(
        owner, 70, [&](int) { at.push_back(engine.now()); }, 3);
    engine.advanceBy(500);
    EXPECT_EQ(at, (std::vector<double>{70, 140, 210}));
}

TEST_F(Timers, CancelStopsOneShotsAndRepeats) {
    auto once = engine.after(owner, 100, [&] { fired.push_back("once"); });
    auto forever = timers().start(
        owner, 100, [&](int) { fired.push_back("forever"); }, 0);
    engine.advanceBy(250);
    // `once` fired at 100, so its handle is spent by now and cancelling it must do nothing. The
    // repeat has fired at 100 and 200, which accounts for its two entries.
    timers().cancel(once);
    timers().cancel(forever);
    EXPECT_FALSE(timers().active(forever));
    engine.advanceBy(1000);
    EXPECT_EQ(fired, (std::vector<std::string>{"once", "forever", "forever"}));
    // A timer cancelled before its time never fires; cancelling twice is harmless.
    auto later = engine.after(owner, 100, [&] { fired.push_back("later"); });
    timers().cancel(later);
    timers().cancel(later);
    engine.advanceBy(1000);
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(Timers, ATimerMayCancelItselfWhileFiring) {
    // Declared before the timer starts, because the callback captures the handle by reference and
    // reads it when it fires, after the assignment below.
    engine::TimerHandle self;
    int n = 0;
    self = timers().start(
        owner, 10,
        [&](int) {
            ++n;
            timers().cancel(self);
        },
        0);
    engine.advanceBy(100);
    EXPECT_EQ(n, 1);
}

TEST_F(Timers, PauseAndResumeKeepTheRemainingTime) {
    auto t = engine.after(owner, 100, [&] { at.push_back(engine.now()); });
    engine.advanceBy(40);
    // At this point 60 ms are left. The pause lasts until 540, so the timer is due at 540 + 60 =
    // 600; the steps of 59 and 1 check both sides of that moment. A paused timer still counts as
    // active.
    timers().pause(t);
    engine.advanceBy(500);
    EXPECT_TRUE(at.empty());
    EXPECT_TRUE(timers().active(t));
    timers().resume(t);
    engine.advanceBy(59);
    EXPECT_TRUE(at.empty());
    engine.advanceBy(1);
    EXPECT_EQ(at, (std::vector<double>{600}));
}

TEST_F(Timers, APausedRepeatResumesItsPeriod) {
    auto t = timers().start(
        owner, 100, [&](int) { at.push_back(engine.now()); }, 3);
    engine.advanceBy(130);  // fired at 100, next due at 200
    timers().pause(t);
    // At 130 there are 70 ms to go. Resuming at 1130 gives 1200, and the next call follows a full
    // period later at 1300. The pause uses up none of the three iterations.
    timers().pause(t);  // a second pause does not restart the count
    engine.advanceBy(1000);
    timers().resume(t);
    engine.advanceBy(1000);
    EXPECT_EQ(at, (std::vector<double>{100, 1200, 1300}));
}

TEST_F(Timers, ATimerWhoseOwnerEndedNeverFires) {
    auto scoped = std::make_unique<engine::Lifetime>();
    engine.after(*scoped, 100, [&] { fired.push_back("dropped"); });
    engine.after(owner, 100, [&] { fired.push_back("kept"); });
    engine.advanceBy(50);
    scoped.reset();
    engine.advanceBy(1000);
    EXPECT_EQ(fired, (std::vector<std::string>{"kept"}));

    // Nor does one whose owner ends in an earlier callback of the same moment.
    engine::Lifetime doomed;
    // Timers due together fire in the order they were started, so this one ends `doomed` just
    // before the second comes up. The owner must be checked when a timer fires, not just when the
    // advance begins.
    engine.after(owner, 100, [&] { doomed.end(); });
    engine.after(doomed, 100, [&] { fired.push_back("late"); });
    engine.advanceBy(100);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(Timers, EqualDueTimesFireInTheOrderTheyWereStarted) {
    for (const char* name : {"a", "b", "c"}) {
        // The name is captured by value because the loop variable is gone by the time the callback
        // runs.
        engine.after(owner, 100, [&, name] {
            fired.push_back(name);
            // Started while firing, due at once: after those already due.
            if (std::string(name) == "a") engine.after(owner, 0, [&] { fired.push_back("a+0"); });
        });
    }
    engine.advanceBy(100);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "c", "a+0"}));
}

TEST_F(Timers, ATimerStartedInACallbackCountsFromThatCallbacksTime) {
    // Both fire inside the same 33 ms frame; the clock reads their own times.
    engine.after(owner, 10, [&] {
        at.push_back(engine.now());
        engine.after(owner, 10, [&] { at.push_back(engine.now()); });
    });
    engine.advanceBy(33);
    // The inner timer is due at 10 + 10 = 20, inside the same advance. Counting from the end of
    // the frame would put it at 43.
    EXPECT_EQ(at, (std::vector<double>{10, 20}));
}

TEST_F(Timers, TheClockNeverRunsBackwards) {
    engine.after(owner, 100, [&] { fired.push_back("t"); });
    engine.advanceBy(50);
    // A time before the current one is ignored. The timer keeps its due time of 100 and fires
    // after the 50 ms that remain.
    engine.advanceTo(10);
    EXPECT_EQ(engine.now(), 50);
    engine.advanceBy(50);
    EXPECT_EQ(fired.size(), 1u);
}

// Work waiting for the first frame: held until the platform says the frame is
// shown, in the order given, skipped when its owner ended, and run at once
// once the frame is up.
TEST_F(Timers, WorkAfterTheFirstFrameWaitsForIt) {
    engine::Lifetime ended;
    engine.afterFirstFrame(owner, [&] { fired.push_back("copy"); });
    engine.afterFirstFrame(ended, [&] { fired.push_back("ended"); });
    // The nested request is made while the held work is running, and must run within the same
    // `firstFrameShown` call.
    engine.afterFirstFrame(owner, [&] {
        fired.push_back("sync");
        engine.afterFirstFrame(owner, [&] { fired.push_back("nested"); });
    });
    ended.end();
    engine.advanceBy(1000);
    EXPECT_TRUE(fired.empty());

    engine.firstFrameShown();
    EXPECT_EQ(fired, (std::vector<std::string>{"copy", "sync", "nested"}));
    // A second report of the first frame must not run the work again.
    engine.firstFrameShown();
    EXPECT_EQ(fired.size(), 3u);

    engine.afterFirstFrame(owner, [&] { fired.push_back("later"); });
    // With the frame already shown, the work runs inside the call itself; the clock is not
    // advanced in between.
    EXPECT_EQ(fired.back(), "later");
}

}  // namespace
}  // namespace engine_tests
