/*
 * Stands in for the speech engine and the sound effects until the plugin that makes them is
 * loaded. Callers get the two held objects at once and may keep them: these store requests, and
 * attach() replays them into the real object and forwards from then on. The warm-up attaches both,
 * while an early play() attaches the sounds alone. If the plugin is unavailable, attach() gets
 * null and the held objects stay silent.
 */
#include "platform/mediaLoader.h"

#include <QObject>
#include <QTimer>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/pluginLibrary.h"

namespace platform {

// Holds the latest utterance until the engine is built; then passes through.
class MediaLoader::HeldSpeech : public engine::Speech {
public:
    void speak(const std::string& text, const engine::SpeechOptions& options,
               engine::SpeechEvents events) override {
        if (real_) return real_->speak(text, options, std::move(events));
        // A newer utterance replaces the held one together with its events, so nothing is reported
        // for the older one. After a failure nothing is held, as no engine will come.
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

// Holds loads and volumes until the sound effects are built: at the warm-up,
// or at a play() before it.
class MediaLoader::HeldSound : public engine::Sound {
public:
    explicit HeldSound(MediaLoader& loader) : loader_(loader) {}

    void load(const std::string& bundlePath, std::function<void(bool)> done) override {
        if (real_) return real_->load(bundlePath, std::move(done));
        if (!built_) return held_.push_back({bundlePath, std::move(done)});
        // Built without a plugin: the caller gets its answer at once instead of waiting for good.
        if (done) done(false);
    }
    void play(const std::string& bundlePath, int channel) override {
        // Loads the plugin within this call. attach() passes on the held volumes and loads first,
        // so the sound starts at the volume that was set.
        if (!built_) attach(loader_.createSound());
        if (real_) real_->play(bundlePath, channel);
    }
    void setVolume(double volume, int channel) override {
        if (real_) return real_->setVolume(volume, channel);
        volumes_[channel] = volume;
    }

    // The sound effects, or null when the plugin is unavailable; only the
    // first call counts.
    void attach(std::unique_ptr<engine::Sound> real) {
        // When an early play() has built the sounds, the warm-up's object is dropped here and the
        // one in use keeps its clips and channels.
        if (built_) return;
        built_ = true;
        real_ = std::move(real);
        for (auto [channel, volume] : volumes_)
            if (real_) real_->setVolume(volume, channel);
        // Goes through load() with built_ already set, so each request reaches the real object or
        // is answered with false, and none is held again.
        for (Load& held : std::exchange(held_, {})) load(held.path, std::move(held.done));
    }

private:
    struct Load {
        std::string path;
        std::function<void(bool)> done;
    };

    MediaLoader& loader_;
    std::unique_ptr<engine::Sound> real_;
    bool built_ = false;
    std::vector<Load> held_;
    std::map<int, double> volumes_;  // by channel, the master (0) first
};

MediaLoader::MediaLoader(std::string bundleDir, LogFn log)
    : bundleDir_(std::move(bundleDir)),
      log_(std::move(log)),
      speech_(std::make_unique<HeldSpeech>()),
      sound_(std::make_unique<HeldSound>(*this)),
      owner_(std::make_unique<QObject>()) {}

// Members go in reverse order: owner_ first, which cancels a pending warm-up, then the sounds and
// the speech, and the plugin that made them after both.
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
        sound_->attach(createSound());
    });
}

std::unique_ptr<engine::Sound> MediaLoader::createSound() {
    MediaPlugin* loaded = plugin();
    return loaded ? loaded->createSound(bundleDir_) : nullptr;
}

MediaPlugin* MediaLoader::plugin() {
    // One attempt only: a failure is remembered as a null plugin_, so the speech and the sounds
    // share one result and one log line.
    if (!tried_) {
        tried_ = true;
        std::string error;
        plugin_ = loadPlugin<MediaPluginEntry>(kMediaLibrary, kMediaEntry, error, log_);
        if (!plugin_) log_("speech and sound unavailable: " + error);
    }
    return plugin_.get();
}

}  // namespace platform
