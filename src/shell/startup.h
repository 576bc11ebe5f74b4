// The start-up script: sets the layout and theme, installs the back key,
// starts the content copy and sync once the first frame is shown, and opens
// the login screen. The screens are registered before it runs.
#pragma once

#include "core/app.h"

namespace app {

void runStartup(App& app);

}  // namespace app
