// The papers of a section: what the paper list shows and what each row runs.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "exams/examQuestion.h"

namespace app::exams {

// A maximal run of consecutive questions of one year.
struct Paper {
    double year = 0;         // "ZZ"
    QuestionList questions;  // never-asked questions included
};

// The section's questions split into papers, in list order. A year that
// occurs in two stretches gives two papers.
std::vector<Paper> papersOf(const QuestionList& questions);

// The papers the list offers: those of two or more questions.
std::vector<Paper> listedPapers(const std::vector<Paper>& papers);

// The papers of the section's questions that the list offers.
std::vector<Paper> listedPapers(const QuestionList& questions);

// What a paper's row runs: its questions without the never-asked ones.
QuestionList runList(const Paper& paper);

// Whether the bookmark map (question id to 1) marks the question.
bool isBookmarked(const Question& q, const nlohmann::json& bookmarks);

// How many questions of the paper's run list are bookmarked.
int bookmarkCount(const Paper& paper, const nlohmann::json& bookmarks);

}  // namespace app::exams
