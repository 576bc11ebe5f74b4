#include "shell/forms.h"

#include "lib/btn.h"

namespace app {

Forms::Forms(App& app) : Screen(app, {.back = Back::to("level0")}) {}

void Forms::build() {
    const AppState& s = app_.state;
    const double pageHeight = 480 - s.layout.bottomHeight - 30 * s.layout.a;
    // Each visit loads the form afresh; the view goes when the screen is left.
    engine::NativeWebView& form = ownWebView();
    form.setFrame(160, pageHeight / 2, 320, pageHeight);
    form.load(app_.settings.text("feedbackFormUrl"));

    returnBar(app_, view(), 0.9, [this] { app_.engine.scenes().gotoScene("level0"); });
}

}  // namespace app
