/*
 * Plays short sound files from memory. A path given to load() or play() goes through clip(), which
 * begins decoding at its first use and returns the same entry from then on; requests made during
 * the decoding wait in that entry until decoded() answers them. A decoded clip goes to start(),
 * which puts a Voice on a channel, and the sink's state changes free the channel again. Clips are
 * kept until this object goes, so a running voice can refer to its clip.
 */
#include "platform/media/qtSound.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <algorithm>

#include "platform/media/soundDecoder.h"

namespace platform {

// What is known of one file. The state leaves Decoding once, for Ready or Failed, and the two
// waiting lists are filled only before that.
struct QtSound::Clip {
    enum class State { Decoding, Ready, Failed };
    State state = State::Decoding;
    DecodedSound sound;
    std::vector<int> waitingPlays;  // channels asked for before the end of decoding
    std::vector<std::function<void(bool)>> waitingLoads;
    bool reported = false;  // its failure has been logged
    std::string path;
};

// One play: the sink and the buffer it reads the clip's PCM from.
struct QtSound::Voice {
    QBuffer* buffer = nullptr;
    QAudioSink* sink = nullptr;
    ~Voice() {
        // Destroyed inside the sink's own signal at the end of a play.
        if (sink) {
            // Disconnected first, since stop() changes the sink's state and would call the
            // stateChanged handler in the middle of this destruction.
            sink->disconnect();
            sink->stop();
            sink->deleteLater();
        }
        if (buffer) buffer->deleteLater();
    }
};

QtSound::QtSound(std::string bundleDir, LogFn log)
    : bundleDir_(std::move(bundleDir)), log_(std::move(log)), owner_(std::make_unique<QObject>()) {
    volumes_.fill(1);
}

QtSound::~QtSound() {
    // The voices must go before owner_, which is declared last and so destroyed first: it would
    // delete the sinks and buffers that they still point to.
    for (auto& voice : voices_) voice.reset();
}

QtSound::Clip& QtSound::clip(const std::string& bundlePath) {
    auto found = clips_.find(bundlePath);
    // A failed clip is found here too, so its file is not tried again.
    if (found != clips_.end()) return *found->second;
    Clip& c = *clips_.emplace(bundlePath, std::make_unique<Clip>()).first->second;
    c.path = bundlePath;
    QString file =
        QDir(QString::fromStdString(bundleDir_)).filePath(QString::fromStdString(bundlePath));
    if (!QFileInfo(file).isFile()) {
        c.state = Clip::State::Failed;
        cannotPlay(c, "not found");
        return c;
    }
    decodeSound(file, *owner_,
                [this, bundlePath](std::optional<DecodedSound> sound, const std::string& error) {
                    Clip& c = *clips_.at(bundlePath);
                    if (sound) {
                        c.sound = std::move(*sound);
                        c.state = Clip::State::Ready;
                    } else {
                        c.state = Clip::State::Failed;
                        cannotPlay(c, error);
                    }
                    decoded(bundlePath);
                });
    return c;
}

void QtSound::decoded(const std::string& bundlePath) {
    Clip& c = *clips_.at(bundlePath);
    const bool ok = c.state == Clip::State::Ready;
    // The list is taken out before the calls, because a handler may come back to load() or play().
    // The state is final by now, so such a call is served at once and adds nothing to the list.
    for (auto& done : std::exchange(c.waitingLoads, {}))
        if (done) done(ok);
    for (int channel : std::exchange(c.waitingPlays, {}))
        if (ok) start(c, channel);
}

void QtSound::load(const std::string& bundlePath, std::function<void(bool decoded)> done) {
    Clip& c = clip(bundlePath);
    if (c.state == Clip::State::Decoding) {
        c.waitingLoads.push_back(std::move(done));
    } else if (done) {
        done(c.state == Clip::State::Ready);
    }
}

void QtSound::play(const std::string& bundlePath, int channel) {
    Clip& c = clip(bundlePath);
    if (c.state == Clip::State::Decoding) {
        c.waitingPlays.push_back(channel);
    } else if (c.state == Clip::State::Ready) {
        start(c, channel);
    }
}

void QtSound::start(Clip& clip, int channel) {
    // Channel 0 asks for the first free one, and so does a number out of range. With 1 and 2 busy
    // and 3 empty, the sound goes to 3.
    if (channel < 0 || channel > engine::kSoundChannels) channel = 0;
    if (channel == 0) {
        auto free = std::find_if(voices_.begin() + 1, voices_.end(),
                                 [](const std::unique_ptr<Voice>& v) { return !v; });
        // Every channel busy: the effect is dropped, as on a phone.
        if (free == voices_.end()) return;
        channel = static_cast<int>(free - voices_.begin());
    }
    // A sound still playing on a channel that was asked for by number is cut off, even if the new
    // one then cannot start.
    stop(channel);
    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return cannotPlay(clip, "no audio output");
    if (!device.isFormatSupported(clip.sound.format))
        return cannotPlay(clip, "the audio output does not take its format");

    auto voice = std::make_unique<Voice>();
    voice->buffer = new QBuffer(owner_.get());
    voice->buffer->setData(clip.sound.pcm);  // shared, not copied
    voice->buffer->open(QIODevice::ReadOnly);
    voice->sink = new QAudioSink(device, clip.sound.format, owner_.get());
    voice->sink->setVolume(channelVolume(channel));
    QAudioSink* sink = voice->sink;
    QObject::connect(
        sink, &QAudioSink::stateChanged, sink, [this, channel, sink, &clip](QAudio::State state) {
            if (state == QAudio::IdleState) {
                stop(channel);  // played to the end
            } else if (state == QAudio::StoppedState && sink->error() != QAudio::NoError) {
                stop(channel);
                cannotPlay(clip, "the audio output failed");
            }
        });
    // Stored before start(), which can change the sink's state at once: the handler ends the play
    // through voices_, so the voice must already be there. For the same reason the slot is checked
    // again afterwards, as it may have been emptied.
    voices_[static_cast<size_t>(channel)] = std::move(voice);
    sink->start(voices_[static_cast<size_t>(channel)]->buffer);
    if (voices_[static_cast<size_t>(channel)] && sink->error() != QAudio::NoError) {
        stop(channel);
        cannotPlay(clip, "the audio output failed");
    }
}

void QtSound::stop(int channel) {
    voices_[static_cast<size_t>(channel)].reset();
}

void QtSound::cannotPlay(Clip& clip, const std::string& why) {
    if (clip.reported) return;
    clip.reported = true;
    log_("sound cannot be played: " + clip.path + " (" + why + ")");
}

double QtSound::channelVolume(int channel) const {
    // The master scales each channel: a master of 0.5 and a channel at 0.8 give 0.4.
    return volumes_[0] * volumes_[static_cast<size_t>(channel)];
}

void QtSound::setVolume(double volume, int channel) {
    if (channel < 0 || channel > engine::kSoundChannels) return;
    volumes_[static_cast<size_t>(channel)] = std::clamp(volume, 0.0, 1.0);
    // Sounds already playing change at once. A new master volume reaches every busy channel,
    // another one just its own.
    for (size_t i = 1; i < voices_.size(); ++i)
        if (voices_[i] && (channel == 0 || static_cast<size_t>(channel) == i))
            voices_[i]->sink->setVolume(channelVolume(static_cast<int>(i)));
}

}  // namespace platform
