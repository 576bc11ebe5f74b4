// Every Qt service object of the app, and the canvas window they draw over,
// handed to the engine as one engine::Platform.
#pragma once

#include <memory>
#include <string>

#include "engine/platform.h"
#include "platform/canvasWindow.h"
#include "platform/mediaLoader.h"
#include "platform/netLoader.h"
#include "platform/qtAlerts.h"
#include "platform/qtImageSource.h"
#include "platform/qtSystem.h"
#include "platform/qtTextMetrics.h"
#include "platform/renderer.h"
#include "platform/webViewLoader.h"

namespace platform {

class QtPlatform {
public:
    // Needs a QApplication. `bundleDir` holds what ships with the app.
    explicit QtPlatform(std::string bundleDir);
    ~QtPlatform();
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    QtSystem& system() { return system_; }
    CanvasWindow& canvas() { return *canvas_; }

    // The services for the engine. Text fields and web views are created
    // over the canvas, at its size when they are created; so set the
    // device size first. Everything here must outlive the engine.
    engine::Platform services();

private:
    void log(const std::string& line) { system_.log(line); }

    QtSystem system_;
    QtTextMetrics metrics_;
    QtImageSource images_;
    NetLoader net_;
    MediaLoader media_;
    WebViewLoader webViews_;
    Renderer renderer_;
    std::unique_ptr<CanvasWindow> canvas_;
    QtAlerts alerts_;
};

}  // namespace platform
