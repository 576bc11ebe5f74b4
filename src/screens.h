#pragma once

#include "core/app.h"

namespace app {

// Registers every screen of the app under its scene name.
void registerScreens(App& app);

}  // namespace app
