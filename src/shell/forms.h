// The feedback screen: the school's hosted feedback form in a web view of
// its own, above a full-width button "返 回" that returns home.
#pragma once

#include <memory>

#include "core/app.h"
#include "engine/engine.h"

namespace app {

class Forms : public engine::Scene {
public:
    explicit Forms(App& app);
    void show(Phase phase) override;
    void hide(Phase phase) override;

private:
    void build();

    App& app_;
    std::unique_ptr<engine::NativeWebView> webView_;
};

}  // namespace app
