// Speech and sound effects through the lexicon_media plugin, which is loaded
// only when they are first used, so that start-up loads neither Qt
// TextToSpeech nor Qt Multimedia.
#pragma once

#include <memory>
#include <string>

#include "platform/pluginApi.h"

class QObject;

namespace platform {

class MediaLoader {
public:
    // `bundleDir` is where sound paths start; `log` gets the diagnostic
    // lines (plugin missing, speech failed, a sound that cannot be played).
    MediaLoader(std::string bundleDir, LogFn log);
    ~MediaLoader();
    MediaLoader(const MediaLoader&) = delete;
    MediaLoader& operator=(const MediaLoader&) = delete;

    // The speech engine takes tens of milliseconds to load and build, so it
    // is built by warmUpLater(), never inside speak(). Until it exists,
    // speak() holds its utterance (the latest one wins; stop() drops it) and
    // the engine speaks it once built. So the app's start-up utterance does
    // not hold up the first frame.
    engine::Speech* speech();
    // The sound effects are built at the warm-up (or at a play() before
    // it); files loaded and volumes set before that are kept and passed on
    // then, so that sounds are decoded in the plugin after the first frame.
    engine::Sound* sound();
    // Loads the plugin and builds the speech engine and the sound effects on
    // the next event-loop turn. The host calls it once the first frame is on
    // screen (QtPlatform does, from the canvas's first frame); until then
    // there is no speech.
    void warmUpLater();

    // When the plugin cannot be loaded, one line is logged, speech and sound
    // stay silent and no speech event runs.

private:
    class HeldSpeech;
    class HeldSound;

    MediaPlugin* plugin();
    std::unique_ptr<engine::Sound> createSound();

    std::string bundleDir_;
    LogFn log_;
    bool tried_ = false;
    std::unique_ptr<MediaPlugin> plugin_;
    std::unique_ptr<HeldSpeech> speech_;
    std::unique_ptr<HeldSound> sound_;
    bool warmUpScheduled_ = false;
    // The context of the deferred build, so that it dies with the loader.
    std::unique_ptr<QObject> owner_;
};

}  // namespace platform
