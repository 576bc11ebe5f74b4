// What the past-exam screens hand each other: the chosen kind, section and
// paper, and the questions of the run and its wrong answers. The answer
// counts are the quiz state's rightNum and wrongNum.
#pragma once

#include <string>

#include "core/app.h"
#include "exams/examQuestion.h"

namespace app::exams {

struct ExamState {
    std::string select0;  // the exam kind
    std::string select1;  // the section
    // The text size of the rows of the section and paper lists, set by the
    // section screen as it builds (14.6 x ipadScale).
    double rowLabelSize = 14.6;
    // The paper's year, or the text "隨機試題" for a random test, from the
    // start of a run on.
    FieldValue select2;
    QuestionList quizArray;
    QuestionList wrongQuizArray;
};

inline ExamState& examState(App& app) {
    return app.moduleState<ExamState>();
}

}  // namespace app::exams
