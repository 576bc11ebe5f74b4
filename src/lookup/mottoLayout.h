// The quote screen's layout of a quote as tappable words that look their word
// up in the online dictionary.
#pragma once

#include <string>

#include "core/app.h"
#include "engine/engine.h"

namespace app::motto {

// Lays `text` out in `group` (see lib/serifWords.h) from `left` within
// `width`, its first line centred on `y`, each further line 20 x a lower.
// Returns the centre y of the last line, which is also left in `nowYY`.
double showBtnWords2(App& app, const std::string& text, double left, double y, double width,
                     engine::Group& group);

}  // namespace app::motto
