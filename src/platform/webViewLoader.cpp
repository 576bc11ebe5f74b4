#include "platform/webViewLoader.h"

#include <QCoreApplication>

#include "platform/pluginLibrary.h"

namespace platform {

namespace {

class MissingWebView : public engine::NativeWebView {
public:
    void setFrame(double, double, double, double) override {}
    void load(const std::string&) override {}
    void back() override {}
    void forward() override {}
    void reload() override {}
    void setListener(std::function<void(const engine::WebNavigation&)>) override {}
    void remove() override {}
};

}  // namespace

WebViewLoader::WebViewLoader(LogFn log) : log_(std::move(log)) {}

WebViewLoader::~WebViewLoader() = default;

WebViewPlugin* WebViewLoader::plugin() {
    if (!tried_) {
        tried_ = true;
        // Loaded after the QApplication exists, the web engine crashes on
        // its first view unless the application shares its OpenGL contexts,
        // which can only be set before the QApplication is made.
        if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts)) {
            error_ = "Qt::AA_ShareOpenGLContexts was not set before the QApplication";
            return nullptr;
        }
        plugin_ = loadPlugin<WebViewPluginEntry>(kWebViewLibrary, kWebViewEntry, error_);
    }
    return plugin_.get();
}

std::unique_ptr<engine::NativeWebView> WebViewLoader::create(QWidget* canvas, double scaleX,
                                                             double scaleY) {
    if (WebViewPlugin* loaded = plugin()) return loaded->create(canvas, scaleX, scaleY);
    log_("web view unavailable: " + error_);
    return std::make_unique<MissingWebView>();
}

}  // namespace platform
