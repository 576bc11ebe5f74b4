#include "assets.h"

namespace assets {

namespace {

// One line per file of drawing functions, in the order they are drawn.
using Table = std::vector<Asset> (*)();
const Table kTables[] = {
    titleBarAssets,      // title bar, back arrow
    titleBarIconAssets,  // the icons of title bars and menus
    alertAssets,         // dialogs and toasts
    loginAssets,         // login screen: backgrounds, logo, field icons
    homeAssets,          // home screen: book covers, menu icons, moon
    webViewAssets,       // the web overlay's bar and chooser
    markerAssets,        // familiarity discs and bookmark hearts
    cardAssets,          // word card: magnifiers, speakers
    checkBoxAssets,      // check boxes
    examPassageAssets,   // past-exam passage pictures
    examQuestionAssets,  // past-exam question and option pictures
    quizAssets,          // quizzes: tick, cross, speakers, magnifier, bulb, results marks
    ringAssets,          // the progress ring's discs and masks
    articleAssets,       // the model essays' prompt pictures
    moreAssets,          // the rows of the menu "其它功能"
    examListAssets,      // past-exam paper list and statistics: icon, heart, marks
    examQuizAssets,      // past-exam marks, text-size buttons, bookmark heart
    combinedAssets,      // combined word list: title bar, rows, settings controls
    lookupAssets,        // the word lookup's search band, clear button and row rule
    dictionaryAssets,    // dictionary choice and own words: tick, edit, heart, arrow, rule
};

}  // namespace

std::vector<Asset> allAssets() {
    std::vector<Asset> all;
    for (Table table : kTables) {
        auto more = table();
        all.insert(all.end(), more.begin(), more.end());
    }
    return all;
}

}  // namespace assets
