// The old question bank's year list: the year sets of the chosen bank as
// rows, each with how many of its questions are bookmarked. A row starts a
// run of its year set, its heart a run of the bookmarked ones only, and
// "隨機測驗" a random test over the whole bank.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/app.h"
#include "engine/widgets/tableView.h"
#include "lib/screen.h"

namespace app::exams {

class PastExam0 : public Screen {
public:
    explicit PastExam0(App& app);

private:
    void build() override;
    void addTitleBar(int bank);
    void renderRow(engine::Group& row, size_t index, double height);
    void addHeartArea(engine::Group& row, size_t index, double height);
    void startRun(size_t yearSet, bool bookmarkedOnly);

    int bank_ = 0;
    std::vector<int> counts_;  // bookmarks of each row's year set
    std::shared_ptr<engine::TableView> list_;
    // Set for a moment after a heart area started a run, so that the same
    // touch starts no second one from the row under it.
    bool heartUsed_ = false;
};

}  // namespace app::exams
