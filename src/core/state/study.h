// What the word-study screens hand each other and the quizzes.
#pragma once

#include <string>
#include <vector>

#include "core/wordBook.h"
#include "core/wordRecord.h"

namespace app {

struct StudyState {
    // The open book's units in book order (from the unit list), the unit
    // opened last (from 1), the list on screen and the row opened last in it
    // (from 1).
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
    // The centre y of the line that the latest tappable sentence ended on.
    double nowYY = 0;

    // The scene of the word list in use: the one that the word card, the
    // settings and range pages of the combined list, the quiz menu and the
    // results screen go back to. Every word list sets its own scene name as
    // it builds; the unit list's word list is "words".
    std::string wordList = "words";

    // The combined word list: its list mode ("normal", "save", "custom" or
    // "wrong"), the 35-word unit it lists in "normal" (from 1), and the word
    // numbers of the custom unit as it last loaded them.
    std::string page05Mode = "normal";
    int select1 = 1;
    std::vector<int> customWordsArray;
};

}  // namespace app
