// The settings screen's hidden dialog "提示" / "請輸入密碼": a field and a
// button "送出" that compares the field's text with the two layout codes of
// the deployment's settings and stores the bottom-margin mode the code
// names, which the start-up applies. It lies on the stage above the screen,
// over a cover that keeps every touch from it; a touch that ends on the
// cover or the panel closes it. Closed or destroyed (its screen leaves), it
// takes its field with it.
#pragma once

#include <memory>

#include "core/app.h"

namespace app {

class LayoutCodeDialog {
public:
    explicit LayoutCodeDialog(App& app);
    ~LayoutCodeDialog();
    LayoutCodeDialog(const LayoutCodeDialog&) = delete;
    LayoutCodeDialog& operator=(const LayoutCodeDialog&) = delete;

    bool isOpen() const { return field_ != nullptr; }
    void close();

private:
    void submit();

    App& app_;
    std::shared_ptr<engine::Group> group_;
    std::unique_ptr<engine::NativeTextInput> field_;
};

}  // namespace app
