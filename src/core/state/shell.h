// What the shell's screens and modules share: the back target, the web
// overlay's flags and touch guard, the home screen's choices, the device
// registration.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ShellState {
    // Back target of the back key and most back arrows; absent on the tops.
    std::optional<std::string> previousPage;

    // The web overlay is open; the touch guard that keeps the overlay's
    // dictionary list from taking a touch an overlay button used; what a
    // screen asks for when the overlay closes (the keyboard back).
    bool webviewOpen = false;
    bool isHeartPress = false;
    std::function<void()> showKeyBoard;
    // A screen's own answer to the back key while it has something to lose
    // (unsaved edits): it runs instead of the jump to the back target.
    std::function<void()> onBackKey;

    // Home screen's side menu.
    bool menuMode = false;
    int menuSelect = 0;  // the last row chosen, 1 to 5

    // Handed from the home screen to the unit list: the listed books' titles
    // and the chosen book's position (from 1) among them.
    std::vector<std::string> level0topic;
    int levelSelect = 0;

    // Device registration and the single-device check.
    std::string myUUID;
    bool isSentUUID = false;
};

}  // namespace app
