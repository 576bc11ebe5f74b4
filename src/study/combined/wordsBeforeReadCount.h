// The combined word list as it was before passes per word: every pass of
// the autoplay reads the next row and then always its Chinese meaning (at
// the student's speech rate), with no letters step; play goes on from the
// row below the current one. Its hearts lie on grey hearts, and an empty
// list shows its hints only in the custom mode, with no cover.
#pragma once

#include "study/combined/wordsCopy2.h"

namespace app {

class WordsBeforeReadCount : public WordsCopy2 {
public:
    explicit WordsBeforeReadCount(App& app)
        : WordsCopy2(app, {.savedTitle = "我的最愛 (",
                           .readAloud = {.passesPerWord = false,
                                         .restartLeadInMs = 1000,
                                         .lettersStep = false,
                                         .chineseSwitch = false,
                                         .chineseAtSpeechRate = true,
                                         .chineseWatchdogMs = 700,
                                         .progressCountsAsStart = false,
                                         .coverGuardMs = 30},
                           .heartOnGrey = true,
                           .emptyCover = false,
                           .hintSize = 12,
                           .secondHintSize = 12,
                           .boldHints = true}) {}
};

}  // namespace app
