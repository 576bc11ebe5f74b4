#include "platform/mediaLoader.h"

#include <QObject>
#include <QTimer>
#include <optional>
#include <utility>

#include "platform/pluginLibrary.h"

namespace platform {

// Holds the latest utterance until the engine is built; then passes through.
class MediaLoader::HeldSpeech : public engine::Speech {
public:
    void speak(const std::string& text, const engine::SpeechOptions& options,
               engine::SpeechEvents events) override {
        if (real_) return real_->speak(text, options, std::move(events));
        if (!failed_) held_ = Utterance{text, options, std::move(events)};
    }
    void stop() override {
        if (real_) return real_->stop();
        held_.reset();
    }

    // The engine, or null when the plugin is unavailable.
    void attach(std::unique_ptr<engine::Speech> real) {
        real_ = std::move(real);
        failed_ = !real_;
        std::optional<Utterance> held = std::exchange(held_, std::nullopt);
        if (real_ && held) real_->speak(held->text, held->options, std::move(held->events));
    }

private:
    struct Utterance {
        std::string text;
        engine::SpeechOptions options;
        engine::SpeechEvents events;
    };

    std::unique_ptr<engine::Speech> real_;
    bool failed_ = false;
    std::optional<Utterance> held_;
};

// Loads the plugin at the first play(); keeps the volume until then.
class MediaLoader::HeldSound : public engine::Sound {
public:
    explicit HeldSound(MediaLoader& loader) : loader_(loader) {}

    void play(const std::string& bundlePath) override {
        if (!tried_) {
            tried_ = true;
            if (MediaPlugin* plugin = loader_.plugin()) {
                real_ = plugin->createSound(loader_.bundleDir_);
                real_->setVolume(volume_, 0);
            }
        }
        if (real_) real_->play(bundlePath);
    }
    void setVolume(double volume, int channel) override {
        if (real_) return real_->setVolume(volume, channel);
        if (channel == 0) volume_ = volume;
    }

private:
    MediaLoader& loader_;
    std::unique_ptr<engine::Sound> real_;
    bool tried_ = false;
    double volume_ = 1;
};

MediaLoader::MediaLoader(std::string bundleDir, LogFn log)
    : bundleDir_(std::move(bundleDir)),
      log_(std::move(log)),
      speech_(std::make_unique<HeldSpeech>()),
      sound_(std::make_unique<HeldSound>(*this)),
      owner_(std::make_unique<QObject>()) {}

MediaLoader::~MediaLoader() = default;

engine::Speech* MediaLoader::speech() {
    return speech_.get();
}

engine::Sound* MediaLoader::sound() {
    return sound_.get();
}

void MediaLoader::warmUpLater() {
    if (warmUpScheduled_) return;
    warmUpScheduled_ = true;
    QTimer::singleShot(0, owner_.get(), [this] {
        MediaPlugin* loaded = plugin();
        speech_->attach(loaded ? loaded->createSpeech() : nullptr);
    });
}

MediaPlugin* MediaLoader::plugin() {
    if (!tried_) {
        tried_ = true;
        std::string error;
        plugin_ = loadPlugin<MediaPluginEntry>(kMediaLibrary, kMediaEntry, error, log_);
        if (!plugin_) log_("speech and sound unavailable: " + error);
    }
    return plugin_.get();
}

}  // namespace platform
