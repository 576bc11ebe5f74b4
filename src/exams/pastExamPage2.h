// The paper list of the chosen exam kind and section: a random test on top,
// then the papers year by year, each with how many of its questions are
// bookmarked. A row starts a run of its questions, the bookmark marker a run
// of the bookmarked ones only; the title bar's icon opens the attempts.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/app.h"
#include "engine/engine.h"
#include "engine/widgets/tableView.h"
#include "exams/examPapers.h"
#include "lib/screen.h"

namespace app {

class PastExamPage2 : public Screen {
public:
    explicit PastExamPage2(App& app);

private:
    void build() override;
    void addTitleBar(bool hasAttempts);
    void addList();
    void renderRow(engine::Group& row, size_t index, double height);
    void addMarker(engine::Group& row, size_t index, double height);
    void startRun(size_t position, bool bookmarkedOnly);
    void openStatistics();

    // Derived once per visit, as the screen loads.
    std::vector<exams::Paper> listed_;
    // Read as the screen builds: the bookmark map, and the bookmark count of
    // each row (the random test's is the sum of the papers').
    nlohmann::json bookmarks_;
    std::vector<int> counts_;
    std::shared_ptr<engine::TableView> list_;
    // Set for a moment after the bookmark marker started a run, so that the
    // same touch starts no second one from the row.
    bool markerUsed_ = false;
};

}  // namespace app
