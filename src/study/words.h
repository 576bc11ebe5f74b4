// The word list: the words of the unit opened in the unit list, or in review
// mode the words missed in a quiz run, each with its familiarity and bookmark
// markers. Three sort orders, remembered for every book in the record
// "sequence"; a row opens the word card, the quiz button the quiz menu.
#pragma once

#include <memory>
#include <string>

#include "core/app.h"
#include "engine/engine.h"
#include "engine/widgets/tableView.h"
#include "lib/memoryBtn.h"
#include "lib/saveBtn.h"
#include "lib/screen.h"

namespace app {

// Sorts `words` in place by order 1 "基本排序" ("No"), 2 "以書籤為優先"
// ("save" 1 first) or 3 "依熟悉度排序" ("memory" 1 to 4); orders 2 and 3
// keep "No" order within equal keys. Any other number changes nothing.
void sortWords(WordList& words, int order);

class Words : public Screen {
public:
    explicit Words(App& app);

private:
    void build() override;
    void leaving() override;
    void addTitle(bool review);
    void addTitleButtons();
    void renderRow(engine::Group& row, size_t index, double height);
    void openSortPopup();
    void chooseOrder(int order);

    WordList words_;  // what the rows show, in display order
    memoryBtn::MapReading memoryMap_;
    saveBtn::MapReading saveMap_;
    std::shared_ptr<engine::TableView> list_;
    std::weak_ptr<engine::Group> sortPopup_;
};

}  // namespace app
