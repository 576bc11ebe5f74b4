// The favourites list "儲存紀錄": the favourite quotes as they stood when the
// list was built, newest first. A row's heart takes its quote off the list
// or puts it back first, and the row stays; a tap on a row shows its quote
// on the quote screen.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/app.h"
#include "engine/timers.h"
#include "engine/widgets/tableView.h"
#include "lib/screen.h"
#include "lookup/mottoHeart.h"
#include "lookup/quotes.h"

namespace app {

class Motto1 : public Screen {
public:
    explicit Motto1(App& app);

private:
    void build() override;
    void addRow(engine::Group& row, size_t index);
    void toggle(size_t index);
    void open(size_t index);

    std::vector<Quote> quotes_;
    std::vector<int> rows_;   // the quote numbers of the rows, fixed for the visit
    nlohmann::json working_;  // the list the hearts change and save
    std::vector<std::unique_ptr<MottoHeart>> hearts_;
    std::weak_ptr<engine::TableView> list_;
    // Set for 30 ms by a heart, so that the row under it does not open.
    bool tapLock_ = false;
    engine::TimerHandle unlock_;
};

}  // namespace app
