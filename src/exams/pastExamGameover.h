// The results of a past-exam run "測試結果": the right and wrong answers,
// the accuracy and a word of praise or encouragement, with "錯誤複習" (a run
// of the questions answered wrongly, when there are any), "再次測驗" (the
// same run again) and "返 回" (the paper list). Each build records the
// attempt in the history, unless nothing was answered.
#pragma once

#include "core/app.h"
#include "exams/examState.h"
#include "lib/screen.h"

namespace app::exams {

class PastExamGameover : public Screen {
public:
    explicit PastExamGameover(App& app);

    // The screen's vertical unit: the aspect factor, or less where the
    // column of `buttons` would otherwise run into the bottom inset (on a
    // wide screen such as 4:3), so that the last one ends half a gap above it.
    static double verticalUnit(const LayoutState& layout, size_t buttons);

private:
    void build() override;
    void addCounts(double y);
    void addAccuracy(double y, int percent);
    void addButtons(double y, double unit);

    ExamState& exam_;
};

}  // namespace app::exams
