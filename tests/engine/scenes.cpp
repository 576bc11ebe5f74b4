/*
 * Tests the scene manager: building scenes from registered factories, running their events in
 * order, fading between them, and removing, reloading or replacing them. A recording scene writes
 * its events to the fixture's log and counts its constructions, so a test can tell a scene that
 * was kept from one that was built again. A factory has to be registered before a goto names it,
 * and it runs on a visit when no live scene has that name. Time moves only through advanceBy(), so
 * fades and timers are checked to the millisecond.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/widgets/button.h"
#include "fakes.h"

namespace engine_tests {
namespace {

using engine::Scene;
using engine::SceneEffect;
using Log = std::vector<std::string>;

// Records its events as "<name> <event>" and counts how often it was built.
class RecordingScene : public Scene {
public:
    // Counts in the constructor, so built tells how many objects the factory made, whatever events
    // they received. The log belongs to the fixture and is held by reference, so a scene's last
    // entries can be read after it is destroyed.
    RecordingScene(Log& log, std::map<std::string, int>& built, std::string name)
        : log_(log), tag_(std::move(name)) {
        // Uses tag_ because name has already been moved from.
        ++built[tag_];
    }
    void create() override { log_.push_back(tag_ + " create"); }
    void show(Phase p) override {
        log_.push_back(tag_ + (p == Phase::Will ? " show will" : " show did"));
    }
    void hide(Phase p) override {
        log_.push_back(tag_ + (p == Phase::Will ? " hide will" : " hide did"));
    }
    void destroy() override { log_.push_back(tag_ + " destroy"); }

private:
    Log& log_;
    std::string tag_;
};

class Scenes : public EngineTest {
protected:
    Scenes() {
        for (const char* name : {"a", "b", "c"}) add(name);
    }
    void add(const std::string& name) {
        // The factory is kept and run on a later visit, when the caller's string may be gone, so
        // name is captured by value.
        scenes().add(name,
                     [this, name] { return std::make_unique<RecordingScene>(log, built, name); });
    }
    // The fixture has a member called engine, but lookup before :: ignores variables, so the
    // return type still names the namespace. The qualifier also keeps it apart from this fixture,
    // which has the same class name.
    engine::Scenes& scenes() { return engine.scenes(); }
    Log log;
    std::map<std::string, int> built;
};

TEST_F(Scenes, AGoToRunsCreateShowAndHideInOrder) {
    scenes().gotoScene("a");
    EXPECT_EQ(log, (Log{"a create", "a show will", "a show did"}));
    log.clear();
    scenes().gotoScene("b");
    // The incoming scene is created before the outgoing one is told to hide; after that each phase
    // reaches the outgoing scene first.
    EXPECT_EQ(log, (Log{"b create", "a hide will", "b show will", "a hide did", "b show did"}));
    EXPECT_EQ(scenes().currentName(), "b");
    EXPECT_EQ(scenes().previousName(), "a");
    EXPECT_FALSE(scenes().find("a")->view().isVisible);
    EXPECT_TRUE(scenes().find("b")->view().isVisible);

    // A scene left behind is kept and shown again without being built.
    log.clear();
    scenes().gotoScene("a");
    EXPECT_EQ(log, (Log{"b hide will", "a show will", "b hide did", "a show did"}));
    EXPECT_EQ(scenes().previousName(), "b");
    EXPECT_EQ(built["a"], 1);
}

TEST_F(Scenes, TheCurrentSceneIsDrawnAboveTheOthers) {
    scenes().gotoScene("a");
    scenes().gotoScene("b");
    scenes().gotoScene("a");
    // The last child is the topmost, so returning to a kept scene has to move its view to the end
    // of the list.
    const auto& layers = engine.stage().sceneLayer()->children();
    EXPECT_EQ(layers.back(), scenes().find("a")->viewPtr());
}

TEST_F(Scenes, GoingToTheCurrentSceneDoesNothing) {
    scenes().gotoScene("a");
    log.clear();
    scenes().gotoScene("a");
    EXPECT_TRUE(log.empty());
    // Still empty: if the repeated goto counted as a change, "a" would have become its own
    // predecessor.
    EXPECT_EQ(scenes().previousName(), "");
}

TEST_F(Scenes, ARemovedSceneIsBuiltAfreshOnItsNextVisit) {
    scenes().gotoScene("a");
    Scene* first = scenes().find("a");
    // Holding the old view lets the test query it after the removal, and keeps its address from
    // being reused, so the later inequality check means something.
    auto oldView = first->viewPtr();
    scenes().gotoScene("b");
    log.clear();
    scenes().removeScene("a");
    EXPECT_EQ(log, (Log{"a destroy"}));
    EXPECT_TRUE(oldView->removed());
    EXPECT_EQ(scenes().find("a"), nullptr);

    scenes().gotoScene("a");
    EXPECT_EQ(built["a"], 2);
    EXPECT_NE(scenes().find("a")->viewPtr(), oldView);
    // Index 0 still holds "a destroy", as the log was not cleared after the removal.
    EXPECT_EQ(log[1], "a create");
}

TEST_F(Scenes, RemovingAMissingSceneIsSkipped) {
    scenes().gotoScene("a");
    scenes().removeScene("nobody");
    scenes().removeScene("b");  // registered, never built
    EXPECT_EQ(scenes().currentName(), "a");
    // Neither removal counts as an error, whereas a goto to an unregistered name logs a line.
    EXPECT_TRUE(system.logLines.empty());
}

TEST_F(Scenes, GoingToAnUnregisteredNameLogsOneLineAndStays) {
    scenes().gotoScene("a");
    log.clear();
    scenes().gotoScene("nowhere", SceneEffect::Fade, 300);
    EXPECT_EQ(system.logLines.size(), 1u);
    EXPECT_EQ(scenes().currentName(), "a");
    EXPECT_FALSE(scenes().changing());
    // The name has to be rejected before the fade blocks input: with no change running, nothing
    // would come to unblock it.
    EXPECT_FALSE(engine.stage().inputBlocked);
    EXPECT_TRUE(log.empty());
}

TEST_F(Scenes, AFadeBlocksTouchesAndEndsAfterItsTime) {
    scenes().gotoScene("a");
    int taps = 0;
    // Covers the whole 320 by 480 screen from the overlay, so it belongs to neither scene and
    // stays touchable whichever one is current.
    auto target = engine.newRect(*engine.stage().overlay(), 160, 240, 320, 480);
    target->setTouchListener([&](const engine::TouchEvent&) {
        ++taps;
        return true;
    });
    log.clear();
    scenes().gotoScene("b", SceneEffect::Fade, 400);
    EXPECT_TRUE(scenes().changing());
    // Only the "will" events run at the start; both "did" events wait for the end of the fade.
    EXPECT_EQ(log, (Log{"b create", "a hide will", "b show will"}));
    engine.advanceBy(200);
    // Halfway, at 200 of 400 ms, the old scene is fully transparent; the second half belongs to
    // the new one.
    EXPECT_NEAR(scenes().find("a")->view().alpha, 0, 1e-9);
    tap(160, 240);
    engine.advanceBy(199);
    // At 399 ms, one short of the end, touches are still blocked and "a" is still the current
    // scene.
    tap(160, 240);
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(scenes().changing());
    EXPECT_EQ(scenes().currentName(), "a");

    engine.advanceBy(1);
    EXPECT_FALSE(scenes().changing());
    EXPECT_EQ(scenes().currentName(), "b");
    EXPECT_EQ(log.back(), "b show did");
    EXPECT_EQ(scenes().find("b")->view().alpha, 1);
    tap(160, 240);
    // A single tap counts twice, because the listener is called for Began and again for Ended.
    EXPECT_EQ(taps, 2);
}

TEST_F(Scenes, AGoToDuringAFadeRunsAfterIt) {
    scenes().gotoScene("a");
    scenes().gotoScene("b", SceneEffect::Fade, 200);
    scenes().gotoScene("c");
    EXPECT_EQ(scenes().currentName(), "a");
    // The end of the fade makes "b" current, and the waiting goto then leaves it for "c" within
    // the same advance, which is why "b" is the previous scene.
    engine.advanceBy(200);
    EXPECT_EQ(scenes().currentName(), "c");
    EXPECT_EQ(scenes().previousName(), "b");
}

TEST_F(Scenes, RemovingTheIncomingSceneMidFadeEndsTheChange) {
    scenes().gotoScene("a");
    scenes().gotoScene("b", SceneEffect::Fade, 400);
    engine.advanceBy(100);  // still fading "a" out
    scenes().removeScene("b");
    EXPECT_FALSE(scenes().changing());
    EXPECT_FALSE(engine.stage().inputBlocked);

    // The next change runs its own time: what was left of the first fade
    // neither ends it early nor touches the removed scene.
    scenes().gotoScene("c", SceneEffect::Fade, 400);
    // The dropped fade had 100 ms left of fading "a" out, so that moment passes within these 199
    // ms. The new change is over at 200 ms, half of its 400, where the full fade from "a" to "b"
    // in the earlier test takes all 400.
    engine.advanceBy(199);
    EXPECT_TRUE(scenes().changing());
    engine.advanceBy(1);
    EXPECT_FALSE(scenes().changing());
    EXPECT_EQ(scenes().currentName(), "c");
}

TEST_F(Scenes, TheLeftSceneCanBeShownAgainAfterItsSuccessorWasRemovedMidFade) {
    scenes().gotoScene("a");
    scenes().gotoScene("b", SceneEffect::Fade, 400);
    engine.advanceBy(100);
    scenes().removeScene("b");
    // Long enough for anything left of the dropped fade to run out. At 100 ms "a" was already
    // partly transparent, so showing it again has to restore its alpha to 1.
    engine.advanceBy(1000);
    scenes().gotoScene("a");
    EXPECT_EQ(scenes().currentName(), "a");
    EXPECT_TRUE(scenes().find("a")->view().isVisible);
    EXPECT_EQ(scenes().find("a")->view().alpha, 1);
}

// A scene whose button rebuilds it: removes itself and goes to its own name.
class Rebuilding : public Scene {
public:
    // Lives outside the scene, so the numbers add up over the instance that is removed and the one
    // that replaces it.
    struct Counts {
        int builds = 0, timers = 0;
    };
    Rebuilding(engine::Engine& e, Counts& counts) : engine_(e), counts_(counts) {
        ++counts_.builds;
    }
    void create() override {
        engine::ButtonOptions o{.x = 160,
                                .y = 240,
                                .width = 100,
                                .height = 40,
                                .shape = engine::ButtonOptions::Shape::Rect};
        o.onRelease = [this](const engine::TouchEvent&) {
            engine_.scenes().removeScene("again");
            engine_.scenes().gotoScene("again");
            // The old scene lives until its code has returned (the
            // sanitizer would catch this write otherwise).
            ++releases_;
        };
        engine::Button::make(engine_, view(), o);
        // Tied to this instance through lifetime(): the callback uses this, so it must not run
        // once the scene is gone.
        engine_.after(lifetime(), 1000, [this] { ++counts_.timers; });
    }

private:
    engine::Engine& engine_;
    Counts& counts_;
    int releases_ = 0;
};

TEST_F(Scenes, ASceneThatRemovesItselfAndGoesToItsOwnNameIsRebuilt) {
    Rebuilding::Counts counts;
    scenes().add("again", [&] { return std::make_unique<Rebuilding>(engine, counts); });
    scenes().gotoScene("a");
    scenes().gotoScene("again");
    auto firstView = scenes().find("again")->viewPtr();
    // Hits the centre of the button, so the removal and the goto both run from inside the scene's
    // own touch handler. No virtual time passes, which leaves both builds' timers due at the same
    // moment.
    tap(160, 240);
    EXPECT_EQ(counts.builds, 2);
    EXPECT_EQ(scenes().currentName(), "again");
    // The rebuilt scene does not become its own predecessor: "a" is kept across the removal.
    EXPECT_EQ(scenes().previousName(), "a");
    EXPECT_TRUE(firstView->removed());
    EXPECT_TRUE(scenes().find("again")->view().isVisible);

    // Both timers were due at 1000 ms; the removed scene's died with it.
    engine.advanceBy(1000);
    EXPECT_EQ(counts.timers, 1);
}

TEST_F(Scenes, AReloadLeavesTheSceneThenBuildsItAfreshKeepingThePreviousName) {
    scenes().gotoScene("a");
    scenes().gotoScene("b");
    auto oldView = scenes().find("b")->viewPtr();
    log.clear();
    scenes().reload("b");
    // There is no "b hide did": the scene is destroyed straight after its "will" phase, and the
    // new instance starts from create.
    EXPECT_EQ(log, (Log{"b hide will", "b destroy", "b create", "b show will", "b show did"}));
    EXPECT_EQ(built["b"], 2);
    EXPECT_TRUE(oldView->removed());
    EXPECT_EQ(scenes().currentName(), "b");
    EXPECT_EQ(scenes().previousName(), "a");

    // A scene in the background is not left again: it is only rebuilt.
    log.clear();
    scenes().reload("a");
    EXPECT_EQ(log, (Log{"a destroy", "a create", "b hide will", "a show will", "b hide did",
                        "a show did"}));
}

TEST_F(Scenes, ASecondRegistrationUnderOneNameFailsLoudlyAndKeepsTheFirst) {
    bool secondBuilt = false;
    EXPECT_THROW(scenes().add("a",
                              [&] {
                                  secondBuilt = true;
                                  return std::make_unique<Scene>();
                              }),
                 std::logic_error);
    EXPECT_EQ(system.logLines.back(), "scene registered twice: a");
    scenes().gotoScene("a");
    // The rejected factory is run neither at registration nor on the visit.
    EXPECT_FALSE(secondBuilt);
    EXPECT_EQ(built["a"], 1);
}

TEST_F(Scenes, AReplacedSceneIsBuiltFromItsNewFactoryOnItsNextVisit) {
    scenes().gotoScene("a");
    scenes().gotoScene("b");
    int standIns = 0;
    scenes().replace("a", [&] {
        ++standIns;
        return std::make_unique<Scene>();
    });
    scenes().gotoScene("a");
    EXPECT_EQ(standIns, 0);  // the live scene stays until it is removed
    scenes().gotoScene("b");
    scenes().removeScene("a");
    scenes().gotoScene("a");
    EXPECT_EQ(standIns, 1);
    // Unchanged, because the second build came from the new factory, whose plain Scene does not
    // touch this counter.
    EXPECT_EQ(built["a"], 1);
}

TEST_F(Scenes, ATimerOwnedByARemovedSceneNeverFires) {
    scenes().gotoScene("a");
    int fired = 0;
    engine.after(scenes().find("a")->lifetime(), 500, [&] { ++fired; });
    scenes().gotoScene("b");
    engine.advanceBy(100);
    // Removed at 100 ms with 400 ms of the timer left; the next advance goes well past its due
    // time.
    scenes().removeScene("a");
    engine.advanceBy(1000);
    EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace engine_tests
