// What the word lookup keeps between its visits.
#pragma once

#include <optional>
#include <string>

namespace app {

struct DicState {
    // The query as it stood when a row was last tapped: shown again on every
    // later visit of the run, never cleared, never saved.
    std::optional<std::string> lastSearch;
};

}  // namespace app
