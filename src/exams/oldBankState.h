// What the old question bank's year list hands its quiz: the decoded bank,
// its grouping and the run chosen. The bank number is `state.exams.selectType`.
#pragma once

#include <vector>

#include "core/app.h"
#include "exams/oldBank.h"

namespace app::exams {

struct OldBankState {
    // 0 for a random test over the whole bank, else a year-set number.
    size_t selectYear = 0;
    // A run of the chosen year set's bookmarked questions only.
    bool saveMode = false;
    std::vector<oldBank::BankQuestionPtr> testData10;
    oldBank::Grouping testData1;
};

inline OldBankState& oldBankState(App& app) {
    return app.moduleState<OldBankState>();
}

}  // namespace app::exams
