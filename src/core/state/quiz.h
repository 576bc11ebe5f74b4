// The globals of a quiz run: set by the quiz menu and each quiz screen,
// read by the results screen. The past-exam and old-bank runs count their
// answers in rightNum and wrongNum too; the kinds of run never overlap.
#pragma once

#include <array>
#include <optional>

#include "core/wordRecord.h"
#include "engine/platform.h"

namespace app {

struct QuizState {
    // 1 "英翻中", 2 "中翻英", 3 "拼字", 4 "熟悉度".
    int quizMode = 1;
    // The size of the run: the number of entries of showWords.
    int wordsCount = 0;
    int rightNum = 0;
    int wrongNum = 0;
    // The words answered wrongly, in the order of the wrong answers. Absent
    // until a quiz screen has been built.
    std::optional<WordList> wrongWordsArray;
    // How many words the familiarity run rated 1 "低", 2 "中", 3 "高", at
    // index 0, 1, 2.
    std::array<int, 3> memoryCountArray{};
    // The spelling quiz's judgement: nothing until the word is judged.
    std::optional<bool> isRight;
    // The spelling quiz's answer field while that screen shows; the screen
    // owns it and clears this as it is left.
    engine::NativeTextInput* textField = nullptr;
};

}  // namespace app
