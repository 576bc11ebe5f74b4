#include "platform/media/qtSpeech.h"

#include <QTextToSpeech>
#include <algorithm>

namespace platform {

namespace {

// The app's pitch and rate have 1.0 as normal; Qt's have 0 within -1..1.
double toQtScale(double value) {
    return std::clamp(value - 1, -1.0, 1.0);
}

}  // namespace

QtSpeech::QtSpeech(LogFn log) : log_(std::move(log)) {
    const QString preferred = QStringLiteral("flite");
    tts_ = QTextToSpeech::availableEngines().contains(preferred)
               ? std::make_unique<QTextToSpeech>(preferred)
               : std::make_unique<QTextToSpeech>();
    QObject::connect(tts_.get(), &QTextToSpeech::stateChanged, tts_.get(),
                     [this](QTextToSpeech::State state) { onStateChanged(state); });
    if (tts_->state() == QTextToSpeech::Error)
        log_("speech unavailable: " + tts_->errorString().toStdString());
}

QtSpeech::~QtSpeech() = default;

void QtSpeech::speak(const std::string& text, const engine::SpeechOptions& options,
                     engine::SpeechEvents events) {
    events_ = {};
    started_ = false;
    if (tts_->state() == QTextToSpeech::Speaking || tts_->state() == QTextToSpeech::Paused)
        tts_->stop(QTextToSpeech::BoundaryHint::Immediate);

    QLocale locale(QString::fromStdString(options.language));
    if (locale != tts_->locale() && tts_->availableLocales().contains(locale))
        tts_->setLocale(locale);
    tts_->setPitch(toQtScale(options.pitch));
    tts_->setRate(toQtScale(options.rate));
    tts_->setVolume(std::clamp(options.volume, 0.0, 1.0));

    events_ = std::move(events);
    tts_->say(QString::fromStdString(text));
}

void QtSpeech::stop() {
    tts_->stop(QTextToSpeech::BoundaryHint::Immediate);
}

// The engine may report a stopped utterance's return to ready after the next
// say(); an utterance is done only once it has been seen speaking.
void QtSpeech::onStateChanged(int state) {
    switch (state) {
        case QTextToSpeech::Speaking: {
            if (started_) return;
            started_ = true;
            // A copy: the handler may start the next utterance.
            auto onStart = events_.onStart;
            if (onStart) onStart();
            return;
        }
        case QTextToSpeech::Ready: {
            if (!started_) return;
            started_ = false;
            auto onDone = std::move(events_.onDone);
            events_ = {};
            if (onDone) onDone();
            return;
        }
        case QTextToSpeech::Error:
            started_ = false;
            events_ = {};
            log_("speech failed: " + tts_->errorString().toStdString());
            return;
        default:
            return;
    }
}

}  // namespace platform
