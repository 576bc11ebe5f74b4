// The web overlay: the app's in-app browser, drawn on the stage above every
// screen. A native web view between the top inset and a bar of five buttons
// (back, forward, dictionary, reload, close); the dictionary button slides in
// the chooser "選擇字典". At most one overlay exists: opening another
// replaces it. The shell state's webviewOpen tells whether one is open.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/app.h"

namespace app {

// Sets the touch guard `isHeartPress` and clears it `ms` later. Every arming
// clears on its own time; none cancels another.
void armTouchGuard(App& app, double ms);

namespace libWebView {

// The overlay's native view and its group on the stage while one exists,
// and the close button's pending hand-back step.
struct OverlayState {
    std::unique_ptr<engine::NativeWebView> webView;
    // An empty native view that a variant lays under its chooser's title
    // bar; it goes with the overlay.
    std::unique_ptr<engine::NativeWebView> chooserView;
    std::weak_ptr<engine::Group> webGroup;
    // From the close button until its hand-back step 50 ms later.
    bool isWebClosing = false;
    engine::TimerHandle webCloseStep;
};
OverlayState& overlay(App& app);

// Opens the overlay on `url`. With a mode ("hide") the overlay is built out
// of sight, 500 units to the right, and takes no touch. `word` is the
// look-up word, already URL-encoded, that the chooser's rows append to their
// address; without one a row opens its dictionary's address alone.
void show(App& app, const std::string& url, const std::optional<std::string>& mode = std::nullopt,
          const std::optional<std::string>& word = std::nullopt);

// Takes the overlay's web views and group away, if there are any. A close
// step still pending from a close button is dropped with its flags cleared,
// so that it never hands the keyboard to a screen under the next overlay.
void remove(App& app);

// The overlay's toast: the text in black on a white box centred on the
// title bar, above every screen; it fades like the alert module's toast.
void alert2(App& app, const std::string& text);

// The dictionaries of the chooser, numbered as the record "selectDic".
inline constexpr int kDictionaryCount = 5;

// The address of dictionary n (1 to kDictionaryCount), in the form that the
// record "language" asks for now, ready for a look-up word; absent for any
// other n. Number 5 is the translation page.
std::optional<std::string> dictionaryAddress(const App& app, int n);

// The chooser's label of dictionary n (1 to kDictionaryCount).
std::string dictionaryLabel(int n);

// The dictionary that "selectDic" holds, when it is one of the numbers.
std::optional<int> chosenDictionary(const App& app);

}  // namespace libWebView
}  // namespace app
