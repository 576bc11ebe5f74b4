// The feedback screen: the school's hosted feedback form in a web view of
// its own, above a full-width button "返 回" that returns home.
#pragma once

#include <memory>

#include "core/app.h"
#include "engine/engine.h"
#include "lib/screen.h"

namespace app {

class Forms : public Screen {
public:
    explicit Forms(App& app);

private:
    void build() override;
};

}  // namespace app
