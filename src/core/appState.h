// The globals that screens share, as named fields of one object owned by the
// app. Screens set the hand-over fields before a jump and read them as they
// build.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/wordBook.h"
#include "engine/engine.h"

namespace app {

class NoteEditor;

struct AppState {
    // Layout, in content units.
    double a = 1;        // aspect factor: vertical over horizontal scale
    double topBgY0 = 0;  // status bar height
    double topBgY = 40;  // title bar height, 40 x a
    double bottomHeight = 0;
    double ipadScale = 1;

    // Theme, channels 0 to 1.
    double rgb1 = 24 / 255.0, rgb2 = 97 / 255.0, rgb3 = 174 / 255.0;
    double mainBgColor = 1;  // background grey; below 0.5 is dark mode
    // Indexed 1 to 5 (index 0 unused) as the familiarity levels are.
    std::array<engine::Color, 6> memoryRgb{};
    std::array<engine::Color, 4> memoryRgb1{};

    bool darkMode() const { return mainBgColor < 0.5; }
    engine::Color theme(double alpha = 1) const { return {rgb1, rgb2, rgb3, alpha}; }

    // Back target of the back key and most back arrows; absent on the tops.
    std::optional<std::string> previousPage;

    // The web overlay and the touch guard.
    bool webviewOpen = false;
    std::unique_ptr<engine::NativeWebView> webView;
    std::weak_ptr<engine::Group> webGroup;
    bool isHeartPress = false;
    std::function<void()> showKeyBoard;
    // From the close button until its hand-back step 50 ms later.
    bool isWebClosing = false;
    engine::TimerHandle webCloseStep;

    // The newest top label of alert3.
    std::weak_ptr<engine::Group> alert3Label;

    // Home screen's side menu.
    bool menuMode = false;
    int menuSelect = 0;  // the last row chosen, 1 to 5

    // Handed from the home screen to the unit list: the listed books' titles
    // and the chosen book's position (from 1) among them.
    std::vector<std::string> level0topic;
    int levelSelect = 0;

    // Word study. The open book's units in book order (from the unit list),
    // the unit opened last (from 1), the list on screen and the row opened
    // last in it (from 1).
    BookUnits allShowWords;
    int levelSelect1 = 0;
    WordList showWords;
    int levelSelect2 = 0;
    // Handed from the word list to the quiz menu.
    WordList quizWords;
    // The word list shows the missed words of a quiz run (results screen).
    bool reviewMode = false;
    // Set by a sort choice: the rebuilt word list keeps showWords as sorted.
    bool reloadMode = false;
    // How often the word list applied the stored order since it was hidden.
    int reloadTime = 0;
    // The familiarity marker and the bookmark heart that the word card or a
    // quiz screen shows; removed before the next one is made.
    std::weak_ptr<engine::Group> memoryGroup0;
    std::weak_ptr<engine::Group> saveGroup0;
    // The one familiarity popup open, for all familiarity markers together.
    std::weak_ptr<engine::Group> memoryPopup;

    // Device registration and the single-device check.
    std::string myUUID;
    bool isSentUUID = false;
    engine::TimerHandle deviceCheckTimer;

    // The centre y of the line that the latest tappable sentence ended on.
    double nowYY = 0;
    // The word card's note editor while it is open, above every screen: it
    // outlives the card when the back key leaves it.
    std::shared_ptr<NoteEditor> noteEditor;
};

}  // namespace app
