// What the favourites list hands the quote screen.
#pragma once

#include <optional>

namespace app {

struct MottoState {
    // The quote of the row tapped last on the favourites list: the quote
    // screen shows it at its next build and clears it.
    std::optional<int> selectMotto;
};

}  // namespace app
