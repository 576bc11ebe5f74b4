// The media plugin: speech and sound effects.
#include <QByteArray>
#include <QtGlobal>

#include "platform/media/qtSound.h"
#include "platform/media/qtSpeech.h"

namespace platform {

namespace {

class QtMediaPlugin : public MediaPlugin {
public:
    explicit QtMediaPlugin(LogFn log) : log_(std::move(log)) {}

    std::unique_ptr<engine::Speech> createSpeech() override {
        return std::make_unique<QtSpeech>(log_);
    }
    std::unique_ptr<engine::Sound> createSound(const std::string& bundleDir) override {
        return std::make_unique<QtSound>(bundleDir, log_);
    }

private:
    LogFn log_;
};

}  // namespace

}  // namespace platform

extern "C" platform::MediaPlugin* lexiconMediaPluginV2(const platform::LogFn& log) {
    // Qt Multimedia picks its backend once, at the first use of any of its
    // classes, which is after this. Its default here, GStreamer, cannot
    // decode without GStreamer's plugin packages; FFmpeg's comes with Qt
    // Multimedia itself and decodes the shipped MP3. A backend chosen in the
    // environment is left alone.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", QByteArray("ffmpeg"));
    return new platform::QtMediaPlugin(log);
}
