#include "support/fakes.h"

namespace testing_support {

// Replaces the whole text, as setText() does, but reports it. A field without focus gains it
// first: with "ab" in it, type("abc") reports Began with "ab", then Editing with "abc". A removed
// field ignores typing.
void FakeTextInput::type(const std::string& t) {
    if (removed) return;
    if (!focused) {
        focused = true;
        if (listener) listener({engine::TextInputEvent::Phase::Began, value});
    }
    value = t;
    if (listener) listener({engine::TextInputEvent::Phase::Editing, value});
}

// Reports the present text and leaves both text and focus as they are.
void FakeTextInput::submit() {
    if (!removed && listener) listener({engine::TextInputEvent::Phase::Submitted, value});
}

namespace {

class TextInputProxy : public engine::NativeTextInput {
public:
    explicit TextInputProxy(std::shared_ptr<FakeTextInput> r) : r_(std::move(r)) {}
    // The app may call remove() and then drop the proxy; the second removal changes nothing, as
    // the first already set the flag and cleared the listener.
    ~TextInputProxy() override { r_->remove(); }
    void setFrame(double x, double y, double w, double h) override { r_->setFrame(x, y, w, h); }
    void setText(const std::string& t) override { r_->setText(t); }
    std::string text() const override { return r_->text(); }
    void setPlaceholder(const std::string& t) override { r_->setPlaceholder(t); }
    void setSecure(bool s) override { r_->setSecure(s); }
    void setFontSize(double s) override { r_->setFontSize(s); }
    void setTextColor(double r, double g, double b) override { r_->setTextColor(r, g, b); }
    void setHasBackground(bool b) override { r_->setHasBackground(b); }
    void setVisible(bool v) override { r_->setVisible(v); }
    void setFocus(bool f) override { r_->setFocus(f); }
    void selectAll() override { r_->selectAll(); }
    void setListener(std::function<void(const engine::TextInputEvent&)> l) override {
        r_->setListener(std::move(l));
    }
    void remove() override { r_->remove(); }

private:
    std::shared_ptr<FakeTextInput> r_;
};

class WebViewProxy : public engine::NativeWebView {
public:
    explicit WebViewProxy(std::shared_ptr<FakeWebView> r) : r_(std::move(r)) {}
    // Dropping the view marks it removed, so later navigate() calls reach no listener.
    ~WebViewProxy() override { r_->remove(); }
    void setFrame(double x, double y, double w, double h) override { r_->setFrame(x, y, w, h); }
    void load(const std::string& url) override { r_->load(url); }
    void back() override { r_->back(); }
    void forward() override { r_->forward(); }
    void reload() override { r_->reload(); }
    void setListener(std::function<void(const engine::WebNavigation&)> l) override {
        r_->setListener(std::move(l));
    }
    void remove() override { r_->remove(); }

private:
    std::shared_ptr<FakeWebView> r_;
};

}  // namespace

// The caller keeps its own pointer to the input if it wants to inspect it later.
std::unique_ptr<engine::NativeTextInput> proxyFor(std::shared_ptr<FakeTextInput> input) {
    return std::make_unique<TextInputProxy>(std::move(input));
}

std::unique_ptr<engine::NativeWebView> proxyFor(std::shared_ptr<FakeWebView> view) {
    return std::make_unique<WebViewProxy>(std::move(view));
}

}  // namespace testing_support
