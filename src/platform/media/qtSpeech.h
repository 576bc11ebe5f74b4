// Speech through Qt TextToSpeech, the "flite" engine where it is installed.
#pragma once

#include <memory>

#include "platform/pluginApi.h"

class QTextToSpeech;

namespace platform {

class QtSpeech : public engine::Speech {
public:
    explicit QtSpeech(LogFn log);
    ~QtSpeech() override;

    // Stops any utterance first; its events are dropped. onStart runs when
    // the engine starts speaking and onDone when it is back to ready.
    // onProgress never runs: Qt 6.4 reports no word boundaries.
    // When the engine fails (no audio device: it fails at the first say()),
    // one line is logged and no event runs.
    void speak(const std::string& text, const engine::SpeechOptions& options,
               engine::SpeechEvents events) override;
    // The current utterance's onDone runs when the engine is back to ready.
    void stop() override;

private:
    void onStateChanged(int state);

    LogFn log_;
    std::unique_ptr<QTextToSpeech> tts_;
    engine::SpeechEvents events_;
    bool started_ = false;  // the current utterance has begun speaking
};

}  // namespace platform
