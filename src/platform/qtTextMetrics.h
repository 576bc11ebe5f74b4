// The engine's text measurements, from the same layouts the renderer draws.
#pragma once

#include "engine/platform.h"
#include "platform/textLayout.h"

namespace platform {

class QtTextMetrics : public engine::TextMetrics {
public:
    // In content units: the widest line and the height of all lines.
    engine::Size measure(const std::string& text, const engine::Font& font, double size,
                         double wrapWidth) override;

private:
    TextLayouts layouts_;
};

}  // namespace platform
