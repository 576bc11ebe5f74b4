// Sound effects (uncompressed WAV) through Qt Multimedia's QSoundEffect.
#pragma once

#include <map>
#include <memory>

#include "platform/pluginApi.h"

class QSoundEffect;

namespace platform {

class QtSound : public engine::Sound {
public:
    // Paths given to play() are relative to `bundleDir`.
    QtSound(std::string bundleDir, LogFn log);
    ~QtSound() override;

    // Each file is loaded once and kept; playing it again restarts it.
    // A file that does not exist is logged once and stays silent.
    void play(const std::string& bundlePath) override;
    // Only the master volume (channel 0) exists here; 0..1.
    void setVolume(double volume, int channel) override;

private:
    std::string bundleDir_;
    LogFn log_;
    double volume_ = 1;
    // Null for a file that is missing.
    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
};

}  // namespace platform
