// The four-tab toolbar for the bottom of a screen: "單字" (the home screen),
// "考古題" (the menu "其它功能"), "搜尋" (the word lookup) and "測驗" (the
// online dictionary screen). It keeps nothing: what it adds belongs to the
// calling screen's group.
#pragma once

#include "core/app.h"

namespace app {

// Adds the tabs to `group`. Tab `selected` (1 to 4) is the calling screen's
// own: it is marked, and releasing it does nothing.
void addToolbar(App& app, int selected, engine::Group& group);

}  // namespace app
