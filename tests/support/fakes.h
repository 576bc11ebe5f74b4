// Recording stand-ins for the native services, so tests can see what the app
// asked of the phone and answer in its place.
#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/platform.h"

namespace testing_support {

class FakeSystem : public engine::System {
public:
    explicit FakeSystem(std::string documentsDir, std::string bundleDir)
        : documents(std::move(documentsDir)), bundle(std::move(bundleDir)) {}

    double statusBarHeight() override { return statusBar; }
    double safeAreaHeight() override { return safeArea; }
    bool isAndroid() override { return android; }
    void setBackgroundGrey(double grey) override { backgroundGrey = grey; }
    void setStatusBarTransparentLight() override { statusBarLight = true; }
    void setImmersive() override { immersive = true; }
    void requestQuit() override { ++quitRequests; }
    void setIdleTimer(bool enabled) override { idleTimer = enabled; }
    void setBusyIndicator(bool shown) override { busyShown.push_back(shown); }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void openRatePopup(const std::string& androidPackage, const std::string& iosAppId) override {
        ratePopups.push_back({androidPackage, iosAppId});
    }
    std::string documentsDir() override { return documents; }
    std::string bundleDir() override { return bundle; }
    uint64_t secureRandom64() override { return rng(); }
    int64_t wallClockSeconds() override { return wallClock; }
    engine::LocalTime localTime() override { return local; }
    void log(const std::string& line) override { logLines.push_back(line); }

    std::string documents, bundle;
    double statusBar = 0;
    double safeArea = 480;
    bool android = true;
    double backgroundGrey = -1;
    bool statusBarLight = false;
    bool immersive = false;
    int quitRequests = 0;
    bool idleTimer = true;
    // Each show (true) and hide (false) of the busy indicator, in order.
    std::vector<bool> busyShown;
    std::vector<std::string> openedUrls;
    std::vector<std::pair<std::string, std::string>> ratePopups;  // package, app id
    std::vector<std::string> logLines;
    std::mt19937_64 rng{12345};
    // What the phone's clock reads; tests set it.
    engine::LocalTime local{2027, 3, 9, 8, 5, 0};
    // Whole seconds since the epoch; tests set it. The virtual clock does not
    // move it.
    int64_t wallClock = 1'800'000'000;
};

struct Utterance {
    std::string text;
    engine::SpeechOptions options;
};

// Reports as the platform's speech does: a start when an utterance begins
// (there are no progress reports), then its end or its failure, once. The
// end the platform reports for an utterance that stop() or a later one cut
// short, which the app takes for a report of an earlier utterance, it leaves
// out.
class FakeSpeech : public engine::Speech {
public:
    void speak(const std::string& text, const engine::SpeechOptions& options,
               engine::SpeechEvents events) override {
        spoken.push_back({text, options});
        current = failing ? engine::SpeechEvents{} : std::move(events);
        if (current.onStart) current.onStart();
    }
    void stop() override { ++stops; }
    // Ends the current utterance: its end is reported, once.
    void finish() {
        auto done = std::move(current.onDone);
        current = {};
        if (done) done();
    }
    // The current utterance fails, after it started: its failure is
    // reported, once.
    void fail() {
        auto failed = std::move(current.onFailed);
        current = {};
        if (failed) failed();
    }

