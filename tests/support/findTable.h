// The list of a screen: the first table view in a display tree, for tests
// and benchmarks that read a screen's rows.
#pragma once

#include "engine/widgets/tableView.h"

namespace testing_support {

inline engine::TableView* findTable(const engine::Group& group) {
    for (const auto& child : group.children()) {
        if (auto table = dynamic_cast<engine::TableView*>(child.get())) return table;
        if (child->kind() == engine::DisplayObject::Kind::Group)
            if (auto found = findTable(static_cast<const engine::Group&>(*child))) return found;
    }
    return nullptr;
}

}  // namespace testing_support
