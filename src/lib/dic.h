// The dictionary panel: a screen places it over itself to search the word
// files of its books (lib/dicWords.h) as the student types, with a history
// of the words looked up, and to open a found word's card. Also the check
// whether a word has a note in a book's notebook file.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/wordRecord.h"
#include "engine/engine.h"
#include "lib/dicWords.h"
#include "lib/screen.h"

namespace app::dic {

class Panel;

// The panel's run-long state.
struct PanelState {
    // The open panel's group; it goes with the screen that holds it.
    std::weak_ptr<engine::Group> dicGroup;
    std::shared_ptr<Panel> panel;
    // What the panel hands over as it opens a word's card: the book's folder,
    // the word's unit and its place in the unit, the book's entries and
    // those of the unit, and the field's text.
    std::string book_path;
    int selectUnitDic = 0, selectWord = 0;
    std::vector<Entry> decodedWords, wordsDic;
    std::string textFieldText1;
};

// Builds the panel in `parent`, a group of the screen `host`, over `books`
// in their order; with `bookPath` only the book with that folder is
// searched. The panel takes every touch on the screen while it is open; its
// text field is the host's and goes when the host is left. A panel that is
// open already is closed first. Returns the panel's group.
std::shared_ptr<engine::Group> addDic(Screen& host, engine::Group& parent,
                                      const std::vector<Book>& books,
                                      const std::optional<std::string>& bookPath = std::nullopt);

// Shows `marker` when the notebook <folder>/notebook.json of the documents
// folder holds a note (a text that is not empty) for `word`, and hides it
// otherwise. A notebook that is missing is saved empty first. A folder name
// that is not plain (isPlainFolder) is refused and logged: nothing is read
// or written and the marker is hidden.
void checkNotebook(App& app, const std::string& folder, const std::string& word,
                   engine::DisplayObject& marker);

// The word card's record of an entry: the word, its phonetic and its
// translation.
WordPtr cardRecord(const Entry& entry);

}  // namespace app::dic