    // Every utterance is swallowed: no report at all, as from an engine that
    // never answers.
    bool failing = false;
    std::vector<Utterance> spoken;
    int stops = 0;
    engine::SpeechEvents current;
};

struct PlayedSound {
    std::string path;
    int channel = 0;
    bool operator==(const PlayedSound&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const PlayedSound& p) {
        return out << p.path << " on channel " << p.channel;
    }
};

class FakeSound : public engine::Sound {
public:
    void load(const std::string& path, std::function<void(bool)> done) override {
        loaded.push_back(path);
        if (done) done(true);
    }
    void play(const std::string& path, int channel) override { played.push_back({path, channel}); }
    void setVolume(double v, int channel) override { volumes[channel] = v; }
    std::vector<std::string> loaded;
    std::vector<PlayedSound> played;
    std::map<int, double> volumes;
};

class FakeCredentials : public engine::Credentials {
public:
    void store(const std::string& key, const std::string& secret,
               std::function<void(bool)> done) override {
        if (available) secrets[key] = secret;
        done(available);
    }
    void load(const std::string& key,
              std::function<void(std::optional<std::string>)> done) override {
        auto it = secrets.find(key);
        done(available && it != secrets.end() ? std::optional(it->second) : std::nullopt);
    }
    bool available = true;
    std::map<std::string, std::string> secrets;
};

struct ShownAlert {
    engine::AlertRequest request;
    std::function<void(int)> answer;
    bool answered = false;
};

class FakeAlerts : public engine::Alerts {
public:
    void show(const engine::AlertRequest& request, std::function<void(int)> chosen) override {
        shown.push_back({request, std::move(chosen)});
    }
    // The newest alert still waiting for an answer, if any.
    ShownAlert* open() {
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            if (!it->answered) return &*it;
        return nullptr;
    }
    // Presses button `index` of the newest open alert.
    void answer(int index) {
        if (ShownAlert* a = open()) {
            a->answered = true;
            if (a->answer) a->answer(index);
        }
    }
    std::vector<ShownAlert> shown;
};

class FakeTextInput : public engine::NativeTextInput {
public:
    explicit FakeTextInput(bool multiline) : multiline(multiline) {}
    void setFrame(double cx, double cy, double w, double h) override {
        x = cx, y = cy, width = w, height = h;
    }
    void setText(const std::string& t) override {
        value = t;
        selected.reset();
    }
    std::string text() const override { return value; }
    void setPlaceholder(const std::string& t) override { placeholder = t; }
    void setSecure(bool s) override { secure = s; }
    void setFontSize(double s) override { fontSize = s; }
    void setTextColor(double r, double g, double b) override { color = {r, g, b}; }
    void setHasBackground(bool b) override { hasBackground = b; }
    // A hidden field loses the keyboard, as a native one does.
    void setVisible(bool v) override {
        visible = v;
        focused = focused && v;
    }
    void setFocus(bool f) override { focused = f; }
    void selectAll() override { selected = value; }
    void setListener(std::function<void(const engine::TextInputEvent&)> l) override {
        listener = std::move(l);
    }
    void remove() override {
        removed = true;
        listener = nullptr;
    }

    // What a person typing and pressing return would cause.
    void type(const std::string& t);
    void submit();

    bool multiline;
    double x = 0, y = 0, width = 0, height = 0;
    std::string value, placeholder;
    bool secure = false, visible = true, focused = false, removed = false;
    // The text that selectAll() selected, until the app sets another text.
    std::optional<std::string> selected;
    double fontSize = 0;
    std::array<double, 3> color{0, 0, 0};
    bool hasBackground = true;
    std::function<void(const engine::TextInputEvent&)> listener;
};

class FakeWebView : public engine::NativeWebView {
public:
    void setFrame(double cx, double cy, double w, double h) override {
        x = cx, y = cy, width = w, height = h;
    }
    void load(const std::string& url) override { loaded.push_back(url); }
    void back() override { ++backs; }
    void forward() override { ++forwards; }
    void reload() override { ++reloads; }
    void setListener(std::function<void(const engine::WebNavigation&)> l) override {
        listener = std::move(l);
    }
    void remove() override {
        removed = true;
        listener = nullptr;
    }
    void navigate(const engine::WebNavigation& nav) {
        if (listener) listener(nav);
    }

    double x = 0, y = 0, width = 0, height = 0;
    std::vector<std::string> loaded;
    int backs = 0, forwards = 0, reloads = 0;
    bool removed = false;
    std::function<void(const engine::WebNavigation&)> listener;
};

// The app owns its native controls and may drop them; these hand it a proxy
// and keep the recording stand-in for the test. Dropping the proxy counts as
// removing the control.
std::unique_ptr<engine::NativeTextInput> proxyFor(std::shared_ptr<FakeTextInput> input);
std::unique_ptr<engine::NativeWebView> proxyFor(std::shared_ptr<FakeWebView> view);

}  // namespace testing_support
