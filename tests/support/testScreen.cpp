#include "support/testScreen.h"

namespace testing_support {

namespace {

class TestScreen : public engine::Scene {
public:
    TestScreen(std::function<void(engine::Scene&)> build, ScreenLog* log)
        : build_(std::move(build)), log_(log) {}
    void show(Phase phase) override {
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
    ScreenLog* log_;
};

}  // namespace

void addTestScreen(Harness& h, const std::string& name, std::optional<std::string> previousPage,
                   std::function<void(engine::Scene&)> build, ScreenLog* log) {
    app::App* app = h.app.get();
    // A stand-in may take the place of a real screen of that name.
    h.engine->scenes().replace(name, [app, previousPage, build, log] {
        app->state.shell.previousPage = previousPage;
        return std::make_unique<TestScreen>(build, log);
    });
}

}  // namespace testing_support
