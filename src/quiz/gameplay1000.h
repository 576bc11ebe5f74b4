// The spelling quiz with the bulb: its hint is the word's first letter and
// a blank for each further one, turned on and off in the title bar and
// kept in the record "tipMode"; the field starts empty.
#pragma once

#include "quiz/gameplay1.h"

namespace app {

class Gameplay1000 : public Gameplay1 {
public:
    explicit Gameplay1000(App& app) : Gameplay1(app, Hint::Letters) {}
};

}  // namespace app
