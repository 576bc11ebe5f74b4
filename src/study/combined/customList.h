// The frame of a custom word list: a title bar over a table of three
// placeholder rows, and nothing more. It has no back arrow: the back key
// leads to the unit list.
#pragma once

#include <memory>

#include "engine/widgets/tableView.h"
#include "lib/screen.h"

namespace app {

class CustomList : public Screen {
public:
    explicit CustomList(App& app);

private:
    void build() override;
    void leaving() override;

    std::shared_ptr<engine::TableView> list_;
};

}  // namespace app
