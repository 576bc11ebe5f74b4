// The attempt history as the paper list and the statistics screen read it:
// the file pastExamStatistics.json, one list of attempts for each exam kind
// and section, newest first.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "exams/attemptHistory.h"
#include "exams/examQuestion.h"

namespace app::exams {

struct Attempt {
    FieldValue n;   // the paper's year, or the text "隨機試題"
    int r = 0;      // right answers
    int w = 0;      // wrong answers
    std::string t;  // when it ended, "2027-03-04 18:05"
};

// The attempts under `key` in their stored order. A value that is no list
// gives none, an entry that is no object is skipped, and a count that is no
// whole number from 0 up reads as 0.
std::vector<Attempt> attemptsOf(const nlohmann::json& history, const std::string& key);

// How the lists name a paper: "隨機試題", or the year and "年考古題".
std::string paperTitle(const FieldValue& n);

}  // namespace app::exams
