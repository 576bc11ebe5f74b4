// Where the questions of each section come from, and the two fill-downs that
// give every question of a passage its passage and its word bank.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "exams/examQuestion.h"
#include "exams/examTexts.h"

namespace app::exams {

// The compiled-in set a section reads (a name for embeddedText) and, in a
// kind's main set, the "Type" of its questions; a section set of its own is
// read whole.
struct SectionSource {
    std::string_view set;
    std::optional<int> type;
};

// The source of `section` of `kind`, or nothing when the kind has no such
// section (which then has no questions).
std::optional<SectionSource> sourceOf(std::string_view kind, std::string_view section);

// Vocabulary sections are run shuffled question by question: "詞彙題",
// "對話題" and every name containing "詞彙題".
bool isVocabularySection(std::string_view section);

// The questions of a section, taken from `set` (all of it, or those of
// `type`) in set order, after the fill-downs of the section:
// - the passage fill-down, in every section but exactly "詞彙題" and
//   "對話題": a question with an empty "QQ" takes the "QQ" of the question
//   before it;
// - the option fill-down, in "文意選填" and "篇章結構": each of the fields
//   "A" to "S" that is empty takes the value that the question before it
//   has there.
// Each question is filled before the next one is looked at, so a passage or
// a word bank carries on until a question gives its own, across the end of a
// paper too. The questions are the set's own objects, filled in place.
QuestionList sectionQuestions(const QuestionList& set, std::optional<int> type,
                              std::string_view section);

// The text of the set named `name`, or "" when there is none.
using SetTexts = std::function<std::string_view(std::string_view name)>;

// The questions of `section` of `kind` from the sets of `texts` (the
// compiled-in data unless given). Decodes the one set that the section reads,
// afresh at each call.
QuestionList sectionQuestions(std::string_view kind, std::string_view section,
                              const SetTexts& texts = embeddedText);

}  // namespace app::exams
