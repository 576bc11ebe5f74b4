// The faces behind the font names the app uses. The text layouts (and so the
// engine's measurements and the renderer) and the native text fields all take
// their faces from here.
#pragma once

#include <QFont>

#include "engine/platform.h"

namespace platform {

// Traditional Chinese on every machine (fonts-noto-cjk); also the fallback
// for characters a named face lacks.
inline constexpr const char* kSystemFamily = "Noto Sans CJK TC";

// The face of `font`, without a size: "" and "bold" are the system font,
// "Times", "Times-Bold", "Times-Italic" and "Helvetica" their metric-compatible
// Liberation faces; any other name is taken as a family, and a family that is
// not installed falls back to the system font.
QFont qtFont(const engine::Font& font);

}  // namespace platform
