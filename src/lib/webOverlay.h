// The frame that the forms of the web overlay share (libWebView and its two
// variants): the cover, the button bar with its icons, the native page,
// moving the group between the page, the chooser and the hidden place, the
// chooser's panel and title bar, and the close button's sequence. A form
// says where its page starts, how wide its cover is, which buttons its bar
// holds and what its chooser holds. All forms keep their overlay in
// libWebView's OverlayState, so one replaces another and the back key
// closes any of them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app.h"

namespace app::webOverlay {

// How long a button of the overlay keeps the touch guard set.
inline constexpr double kGuardMs = 30;
// The chooser lies this far to the right of the page inside the group; the
// dictionary button shifts the group left by as much to bring it in.
inline constexpr double kChooserX = 320;

// What the handlers of one overlay share. The group owns the overlay's
// display objects, the handlers of its buttons own this, and this holds the
// display objects weakly.
struct Overlay {
    explicit Overlay(App& app) : app(app) {}
    App& app;
    std::optional<std::string> word;   // the look-up word, URL-encoded
    double pageY = 0, pageHeight = 0;  // the web view's centre and height
    std::weak_ptr<engine::Group> group;
    std::weak_ptr<engine::Image> backIcon, forwardIcon;
    std::weak_ptr<engine::Group> chooser;
    // Where a native view laid under the chooser's title bar sits
    // (OverlayState::chooserView), which follows the group.
    double chooserViewY = 0, chooserViewHeight = 0;
    // Filled by a form that marks the chosen dictionary.
    std::vector<std::weak_ptr<engine::Rect>> highlights;
};

// A button of the bar: its icon, drawn at 0.7 of the icon's base size, and
// what a release does.
struct BarButton {
    // The icons that show whether the page can go back or forward; forward
    // is the back icon mirrored.
    enum class History { None, Back, Forward };
    const char* icon;
    double width, height;  // the icon's base size; the height times the aspect factor
    std::function<void()> act;
    History history = History::None;
};

struct Form {
    // The page starts under the status bar, or at the top of the screen,
    // over the status-bar strip.
    bool pageBelowStatusBar = true;
    double coverWidth = 2000;
    // The bar's buttons from the left, equally wide, for the overlay built.
    std::function<std::vector<BarButton>(const std::shared_ptr<Overlay>&)> buttons;
};

// Replaces any overlay by a new one on `url`. With a mode the overlay is
// built 500 units to the right, out of sight, and its cover takes no touch.
std::shared_ptr<Overlay> open(App& app, const std::string& url,
                              const std::optional<std::string>& mode,
                              const std::optional<std::string>& word, const Form& form);

// The buttons every form has: back, forward and reload arm the touch guard
// and drive the page; close runs the close sequence.
BarButton backButton(App& app);
BarButton forwardButton(App& app);
BarButton reloadButton(App& app);
BarButton closeButton(App& app);
// Arms the guard and shows the chooser, built by `build` into the chooser
// group (see addChooser) at its first press.
BarButton dictionaryButton(
    const std::shared_ptr<Overlay>& o,
    std::function<void(const std::shared_ptr<Overlay>&, engine::Group& chooser)> build);

// Moves the group, and the native views with it, so that the page lies at x
// (0 in view, -kChooserX for the chooser).
void place(Overlay& o, double x);

// The chooser's group, its panel (the background grey, taking every touch
// that misses what lies on it and arming the guard) and its theme-coloured
// title bar "選擇字典".
std::shared_ptr<engine::Group> addChooser(const std::shared_ptr<Overlay>& o, engine::Group& group);

// The height of the chooser's title bar, from the top of the screen.
double chooserBarBottom(const App& app);

// Loads dictionary n (the record "language" read now) with the look-up word
// appended, or the address alone when the overlay has none.
void loadDictionary(Overlay& o, int n);

}  // namespace app::webOverlay
