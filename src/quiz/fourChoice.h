// The four-choice quiz's questions: each word of the run asked once in a
// random order, with the right answer in a random slot and three other
// answers of the run around it. No question offers two right options or two
// equal ones: a candidate that would be a second right answer, or repeats
// one already placed, is set aside and another is drawn. Each candidate is
// drawn once, so a run where most words share one answer ends with fewer
// than four options rather than never.
#pragma once

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/wordRecord.h"

namespace app::quiz {

// Mode 1 "英翻中" asks the word and offers meanings; mode 2 "中翻英" asks a
// meaning and offers words. Any other mode reads as 1.
enum class Direction { EnglishToChinese, ChineseToEnglish };
Direction directionOf(int quizMode);

struct Question {
    WordPtr word;      // the record asked
    std::string text;  // the question as shown: "A" or "C" without "*"
    int correctSlot;   // 1 to 4, slot 1 on top
    // Without "*"; an empty slot when the run had no fitting answer left.
    std::array<std::optional<std::string>, 4> options;

    const std::string& answer() const { return *options[correctSlot - 1]; }
};

class FourChoice {
public:
    // `words` is the run in its shuffled order; records without a word are
    // left out.
    FourChoice(const WordList& words, Direction direction);

    // The next question, its word drawn among those not asked yet; absent
    // once every word has been asked.
    std::optional<Question> next(std::mt19937& random);
    size_t remaining() const { return notAsked_.size(); }

private:
    struct Entry {
        WordPtr word;
        std::string english, meaning;  // "A" and "C" without "*"
    };
    const std::string& questionOf(const Entry& e) const;
    const std::string& answerOf(const Entry& e) const;
    // Whether the candidate would be a second right answer to `question`.
    bool alsoRight(const std::string& candidate, const std::string& question) const;

    Direction direction_;
    std::vector<Entry> entries_;
    std::vector<size_t> notAsked_;
    std::vector<size_t> pool_;  // reused by every question
};

}  // namespace app::quiz
