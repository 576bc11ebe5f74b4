// The attempts at the chosen exam kind and section, "成績統計": one row for
// each attempt of the history, newest first, with its paper, time, counts
// and accuracy. "清除紀錄" asks, then removes them from the history.
#pragma once

#include <memory>
#include <vector>

#include "core/app.h"
#include "engine/engine.h"
#include "engine/widgets/tableView.h"
#include "exams/attemptList.h"
#include "lib/screen.h"

namespace app {

class PastExamStatistics : public Screen {
public:
    explicit PastExamStatistics(App& app);

private:
    void build() override;
    void addList();
    void renderRow(engine::Group& row, size_t index, double height);
    void askToClear();
    void clear();

    std::vector<exams::Attempt> attempts_;
    std::shared_ptr<engine::TableView> list_;
};

}  // namespace app
