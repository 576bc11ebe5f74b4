// The app's speech over a text-to-speech engine: it turns the states the
// engine passes through into the reports of each utterance, so that every
// utterance ends with exactly one report, whatever the engine does (an
// engine that fails after it began speaking, one that fails at once, one
// that stays broken and reports nothing more, one that never says it has
// stopped).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/pluginApi.h"

namespace platform {

// What the speech needs of a text-to-speech engine.
class TtsEngine {
public:
    enum class State { Ready, Speaking, Paused, Error };

    virtual ~TtsEngine() = default;
    virtual State state() const = 0;
    virtual std::string errorText() const = 0;
    virtual void say(const std::string& text, const engine::SpeechOptions& options) = 0;
    virtual void stop() = 0;
    // Runs `fn` on a later turn of the event loop; not at all once the
    // engine is gone.
    virtual void post(std::function<void()> fn) = 0;

    // The engine calls it at each change of its state.
    std::function<void(State)> onStateChanged;
};

class UtteranceSpeech : public engine::Speech {
public:
    UtteranceSpeech(std::unique_ptr<TtsEngine> engine, LogFn log);

    // Ends the utterance before, if it has not ended, as cut short. onStart
    // comes when the engine starts speaking, onDone when it is back to
    // ready, onFailed when it fails, at the say() or later; onProgress never
    // (the engines give no word boundaries). No report runs inside speak()
    // or stop(): each comes on a later turn of the event loop, so a handler
    // may speak again. A failure is logged once until the engine recovers.
    void speak(const std::string& text, const engine::SpeechOptions& options,
               engine::SpeechEvents events) override;
    // Cuts the current utterance short: its onDone comes next, whether or
    // not the engine ever reports that it stopped.
    void stop() override;

private:
    enum class End { Done, Failed };
    void onStateChanged(TtsEngine::State state);
    void end(End how);
    void failed();

    std::unique_ptr<TtsEngine> engine_;
    LogFn log_;
    // The reports the current utterance still owes; none once it has ended.
    std::optional<engine::SpeechEvents> current_;
    bool started_ = false;        // the current utterance has begun speaking
    bool failureLogged_ = false;  // since the engine last left its error state
};

}  // namespace platform
