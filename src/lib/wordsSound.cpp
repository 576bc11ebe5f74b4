#include "lib/wordsSound.h"

#include <cstdint>
#include <utility>

namespace app {

namespace {

// The utterance spoken last: its number, and what it wants to hear if a
// later one replaces it before it has ended.
struct Utterances {
    uint64_t serial = 0;
    std::function<void()> cutShort;
};

}  // namespace

double speechRate(const App& app) {
    double rate = app.records.number("page07_mode8").value_or(0);
    return rate == 0 ? 0.9 : rate;
}

void speakUtterance(App& app, const std::string& text, const engine::SpeechOptions& options,
                    UtteranceEvents events) {
    Utterances& u = app.moduleState<Utterances>();
    auto replaced = std::exchange(u.cutShort, std::move(events.onCutShort));
    const uint64_t serial = ++u.serial;
    if (replaced) replaced();
    engine::Speech* speech = app.platform.speech;
    if (!speech) return;
    // A report that comes through for an utterance other than the last is
    // dropped, as the platform itself does.
    auto latest = [&app, serial] { return app.moduleState<Utterances>().serial == serial; };
    auto started = [latest, onStart = std::move(events.onStart)] {
        if (latest() && onStart) onStart();
    };
    auto progress = [latest, onProgress = std::move(events.onProgress)](int64_t, int64_t) {
        if (latest() && onProgress) onProgress();
    };
    auto ended = [&app, latest](std::function<void()> report) {
        return [&app, latest, report = std::move(report)] {
            if (!latest()) return;
            app.moduleState<Utterances>().cutShort = nullptr;
            if (report) report();
        };
    };
    speech->speak(text, options,
                  {.onStart = started,
                   .onProgress = progress,
                   .onDone = ended(std::move(events.onDone)),
                   .onFailed = ended(std::move(events.onFailed))});
}

void wordsSound1(App& app, const std::string& text) {
    app.log(text);
    double rate = speechRate(app);
    if (app.platform.speech) app.platform.speech->stop();
    speakUtterance(app, text, {.language = "en-US", .pitch = 1, .rate = rate, .volume = 1});
}

}  // namespace app
