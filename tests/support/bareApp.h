// The real app on stand-ins for every platform service, without Qt: texts
// of a fixed width per character, images of one size and, unless a test
// brings its own, HTTP answered by a function. For the fuzz targets, which
// run it thousands of times a second, and for the kill-test driver.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app.h"
#include "engine/engine.h"
#include "support/standIns.h"

namespace testing_support {

// Every character is 0.55 of the size wide, every line 1.25 of it high.
class FixedTextMetrics : public engine::TextMetrics {
public:
    engine::Size measure(const std::string& text, const engine::Font& font, double size,
                         double wrapWidth) override;
};

class FixedImages : public engine::ImageSource {
public:
    std::optional<engine::Size> naturalSize(const std::string&) override {
        return engine::Size{64, 64};
    }
};

// Answers each request with `answer`, later: pump() delivers the answers
// waiting, as a platform delivers completions on the engine thread.
class ScriptedHttp : public engine::Http {
public:
    using Answer = std::function<engine::HttpResponse(const engine::HttpRequest&)>;
    void request(const engine::HttpRequest& request,
                 std::function<void(const engine::HttpResponse&)> done) override;
    // The app does not use downloads to files; they fail.
    void download(const engine::HttpRequest&, const std::string&,
                  std::function<void(const engine::HttpResponse&)> done) override;
    // Delivers waiting answers, and those of the requests they make, until
    // none waits or `limit` were delivered; returns how many were.
    size_t pump(size_t limit = 1000);

    Answer answer;  // no answer: every request fails as if refused
    std::vector<engine::HttpRequest> requests;

private:
    std::deque<std::pair<engine::HttpRequest, std::function<void(const engine::HttpResponse&)>>>
        waiting_;
};

struct BareOptions {
    std::string documentsDir;
    std::string bundleDir;
    // Settings over those of the bundle's and the documents' settings.json.
    nlohmann::json settings = nlohmann::json::object();
    engine::Http* http = nullptr;  // the app's own ScriptedHttp when not given
};

class BareApp : public StandIns {
public:
    explicit BareApp(BareOptions options);
    ~BareApp();

    // The start-up script, then the first frame, as on a phone.
    void start();
    // Moves the clock, delivering HTTP answers before and after.
    void advance(double ms);
    // A touch that begins and ends on the middle of the top-most text that
    // reads `text`; false when none shows.
    bool tapText(const std::string& text);

    FixedTextMetrics metrics;
    FixedImages images;
    ScriptedHttp http;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<app::App> app;
};

}  // namespace testing_support
