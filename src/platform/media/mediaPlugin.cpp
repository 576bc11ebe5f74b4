// The media plugin: speech and sound effects.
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

extern "C" platform::MediaPlugin* lexiconMediaPluginV1(const platform::LogFn& log) {
    return new platform::QtMediaPlugin(log);
}
