#include "platform/media/utteranceSpeech.h"

#include <utility>

namespace platform {

using State = TtsEngine::State;

UtteranceSpeech::UtteranceSpeech(std::unique_ptr<TtsEngine> engine, LogFn log)
    : engine_(std::move(engine)), log_(std::move(log)) {
    engine_->onStateChanged = [this](State state) { onStateChanged(state); };
    if (engine_->state() == State::Error) {
        log_("speech unavailable: " + engine_->errorText());
        failureLogged_ = true;
    }
}

void UtteranceSpeech::speak(const std::string& text, const engine::SpeechOptions& options,
                            engine::SpeechEvents events) {
    end(End::Done);
    const State before = engine_->state();
    if (before == State::Speaking || before == State::Paused) engine_->stop();
    current_ = std::move(events);
    engine_->say(text, options);
    // An engine that is broken already may say nothing more about it.
    if (current_ && engine_->state() == State::Error) failed();
}

void UtteranceSpeech::stop() {
    engine_->stop();
    end(End::Done);
}

// The engine may report a stopped utterance's return to ready after the next
// say(); an utterance is done only once it has been seen speaking.
void UtteranceSpeech::onStateChanged(State state) {
    if (state != State::Error) failureLogged_ = false;
    switch (state) {
        case State::Speaking:
            if (!current_ || started_) return;
            started_ = true;
            if (current_->onStart) engine_->post(current_->onStart);
            return;
        case State::Ready:
            if (current_ && started_) end(End::Done);
            return;
        case State::Error:
            failed();
            return;
        case State::Paused:
            return;
    }
}

void UtteranceSpeech::failed() {
    if (!failureLogged_) log_("speech failed: " + engine_->errorText());
    failureLogged_ = true;
    end(End::Failed);
}

void UtteranceSpeech::end(End how) {
    if (!current_) return;
    std::function<void()> report =
        how == End::Done ? std::move(current_->onDone) : std::move(current_->onFailed);
    current_.reset();
    started_ = false;
    if (report) engine_->post(std::move(report));
}

}  // namespace platform
