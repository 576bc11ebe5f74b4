/*
 * Shrinks a text in half-unit steps, measuring its height again before each.
 */
#include "lib/fitText.h"

namespace app {

void shrinkToHeight(engine::Text& text, double maxHeight, int maxSteps) {
    for (int step = 0; step < maxSteps && text.height() > maxHeight; ++step)
        text.setFontSize(text.size() - 0.5);
}

}  // namespace app
