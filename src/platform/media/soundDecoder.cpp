/*
 * Collects a file's decoded audio into one block and reports the outcome through a single closure.
 * Each buffer from the decoder is appended to a shared DecodedSound; the end, an error or the time
 * limit then calls finish, which shuts the decoder down and hands over the sound or a reason.
 */
#include "platform/media/soundDecoder.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <utility>

namespace platform {

void decodeSound(const QString& file, QObject& owner,
                 std::function<void(std::optional<DecodedSound>, const std::string& error)> done) {
    auto* decoder = new QAudioDecoder(&owner);
    auto sound = std::make_shared<DecodedSound>();
    // The first of the end, an error and the time limit decides; the
    // decoder goes once its signal has returned.
    auto finish = std::make_shared<std::function<void(std::optional<std::string>)>>();
    *finish = [decoder, sound, done = std::move(done)](std::optional<std::string> error) mutable {
        // An empty done means that the outcome has been reported, so a later signal or the timer
        // changes nothing.
        if (!done) return;
        // Cut off before stop(), so that stopping cannot bring further signals here.
        QObject::disconnect(decoder, nullptr, nullptr, nullptr);
        decoder->stop();
        decoder->deleteLater();
        auto report = std::exchange(done, nullptr);
        // A decoder can finish without having delivered a buffer; that counts as a failure, not as
        // an empty sound.
        if (!error && (sound->pcm.isEmpty() || !sound->format.isValid()))
            error = "no audio in the file";
        if (error) {
            report(std::nullopt, *error);
        } else {
            report(std::move(*sound), "");
        }
    };

    QObject::connect(decoder, &QAudioDecoder::bufferReady, decoder, [decoder, sound] {
        QAudioBuffer buffer = decoder->read();
        if (!buffer.isValid()) return;
        sound->format = buffer.format();
        sound->pcm.append(buffer.constData<char>(), buffer.byteCount());
    });
    QObject::connect(decoder, &QAudioDecoder::finished, decoder,
                     [finish] { (*finish)(std::nullopt); });
    QObject::connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), decoder,
                     [finish, decoder](QAudioDecoder::Error) {
                         std::string why = decoder->errorString().toStdString();
                         (*finish)(why.empty() ? "cannot be decoded" : why);
                     });
    // With the decoder as its context, the timer dies with it.
    QTimer::singleShot(kDecodeLimitMs, decoder, [finish] { (*finish)("cannot be decoded"); });
    decoder->setSource(QUrl::fromLocalFile(file));
    decoder->start();
}

}  // namespace platform
