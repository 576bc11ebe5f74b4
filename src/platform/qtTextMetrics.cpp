/*
 * Measures a text by fetching its layout for the given font, size and wrap width.
 */
#include "platform/qtTextMetrics.h"

namespace platform {

engine::Size QtTextMetrics::measure(const std::string& text, const engine::Font& font, double size,
                                    double wrapWidth) {
    return layouts_.get(text, font, size, wrapWidth).size();
}

}  // namespace platform
