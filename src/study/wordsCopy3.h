// A variant of the word list: the same exits and hand-overs, a plainer
// title, its marks set as each row is made, no bookmark heart on any row,
// each order sorting by its own key alone, and every application of an
// order (the stored one too) rebuilding the screen once.
#pragma once

#include <memory>

#include "engine/widgets/tableView.h"
#include "lib/memoryBtn.h"
#include "lib/screen.h"

namespace app {

// Sorts `words` in place by the key of order 1 ("No" ascending), 2 ("save"
// descending) or 3 ("memory" ascending) alone; equal keys keep the order
// they had. Any other number changes nothing.
void sortByKey(WordList& words, int order);

class WordsCopy3 : public Screen {
public:
    explicit WordsCopy3(App& app);

private:
    void build() override;
    void leaving() override;
    void addTitle(bool review);
    void renderRow(engine::Group& row, size_t index, double height);
    void openSortPopup();
    void apply(int order);

    WordList words_;
    memoryBtn::MapReading memoryMap_;
    std::shared_ptr<engine::TableView> list_;
    std::weak_ptr<engine::Group> sortPopup_;
    bool rebuilding_ = false;
};

}  // namespace app
