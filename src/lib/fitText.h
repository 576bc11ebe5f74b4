// Fitting a wrapped text into the row that holds it.
#pragma once

#include "engine/text.h"

namespace app {

// Makes `text` 0.5 smaller while it is taller than `maxHeight`, at most
// `maxSteps` times, so that a long meaning keeps to its row.
void shrinkToHeight(engine::Text& text, double maxHeight, int maxSteps);

}  // namespace app
