/*
 * Builds the app's services and ties them together: the renderer draws from the image source, the
 * canvas from the renderer, and the alerts sit on the canvas. Members are destroyed in reverse, so
 * each goes before what it was built on. services() hands out pointers into this object and
 * closures over it.
 */
#include "platform/qtPlatform.h"

#include "platform/nativeTextInput.h"
#include "platform/screenCapture.h"

namespace platform {

// The log lambdas reach system_, which is declared first and so is ready even if a loader logs
// while it is being built.
QtPlatform::QtPlatform(std::string bundleDir)
    : system_(bundleDir),
      images_(bundleDir),
      net_([this](const std::string& line) { log(line); }),
      media_(bundleDir, [this](const std::string& line) { log(line); }),
      webViews_([this](const std::string& line) { log(line); }),
      renderer_(images_),
      canvas_(
          std::make_unique<CanvasWindow>(renderer_, [this] { return system_.backgroundGrey(); })),
      alerts_(canvas_.get()) {
    // Networking, speech and sound load once the first screen is up, not
    // before it; networking first, so that held requests go out before the
    // speech engine is built.
    canvas_->onFirstFrame([this] {
        net_.loadLater();
        media_.warmUpLater();
    });
}

QtPlatform::~QtPlatform() = default;

engine::Platform QtPlatform::services() {
    engine::Platform p;
    p.textMetrics = &metrics_;
    p.images = &images_;
    p.speech = media_.speech();
    p.sound = media_.sound();
    p.http = net_.http();
    p.credentials = net_.credentials();
    p.alerts = &alerts_;
    p.system = &system_;
    p.createTextInput = [this](bool multiline) {
        return std::make_unique<QtTextInput>(canvas_.get(), multiline);
    };
    p.createWebView = [this] {
        return webViews_.create(canvas_.get(), canvas_->scaleX(), canvas_->scaleY());
    };
    p.captureScreen = [this](const engine::Group& root, const engine::SnapshotLook& look) {
        // Size and grey are read at each call, so a capture follows a resized canvas or a changed
        // background.
        return captureScreen(renderer_, root, canvas_->size(),
                             Renderer::backgroundColor(system_.backgroundGrey()), look);
    };
    return p;
}

}  // namespace platform
