// Runs the real app headless: a temporary documents directory, the built
// bundle, a virtual clock, recording stand-ins for the native services, real
// text metrics and the real renderer. Tests drive it as a person would.
#pragma once

#include <QColor>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/app.h"
#include "engine/engine.h"
#include "schoolServer.h"
#include "support/fakes.h"
#include "support/standIns.h"

namespace testing_support {

struct HarnessOptions {
    int deviceWidth = 360;
    int deviceHeight = 640;
    bool android = true;
    double statusBar = 0;
    std::optional<double> safeArea;  // 480 - statusBar unless given
    std::string bundleDir = LEXICON_BUNDLE_DIR;
    // Settings over the bundle's settings.json.
    nlohmann::json settings = nlohmann::json::object();
    // Files written into the documents directory before the app starts.
    std::map<std::string, std::string> documents;
    // Secrets already in the credential store.
    std::map<std::string, std::string> secrets;
    // A documents directory to use (and keep) instead of a fresh temporary one,
    // for tests of a second start.
    std::optional<std::filesystem::path> documentsDir;
    // The stand-in's content folder, when not its own.
    std::optional<std::string> serverContentDir;
    bool start = true;  // run the start-up script at once
    // Start the school-server stand-in and point the app at it; without it
    // the app's servers are an address where nothing listens (offline).
    bool server = false;
};

class Harness : public StandIns {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    void start();

    // Driving.
    void tap(double x, double y);
    // Taps the centre of the top-most visible text that reads exactly `text`.
    bool tapText(const std::string& text);
    // Taps the middle of the `index`-th shown object (in drawing order) that
    // carries `name`; false when there is none.
    bool tapNamed(const std::string& name, size_t index = 0);
    // Every shown object named `name`, in drawing order.
    std::vector<engine::ObjectPtr> findNamed(const std::string& name) const;
    void touch(engine::TouchEvent::Phase phase, double x, double y);
    void drag(engine::Point from, engine::Point to, int steps = 6);
    // Began at the first point, `steps` moves along each leg to the next,
    // ended at the last.
    void dragThrough(const std::vector<engine::Point>& path, int steps = 6);
    void backKey();
    // Moves the virtual clock and lets queued platform events (network
    // completions) arrive.
    void advance(double ms);
    // Processes platform events in real time until `done` or the limit; the
    // engine's clock does not move.
    bool waitFor(const std::function<bool()>& done, int realMs = 5000);

    // Queries.
    std::vector<std::shared_ptr<engine::Text>> visibleTexts() const;
    std::shared_ptr<engine::Text> findText(const std::string& text) const;
    bool shows(const std::string& text) const { return findText(text) != nullptr; }
    std::string scene() const { return engine->scenes().currentName(); }
    // A file of the documents directory, without creating it.
    std::optional<std::string> document(const std::string& relative) const;
    void writeDocument(const std::string& relative, const std::string& content) const;
    bool renderPng(const std::string& path) const;
    const std::filesystem::path& documentsDir() const { return documents_; }

    std::shared_ptr<FakeTextInput> lastTextInput() const;
    std::shared_ptr<FakeWebView> lastWebView() const;

    std::unique_ptr<school::SchoolServer> server;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<app::App> app;

private:
    struct Native;
    // The window's background grey, white until the app sets one.
    QColor background() const;

    HarnessOptions options_;
    std::filesystem::path documents_;
    bool ownsDocuments_;
    std::unique_ptr<Native> native_;
};

}  // namespace testing_support
