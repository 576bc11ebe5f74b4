// Decoding a question set: a JSON array of past-exam questions, hundreds of
// kilobytes for the biggest, decoded each time the paper list is entered.
#pragma once

#include <string_view>

#include "exams/examQuestion.h"

namespace app::exams {

// The questions of the set in set order, each a new object. Elements that
// are no objects and questions without a number "ZZ" are skipped; a fault
// in the text keeps the questions before it; a text that is no whole array
// (one cut off included) gives none.
QuestionList decodeQuestionSet(std::string_view json);

}  // namespace app::exams
