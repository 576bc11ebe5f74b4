/*
 * Gives the scene manager a factory for each scene name; every factory call makes a new screen
 * bound to app.
 */
#include "shell/screens.h"

#include "shell/forms.h"
#include "shell/level0.h"
#include "shell/loginPage.h"

namespace app {

void registerScreens(App& app) {
    auto& scenes = app.engine.scenes();
    scenes.add("loginPage", [&app] { return std::make_unique<LoginPage>(app); });
    scenes.add("level0", [&app] { return std::make_unique<Level0>(app); });
    scenes.add("forms", [&app] { return std::make_unique<Forms>(app); });
}

}  // namespace app
