#include "screens.h"

#include "shell/forms.h"
#include "shell/level0.h"
#include "shell/loginPage.h"
#include "study/level.h"
#include "study/words.h"
#include "study/words1.h"

namespace app {

void registerScreens(App& app) {
    auto& scenes = app.engine.scenes();
    scenes.add("loginPage", [&app] { return std::make_unique<LoginPage>(app); });
    scenes.add("level0", [&app] { return std::make_unique<Level0>(app); });
    scenes.add("forms", [&app] { return std::make_unique<Forms>(app); });
    scenes.add("level", [&app] { return std::make_unique<Level>(app); });
    scenes.add("words", [&app] { return std::make_unique<Words>(app); });
    scenes.add("words1", [&app] { return std::make_unique<Words1>(app); });
}

}  // namespace app
