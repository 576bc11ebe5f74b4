// The base of every screen. A screen declares once what it does around its
// build: the back target it sets as it loads, the scenes it removes once it
// is shown (always the one it came from), the list whose scroll position it
// keeps in a record, and the native controls it owns. The base runs the show
// and hide steps from that; the screen writes its build and, where it has
// one, a leaving step of its own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/app.h"
#include "engine/engine.h"
#include "engine/widgets/scrollView.h"

namespace app {

// What a screen does to the back target (`previousPage`) as it loads.
struct Back {
    // The tops of the app: no back target, the back key asks to quit.
    static Back unset() { return Back{std::monostate{}}; }
    static Back to(std::string target) { return Back{std::move(target)}; }
    // Leaves whatever target the screen before it set.
    static Back keep() { return Back{Keep{}}; }

    struct Keep {};
    std::variant<std::monostate, std::string, Keep> rule;
};

struct ScreenRules {
    Back back = Back::keep();
    // Scenes removed once this one is shown, besides the one it came from.
    std::vector<std::string> alsoRemove;
};

// A screen's scrolled list, full width from `top` down to the bottom inset,
// on the screen's own background; a touch that moves more than 10 units in
// any direction is the list's, not a tap.
engine::ScrollViewOptions pageListOptions(const App& app, double top);

class Screen : public engine::Scene {
public:
    Screen(App& app, ScreenRules rules);

    void show(Phase phase) final;
    void hide(Phase phase) final;

    // Builds this screen afresh under its own name (a new look: dark mode, a
    // sort order, a saved note). It is left first, as for another screen.
    void rebuild();

    App& app() const { return app_; }

    // A text field that the screen, or a module placed on it (the dictionary
    // panel), uses until the screen is left; what becomes of it then. One
    // removed earlier by its user stays removed.
    struct MoveAway {
        double width, height;  // the size it keeps, off the left edge
    };
    struct RemoveIt {};
    engine::NativeTextInput& ownTextInput(bool multiline,
                                          std::variant<RemoveIt, MoveAway> whenLeft = RemoveIt{});

protected:
    // Builds the whole view, just before the screen is shown.
    virtual void build() = 0;
    // Runs once the screen is on show, before the scene it came from goes.
    virtual void shown() {}
    // The screen's own step when it is left (the kept scroll position and
    // the owned controls are seen to by the base).
    virtual void leaving() {}

    // Sets `list` to the scroll position stored under `key` and stores the
    // position there again whenever the screen is left.
    void keepScrollPosition(const std::shared_ptr<engine::ScrollView>& list, std::string key);

    // A web view that lives until the screen is left: it is removed then,
    // so that it never floats over the next screen.
    engine::NativeWebView& ownWebView();

    // Goes to the back target, when there is one.
    void goBack();

    App& app_;

private:
    struct OwnedInput {
        std::unique_ptr<engine::NativeTextInput> input;
        std::variant<RemoveIt, MoveAway> whenLeft;
    };

    // Hides the screen's text fields, or shows them again once nothing
    // covers them (coverNativeFields).
    void refreshFields();
    // A dialog lies over the screen's fields.
    bool fieldsCovered() const;
    // The same once a dialog over them has closed.
    void uncoverFields();

    ScreenRules rules_;
    std::weak_ptr<engine::ScrollView> scrolled_;
    std::string scrollKey_;
    std::vector<std::unique_ptr<engine::NativeWebView>> webViews_;
    std::vector<OwnedInput> inputs_;
    int dialogsOver_ = 0;  // dialogs in the screen's own view
    friend std::function<void()> coverNativeFields(App& app, bool aboveEveryScreen);
};

// Native fields draw above the canvas, so a dialog drawn on the canvas would
// lie under them, and they would take the touches meant for it. While a
// dialog is open the fields of the screen on show are hidden; they show
// again once the last dialog over them has closed. A dialog above every
// screen (`aboveEveryScreen`) hides the fields of each screen shown while
// it stays open. Returns what ends this dialog's cover, when it closes;
// calling it again does nothing.
std::function<void()> coverNativeFields(App& app, bool aboveEveryScreen);

}  // namespace app
