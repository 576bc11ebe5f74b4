#include "platform/media/qtSound.h"

#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <algorithm>

namespace platform {

QtSound::QtSound(std::string bundleDir, LogFn log)
    : bundleDir_(std::move(bundleDir)), log_(std::move(log)) {}

QtSound::~QtSound() = default;

void QtSound::play(const std::string& bundlePath) {
    auto found = effects_.find(bundlePath);
    if (found == effects_.end()) {
        QString file =
            QDir(QString::fromStdString(bundleDir_)).filePath(QString::fromStdString(bundlePath));
        std::unique_ptr<QSoundEffect> effect;
        if (QFileInfo(file).isFile()) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(file));
        } else {
            log_("sound not found: " + bundlePath);
        }
        found = effects_.emplace(bundlePath, std::move(effect)).first;
    }
    if (QSoundEffect* effect = found->second.get()) {
        effect->setVolume(volume_);
        // Before the file has loaded this queues the play for when it has.
        effect->play();
    }
}

void QtSound::setVolume(double volume, int channel) {
    if (channel != 0) return;
    volume_ = std::clamp(volume, 0.0, 1.0);
    for (auto& [path, effect] : effects_)
        if (effect) effect->setVolume(volume_);
}

}  // namespace platform
