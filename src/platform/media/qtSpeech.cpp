/*
 * Adapts Qt's text-to-speech to the TtsEngine interface; QtSpeech only hands that adapter to
 * UtteranceSpeech, which owns it and tracks the utterances. Calls go down through say() and
 * stop(), while Qt's state signal comes back through toState() and onStateChanged. Reports go out
 * through post(), tied to the life of the Qt object.
 */
#include "platform/media/qtSpeech.h"

#include <QMetaObject>
#include <QTextToSpeech>
#include <algorithm>

namespace platform {

namespace {

// The app's pitch and rate have 1.0 as normal; Qt's have 0 within -1..1.
double toQtScale(double value) {
    // Normal 1.0 gives 0 and 0.5 gives -0.5; 2.5 would give 1.5 and is held at 1.
    return std::clamp(value - 1, -1.0, 1.0);
}

class QtTtsEngine : public TtsEngine {
public:
    QtTtsEngine() {
        const QString preferred = QStringLiteral("flite");
        tts_ = QTextToSpeech::availableEngines().contains(preferred)
                   ? std::make_unique<QTextToSpeech>(preferred)
                   : std::make_unique<QTextToSpeech>();
        QObject::connect(tts_.get(), &QTextToSpeech::stateChanged, tts_.get(),
                         [this](QTextToSpeech::State state) {
                             // Empty until UtteranceSpeech's constructor sets it, so that
                             // constructor reads state() itself to learn of an earlier error.
                             if (onStateChanged) onStateChanged(toState(state));
                         });
    }

    State state() const override { return toState(tts_->state()); }
    std::string errorText() const override { return tts_->errorString().toStdString(); }

    void say(const std::string& text, const engine::SpeechOptions& options) override {
        QLocale locale(QString::fromStdString(options.language));
        // A language the engine lacks leaves the previous locale in force, and the text is still
        // spoken.
        if (locale != tts_->locale() && tts_->availableLocales().contains(locale))
            tts_->setLocale(locale);
        tts_->setPitch(toQtScale(options.pitch));
        tts_->setRate(toQtScale(options.rate));
        tts_->setVolume(std::clamp(options.volume, 0.0, 1.0));
        tts_->say(QString::fromStdString(text));
    }
    void stop() override { tts_->stop(QTextToSpeech::BoundaryHint::Immediate); }

    // Queued calls for a context object are dropped when it is destroyed.
    void post(std::function<void()> fn) override {
        QMetaObject::invokeMethod(tts_.get(), std::move(fn), Qt::QueuedConnection);
    }

private:
    static State toState(QTextToSpeech::State state) {
        switch (state) {
            case QTextToSpeech::Speaking:
                return State::Speaking;
            case QTextToSpeech::Paused:
                return State::Paused;
            case QTextToSpeech::Error:
                return State::Error;
            default:
                // Any other state counts as Ready, which ends an utterance already seen speaking.
                return State::Ready;
        }
    }

    std::unique_ptr<QTextToSpeech> tts_;
};

}  // namespace

QtSpeech::QtSpeech(LogFn log) : UtteranceSpeech(std::make_unique<QtTtsEngine>(), std::move(log)) {}

}  // namespace platform
