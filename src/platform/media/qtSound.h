// Sound effects through Qt Multimedia: each file is decoded once into PCM
// (soundDecoder.h) and played from memory by an audio sink per channel.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "platform/pluginApi.h"

class QObject;

namespace platform {

class QtSound : public engine::Sound {
public:
    // Paths given to load() and play() are relative to `bundleDir`.
    QtSound(std::string bundleDir, LogFn log);
    ~QtSound() override;

    // A file that is missing, does not decode, or finds no audio output is
    // logged once ("sound cannot be played: ") and stays silent.
    void load(const std::string& bundlePath, std::function<void(bool decoded)> done) override;
    void play(const std::string& bundlePath, int channel) override;
    void setVolume(double volume, int channel) override;

private:
    struct Clip;
    struct Voice;

    Clip& clip(const std::string& bundlePath);
    void decoded(const std::string& bundlePath);
    void start(Clip& clip, int channel);
    void stop(int channel);
    void cannotPlay(Clip& clip, const std::string& why);
    double channelVolume(int channel) const;

    std::string bundleDir_;
    LogFn log_;
    // Index 0 is the master volume; 1 to kSoundChannels the channels'.
    std::array<double, engine::kSoundChannels + 1> volumes_;
    std::map<std::string, std::unique_ptr<Clip>> clips_;
    // What each channel plays now; index 0 is unused.
    std::array<std::unique_ptr<Voice>, engine::kSoundChannels + 1> voices_;
    // Owns the decoders and the sinks, so that none outlives this object.
    std::unique_ptr<QObject> owner_;
};

}  // namespace platform
