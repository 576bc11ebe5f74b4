// What a screen learns of the screen it comes from while it builds: in its
// "will" phase the scene being left is already the previous one.
#include <gtest/gtest.h>

#include "fakes.h"

namespace engine_tests {
namespace {

using engine::Scene;
using engine::SceneEffect;

// Notes the previous scene's name as it builds.
class Noting : public Scene {
public:
    Noting(engine::Engine& e, std::vector<std::string>& seen) : engine_(e), seen_(seen) {}
    void show(Phase phase) override {
        if (phase == Phase::Will)
            seen_.push_back(name() + " from " + engine_.scenes().previousName());
    }

private:
    engine::Engine& engine_;
    std::vector<std::string>& seen_;
};

class PreviousScene : public EngineTest, public ::testing::WithParamInterface<SceneEffect> {
protected:
    PreviousScene() {
        for (const char* name : {"gameplayMemory", "gameover", "quiz0"})
            engine.scenes().add(name, [this] { return std::make_unique<Noting>(engine, seen); });
    }
    void go(const std::string& name) {
        engine.scenes().gotoScene(name, GetParam(), 350);
        engine.advanceBy(400);
    }
    std::vector<std::string> seen;
};

TEST_P(PreviousScene, AScreenBuildingItselfSeesTheScreenItComesFrom) {
    go("quiz0");
    go("gameplayMemory");
    go("gameover");
    // Rebuilt after removing itself, a screen keeps what it came from.
    engine.scenes().removeScene("gameover");
    go("gameover");
    EXPECT_EQ(seen, (std::vector<std::string>{"quiz0 from ", "gameplayMemory from quiz0",
                                              "gameover from gameplayMemory",
                                              "gameover from gameplayMemory"}));
    EXPECT_EQ(engine.scenes().previousName(), "gameplayMemory");
}

INSTANTIATE_TEST_SUITE_P(Effects, PreviousScene,
                         ::testing::Values(SceneEffect::None, SceneEffect::Fade));

}  // namespace
}  // namespace engine_tests
