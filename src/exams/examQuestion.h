// A past-exam question as a question set gives it, and how its fields read:
// options, stem, passage and the names of its pictures.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app::exams {

// A field as the data gives it: missing (null, and values of other JSON
// types, read as missing), a text or a number.
using FieldValue = std::variant<std::monostate, std::string, double>;

// Missing, "" and "null" count as empty; any number does not.
bool isEmpty(const FieldValue& value);

// The field as text: a number in decimal ("21", "2.5"), "" when missing.
std::string fieldText(const FieldValue& value);

// The fields the option fill-down walks, "A" to "S". They include the
// question's id "N", stem "Q" and answer "R", which is why no question has
// an option after "L".
inline constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRS";
inline constexpr size_t kMaxOptions = 12;

struct Question {
    double ZZ = 0;                                    // the exam year in the ROC calendar
    std::optional<double> Type;                       // the section number, in a main set
    FieldValue QQ;                                    // the passage, in sentence markup
    std::array<FieldValue, kLetters.size()> letters;  // "A" to "S"
    // The place (from 1) in the list that the latest run was numbered in;
    // 0 until a run holds the question.
    int NN = 0;

    // The field of letter `c`, one of kLetters.
    FieldValue& field(char c) { return letters[kLetters.find(c)]; }
    const FieldValue& field(char c) const { return letters[kLetters.find(c)]; }

    std::string id() const { return fieldText(field('N')); }
    // "R" is "#": the question stays in the data but is never put into a run.
    bool neverAsked() const;
};

using QuestionPtr = std::shared_ptr<Question>;
using QuestionList = std::vector<QuestionPtr>;

// The options' texts in letter order: the fields from "A" up to the first
// missing one, at most "A" to "L". An option of empty text counts.
std::vector<std::string> options(const Question& q);

// Whether option `index` (from 0 for "A") is the one "R" names.
bool isRight(const Question& q, size_t index);

bool hasPassage(const Question& q);
// A passage of one or two spaces: only its picture is shown.
bool isPictureOnlyPassage(const Question& q);

// The stem as the question screen lays it out, made on a copy: a number
// becomes its text, one leading space is dropped, an empty stem is "". In a
// question with a passage, a stem that is only a blank's number (1 to 10,
// alone or followed by "為") becomes the prompt "(n)* 為", and every ")為"
// becomes ")* 為", which shows the number in red.
std::string stemText(const Question& q);

// The bundle paths the question's pictures are looked for at, in the order
// they are tried; the first that exists is shown. None for a question whose
// id is no plain file name.
std::vector<std::string> passagePictureNames(const Question& q);
std::vector<std::string> questionPictureNames(const Question& q);
// The picture of option `index` (from 0 for "A"). ".png" is not tried.
std::vector<std::string> optionPictureNames(const Question& q, size_t index);

}  // namespace app::exams
