// The recording stand-ins of one run of the app, and the platform made of
// them with the text metrics, images and HTTP a test chooses. The harness
// (Qt metrics, real HTTP) and the bare app (no Qt) share them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "support/fakes.h"

namespace testing_support {

struct StandIns {
    StandIns(std::string documentsDir, std::string bundleDir)
        : system(std::move(documentsDir), std::move(bundleDir)) {}
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;

    // The platform of these stand-ins; native controls the app creates are
    // recorded in textInputs and webViews.
    engine::Platform platform(engine::TextMetrics& metrics, engine::ImageSource& images,
                              engine::Http& http);

    FakeSystem system;
    FakeSpeech speech;
    FakeSound sound;
    FakeCredentials credentials;
    FakeAlerts alerts;
    std::vector<std::shared_ptr<FakeTextInput>> textInputs;
    std::vector<std::shared_ptr<FakeWebView>> webViews;
};

// Shown texts and named objects on the engine's stage, top-most last.
std::vector<std::shared_ptr<engine::Text>> visibleTexts(engine::Engine& engine);
// The top-most visible text that reads exactly `text`.
std::shared_ptr<engine::Text> findText(engine::Engine& engine, const std::string& text);
std::vector<engine::ObjectPtr> findNamed(engine::Engine& engine, const std::string& name);

}  // namespace testing_support
