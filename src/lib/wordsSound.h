#pragma once

#include <functional>
#include <string>

#include "core/app.h"

namespace app {

// Stops any speech and speaks English text at the student's speech rate.
void wordsSound1(App& app, const std::string& text);

// The rate of the record "page07_mode8"; "0" (never set) is 0.9.
double speechRate(const App& app);

// What an utterance reports: it ends with one of onDone, onFailed (the
// engine failed, before or after it started) and onCutShort. An utterance
// that a later one replaced before its end was reported is told so by
// onCutShort at once, and hears nothing more of itself.
struct UtteranceEvents {
    std::function<void()> onStart;
    std::function<void()> onProgress;
    std::function<void()> onDone;
    std::function<void()> onCutShort;
    std::function<void()> onFailed;
};

// Speaks `text` through the app's speech synthesis; every utterance of the
// app (wordsSound1's too) goes through here, so that each knows when the
// next one replaced it.
void speakUtterance(App& app, const std::string& text, const engine::SpeechOptions& options,
                    UtteranceEvents events = {});

}  // namespace app
