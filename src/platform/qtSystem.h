// The device-level services: directories, status bar and safe area, quit,
// opening a link, randomness, the clock and the console.
#pragma once

#include <optional>
#include <string>

#include "engine/platform.h"

namespace platform {

class QtSystem : public engine::System {
public:
    // `bundleDir`: the folder holding what ships with the app. The documents
    // folder is QStandardPaths::AppDataLocation, so the application (and
    // organisation) name must be set before the first documentsDir() call.
    explicit QtSystem(std::string bundleDir);

    // A desktop window has no status bar over the content: 0, so the whole
    // 480-unit height is the safe area. A phone build reports its own.
    double statusBarHeight() override;
    double safeAreaHeight() override;
    bool isAndroid() override;

    // The window paints the area around the content in this grey (0 black,
    // 1 white); the app sets it at start-up. Black until then.
    void setBackgroundGrey(double grey) override;
    double backgroundGrey() const { return backgroundGrey_; }
    // Phone-only looks; the desktop has no status bar or system bars to
    // change, so these are only remembered.
    void setStatusBarTransparentLight() override;
    bool statusBarTransparentLight() const { return statusBarTransparentLight_; }
    void setImmersive() override;
    bool immersive() const { return immersive_; }
    // Whether the screen may dim and lock; a desktop does not lock for an app.
    void setIdleTimer(bool enabled) override;
    bool idleTimer() const { return idleTimer_; }
    // A desktop's busy indicator is the busy cursor over the app.
    void setBusyIndicator(bool shown) override;

    // Quits on the next event-loop turn, after the current handler returns.
    void requestQuit() override;
    void openUrl(const std::string& url) override;
    // A desktop has no rating popup: the request is logged.
    void openRatePopup(const std::string& androidPackage, const std::string& iosAppId) override;
    // Created if missing; no trailing slash.
    std::string documentsDir() override;
    std::string bundleDir() override { return bundleDir_; }
    uint64_t secureRandom64() override;
    int64_t wallClockSeconds() override;
    engine::LocalTime localTime() override;
    // One line on standard output, flushed at once.
    void log(const std::string& line) override;

private:
    std::string bundleDir_;
    std::optional<std::string> documentsDir_;
    double backgroundGrey_ = 0;
    bool statusBarTransparentLight_ = false;
    bool immersive_ = false;
    bool idleTimer_ = true;
    bool busy_ = false;
};

}  // namespace platform
