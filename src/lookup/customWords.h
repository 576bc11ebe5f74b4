// The own word list "自訂單字": the words of customWords.json, newest first,
// with their phonetics and notes. A row speaks its word; its magnifier looks
// it up, its edit icon opens the editor, its heart takes it off the list or
// puts it back. The list is a picture of the file at build time: a word its
// heart removed keeps its row until the next build.
#pragma once

#include <memory>
#include <vector>

#include "core/app.h"
#include "engine/widgets/tableView.h"
#include "lib/screen.h"
#include "lookup/customWordList.h"

namespace app {

class CustomWords : public Screen {
public:
    explicit CustomWords(App& app);

private:
    void build() override;
    void addTitleBar();
    void addWelcome();
    void addRow(engine::Group& row, size_t index);
    void lockTaps();
    void edit(const std::string& word);

    std::vector<CustomWord> words_;
    std::vector<bool> listed_;  // each row's heart: filled or outline
    std::weak_ptr<engine::TableView> list_;
    // Set for 30 ms by the magnifier and the heart, so that the row under
    // them does not speak.
    bool tapLock_ = false;
    engine::TimerHandle unlock_;
};

// Fits a row's note (wrapped at 209 units, from size 14) into a row
// `rowHeight` high: a note taller than 0.6 of the row is made smaller in steps
// of 0.6, at most 20, until it is no taller than 0.58 of it.
void fitNote(engine::Text& note, double rowHeight);

}  // namespace app
