// The menu "其它功能", entered from the toolbar's tab "考古題": the old
// question banks of three exams, the word lookup, the online dictionary
// screen, the feedback form and the settings screen, in a scrolled list.
#pragma once

#include "core/app.h"
#include "lib/screen.h"

namespace app {

class More : public Screen {
public:
    explicit More(App& app);

private:
    void build() override;
};

}  // namespace app
