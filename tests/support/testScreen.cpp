/*
 * Puts test scenes into the engine's scene table under a chosen name. Each add function stores a
 * factory, so the scene is built and its back target set when the engine asks for the scene, not
 * when the test registers it. The plain scene builds in its show-will phase and logs its phases,
 * while the app screen leaves both timing and clean-up to its base class.
 */
#include "support/testScreen.h"

namespace testing_support {

namespace {

class TestScreen : public engine::Scene {
public:
    TestScreen(std::function<void(engine::Scene&)> build, ScreenLog* log)
        : build_(std::move(build)), log_(log) {}
    void show(Phase phase) override {
        // Building comes before the log entry, and runs at every show-will this object receives.
        if (phase == Phase::Will && build_) build_(*this);
        if (log_)
            log_->events.push_back(name() + (phase == Phase::Will ? " show will" : " show did"));
    }
    void hide(Phase phase) override {
        if (log_)
            log_->events.push_back(name() + (phase == Phase::Will ? " hide will" : " hide did"));
    }

private:
    std::function<void(engine::Scene&)> build_;
    // Not owned; a log must outlive the scene. Null records nothing.
    ScreenLog* log_;
};

class TestAppScreen : public app::Screen {
public:
    TestAppScreen(app::App& app, std::optional<std::string> previousPage,
                  std::function<void(app::Screen&)> build)
        : Screen(app, {.back = previousPage ? app::Back::to(*previousPage) : app::Back::unset()}),
          build_(std::move(build)) {}

private:
    void build() override {
        if (build_) build_(*this);
    }
    std::function<void(app::Screen&)> build_;
};

}  // namespace

void addTestAppScreen(Harness& h, const std::string& name, std::optional<std::string> previousPage,
                      std::function<void(app::Screen&)> build) {
    // Read now, so the harness must already have its app. The factory copies `build` and
    // `previousPage` because it runs after this call returns.
    app::App* app = h.app.get();
    h.engine->scenes().replace(name, [app, previousPage, build] {
        return std::make_unique<TestAppScreen>(*app, previousPage, build);
    });
}

void addTestScreen(Harness& h, const std::string& name, std::optional<std::string> previousPage,
                   std::function<void(engine::Scene&)> build, ScreenLog* log) {
    app::App* app = h.app.get();
    // A stand-in may take the place of a real screen of that name.
    h.engine->scenes().replace(name, [app, previousPage, build, log] {
        // Set before the scene exists, so `build` already sees the back target.
        app->state.shell.previousPage = previousPage;
        return std::make_unique<TestScreen>(build, log);
    });
}

}  // namespace testing_support
