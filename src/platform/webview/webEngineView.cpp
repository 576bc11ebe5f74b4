// The web view plugin: a QWebEngineView placed over the canvas.
#include <QPointer>
#include <QWebEngineHistory>
#include <QWebEngineView>

#include "platform/pluginApi.h"

namespace platform {

namespace {

// Forwards calls to a browser widget and reports its navigation to one listener. The widget can go
// before this object does, so each use checks view_ first, and calls after remove() do nothing.
class WebEngineView : public engine::NativeWebView {
public:
    WebEngineView(QWidget* canvas, double scaleX, double scaleY)
        : view_(new QWebEngineView(canvas)), scaleX_(scaleX), scaleY_(scaleY) {
        // These connections name no receiver object, so Qt would not cut them when this object
        // dies. remove() has to do it through the kept handles.
        connections_[0] =
            QObject::connect(view_, &QWebEngineView::urlChanged, [this] { notify(); });
        // The success flag is ignored: a failed load is reported like a finished one.
        connections_[1] =
            QObject::connect(view_, &QWebEngineView::loadFinished, [this](bool) { notify(); });
        view_->show();
    }
    ~WebEngineView() override { remove(); }

    // x and y are the centre, while Qt wants the top left corner: x 160, width 280 and scale 2
    // give left 40 and width 560.
    void setFrame(double x, double y, double width, double height) override {
        if (!view_) return;
        view_->setGeometry(qRound((x - width / 2) * scaleX_), qRound((y - height / 2) * scaleY_),
                           qRound(width * scaleX_), qRound(height * scaleY_));
    }
    void load(const std::string& url) override {
        if (view_) view_->load(QUrl(QString::fromStdString(url)));
    }
    void back() override {
        if (view_) view_->back();
    }
    void forward() override {
        if (view_) view_->forward();
    }
    void reload() override {
        if (view_) view_->reload();
    }
    void setListener(std::function<void(const engine::WebNavigation&)> listener) override {
        listener_ = std::move(listener);
    }
    // May be called repeatedly; the destructor calls it as well, and a second call finds view_
    // null.
    void remove() override {
        listener_ = nullptr;
        if (!view_) return;
        // Cut before the delayed deletion, so that no signal reaches this object in between.
        for (auto& connection : connections_) QObject::disconnect(connection);
        view_->hide();
        // Later, because remove() may be called from inside one of the
        // view's own signals.
        view_->deleteLater();
        view_ = nullptr;
    }

private:
    void notify() {
        if (!view_ || !listener_) return;
        QWebEngineHistory* history = view_->history();
        engine::WebNavigation navigation{view_->url().toString().toStdString(),
                                         history->canGoBack(), history->canGoForward()};
        // A copy: the listener may remove this view, or destroy it.
        auto listener = listener_;
        // Must stay the last statement, since this object may be gone when the listener returns.
        listener(navigation);
    }

    // Null once removed, or once the canvas has deleted it.
    QPointer<QWebEngineView> view_;
    double scaleX_, scaleY_;
    QMetaObject::Connection connections_[2];
    std::function<void(const engine::WebNavigation&)> listener_;
};

class WebEnginePlugin : public WebViewPlugin {
public:
    std::unique_ptr<engine::NativeWebView> create(QWidget* canvas, double scaleX,
                                                  double scaleY) override {
        return std::make_unique<WebEngineView>(canvas, scaleX, scaleY);
    }
};

}  // namespace

}  // namespace platform

// C linkage keeps the name unmangled, so it can be looked up in the library. The caller owns the
// returned plugin.
extern "C" platform::WebViewPlugin* lexiconWebViewPluginV1() {
    return new platform::WebEnginePlugin();
}
