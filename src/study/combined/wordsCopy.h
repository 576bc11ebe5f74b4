// A variant of the combined word list: its bookmark list is titled "我的最愛"
// and the power-saving cover lets go of the touch guard after 30 ms.
#pragma once

#include "study/combined/wordsCopy2.h"

namespace app {

class WordsCopy : public WordsCopy2 {
public:
    explicit WordsCopy(App& app)
        : WordsCopy2(app, {.savedTitle = "我的最愛 (", .readAloud = {.coverGuardMs = 30}}) {}
};

}  // namespace app
