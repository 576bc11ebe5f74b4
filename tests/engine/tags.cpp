// Timers and transitions under a tag: held, released and dropped together,
// without touching what runs under another tag or none.
#include <gtest/gtest.h>

#include "fakes.h"

namespace engine_tests {
namespace {

class Tags : public EngineTest {
protected:
    Tags()
        : mine(engine.newRect(layer(), 0, 0, 10, 10)),
          other(engine.newRect(layer(), 0, 0, 10, 10)) {}
    std::shared_ptr<engine::Rect> mine, other;
    engine::Lifetime owner;
    int completed = 0;
    std::vector<double> ticks;
};

TEST_F(Tags, PausingATagHoldsItsTransitionsAndTimersUntilResumed) {
    engine.to(mine, {.x = 100.0, .time = 100, .tag = "ring_1", .onComplete = [&] { ++completed; }});
    // Still in its delay when paused: the delay left is kept too.
    engine.to(mine, {.y = 100.0, .time = 100, .delay = 200, .tag = "ring_1"});
    engine.to(other, {.x = 100.0, .time = 100, .tag = "ring_2"});
    engine.timers().start(
        owner, 40, [&](int) { ticks.push_back(engine.now()); }, 2, "ring_1");

    engine.advanceBy(50);
    engine.pauseTag("ring_1");
    engine.advanceBy(1000);
    EXPECT_NEAR(mine->x, 50, 1e-9);
    EXPECT_EQ(mine->y, 0);
    EXPECT_EQ(other->x, 100) << "another tag runs on";
    EXPECT_EQ(ticks, (std::vector<double>{40}));
    EXPECT_EQ(completed, 0);

    engine.resumeTag("ring_1");
    engine.advanceBy(50);
    EXPECT_DOUBLE_EQ(mine->x, 100);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ticks, (std::vector<double>{40, 1080}));
    // 50 ms of its 200 ms delay had passed: it begins 150 ms after the resume.
    engine.advanceBy(100);
    EXPECT_EQ(mine->y, 0);
    engine.advanceBy(50);
    EXPECT_NEAR(mine->y, 50, 1e-9);
    engine.advanceBy(1000);
    EXPECT_EQ(mine->y, 100);
    EXPECT_EQ(completed, 1);
}

TEST_F(Tags, CancellingATagDropsItsTimersAndTransitionsOnly) {
    engine.to(mine, {.x = 100.0, .time = 100, .tag = "ring_1", .onComplete = [&] { ++completed; }});
    engine.to(other, {.x = 100.0, .time = 100});
    engine.timers().start(
        owner, 10, [&](int) { ticks.push_back(engine.now()); }, 0, "ring_1");
    engine.after(owner, 80, [&] { ticks.push_back(-1); });
    engine.advanceBy(15);
    // Cancelled while paused, nothing comes back when the tag resumes.
    engine.pauseTag("ring_1");
    engine.cancelTag("ring_1");
    engine.resumeTag("ring_1");
    engine.advanceBy(1000);
    EXPECT_NEAR(mine->x, 15, 1e-9);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(other->x, 100);
    EXPECT_EQ(ticks, (std::vector<double>{10, -1}));
}

// Untagged work is no set: an empty tag pauses and cancels nothing.
TEST_F(Tags, TheEmptyTagNamesNothing) {
    engine.to(mine, {.x = 100.0, .time = 100});
    engine.after(owner, 50, [&] { ticks.push_back(engine.now()); });
    engine.pauseTag("");
    engine.cancelTag("");
    engine.advanceBy(100);
    EXPECT_EQ(mine->x, 100);
    EXPECT_EQ(ticks, (std::vector<double>{50}));
}

TEST_F(Tags, OneTransitionPausesByItsHandle) {
    auto slide = engine.to(mine, {.x = 100.0, .time = 100});
    engine.to(other, {.x = 100.0, .time = 100});
    engine.advanceBy(25);
    engine.transitions().pause(slide);
    engine.transitions().pause(slide);  // a second pause keeps the first moment
    engine.advanceBy(300);
    EXPECT_NEAR(mine->x, 25, 1e-9);
    EXPECT_EQ(other->x, 100);
    engine.transitions().resume(slide);
    engine.advanceBy(50);
    EXPECT_NEAR(mine->x, 75, 1e-9);
    engine.advanceBy(25);
    EXPECT_EQ(mine->x, 100);
}

}  // namespace
}  // namespace engine_tests
