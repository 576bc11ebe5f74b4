// The unit list: the units of the book chosen on the home screen, decoded
// afresh from data/<title>.json at every visit. A row opens the unit's word
// list.
#pragma once

#include <memory>
#include <string>

#include "core/app.h"
#include "engine/engine.h"
#include "engine/widgets/tableView.h"
#include "lib/screen.h"

namespace app {

class Level : public Screen {
public:
    explicit Level(App& app);

private:
    void build() override;
    void renderRow(engine::Group& row, size_t index, double height);
    void openUnit(size_t index);

    std::shared_ptr<engine::TableView> list_;
};

}  // namespace app
