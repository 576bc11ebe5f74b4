// What the word list and its variant share: the stored sort order, the
// unit's words, the unit title on the title bar, the rows' touch area, the
// hand-over to the quiz menu and the sort popup "排序方式".
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/app.h"
#include "core/wordRecord.h"
#include "engine/engine.h"
#include "engine/widgets/tableView.h"

namespace app {

// The order in "sequence": 1, 2 or 3, or 0 when it holds none of them.
int storedOrder(const App& app);

// What a word list does first as it builds: it names itself the list in
// use and takes its words into showWords, in review mode the words missed
// in a quiz (its back target then "gameover"), else the unit's words unless
// it is rebuilt after a sort choice. Returns whether it is in review mode.
bool takeWords(AppState& s, const std::string& scene);

// A new list of the records of the unit opened last (`levelSelect1`); empty
// when that names no unit.
WordList unitWords(AppState& s);

// The first record in book order of the unit opened last, which holds the
// unit's title fields; none when `levelSelect1` names no unit.
const WordRecord* unitFirst(const AppState& s);

// The unit title at x 45 of the title bar, and under it the subtitle when
// there is one; the two lines shrink on a bar lower than a 16:9 phone's.
void unitTitle(App& app, engine::Group& g, const std::string& label, const std::string& subtitle);

// The rows of a word list, from the title bar down to the bottom inset:
// `rows` rows that `render` fills as they come into view; a row opens the
// word card on its word.
std::shared_ptr<engine::TableView> wordRows(
    App& app, engine::Group& view, size_t rows,
    std::function<void(engine::Group& row, size_t index, double height)> render);

// The record that keeps a word list's scroll position: that of the unit
// opened last in the book opened last.
std::string unitScrollKey(const AppState& s);

// A transparent area over the whole row, above its markers, so that every
// touch on the row reaches the row.
void rowTouchArea(App& app, engine::Group& row, double height);

// Numbers the records 1 to n in the order given, hands a new list of them
// to the quiz menu and goes there.
void openQuiz(App& app, const WordList& words);

struct SortPopupLook {
    // A theme-coloured band across a white panel's top; without it the panel
    // is faintly tinted with the theme colour and outlined in grey.
    bool band = true;
    double titleSize = 16, labelSize = 16;
};

// The sort popup over `view`: a cover that closes it on a touch that ends
// outside the three buttons, and the buttons of the orders, the stored one
// highlighted. `choose` gets the order of the button released.
engine::GroupPtr sortPopup(App& app, engine::Group& view, const SortPopupLook& look,
                           std::function<void(int order)> choose);

}  // namespace app
