// Opens web views through the lexicon_webview plugin, which is loaded when the
// first web view is created, so that start-up does not load the web engine.
// The program must set Qt::AA_ShareOpenGLContexts before it constructs its
// QApplication; without it there are no web views (the engine would crash).
#pragma once

#include <memory>
#include <string>

#include "platform/pluginApi.h"

class QWidget;

namespace platform {

class WebViewLoader {
public:
    explicit WebViewLoader(LogFn log);
    ~WebViewLoader();
    WebViewLoader(const WebViewLoader&) = delete;
    WebViewLoader& operator=(const WebViewLoader&) = delete;

    // A web view drawn as a child of `canvas`; scale is canvas pixels (its
    // widget coordinates) per content unit. When the plugin cannot be loaded, logs why and returns
    // a stand-in that does nothing, so the app goes on without web pages.
    std::unique_ptr<engine::NativeWebView> create(QWidget* canvas, double scaleX, double scaleY);

private:
    WebViewPlugin* plugin();

    LogFn log_;
    bool tried_ = false;
    std::string error_;
    std::unique_ptr<WebViewPlugin> plugin_;
};

}  // namespace platform
