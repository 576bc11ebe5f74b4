// Words set as lines of buttons, each placed with its y on its line's centre.
// On a tall screen the lines come closer than a label is high, so a label's
// box reaches past the centre of the line next to it, and the later word
// would take a tap meant for the one beside it. Each word therefore takes
// touches only within its own line's band.
#pragma once

#include <vector>

#include "engine/displayObject.h"

namespace app {

// `words` (unscaled) in the order they were laid out, line by line from the
// top, the words of a line sharing its y. Each word's touch area becomes its
// box cut halfway to the lines above and below it; the first line keeps the
// top of its box and the last line the bottom. Only touches change: nothing
// drawn moves.
void keepTouchesInLineBands(const std::vector<engine::ObjectPtr>& words);

}  // namespace app
