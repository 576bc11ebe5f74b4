// The results screen's rules: the accuracy and its texts, what the screen
// shows after each kind of run, where its buttons go, and the per-book
// wrong-word counters of the second results screen.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/accuracy.h"
#include "core/wordRecord.h"

namespace app::quiz {

// The share of right answers (core/accuracy.h).
using app::accuracy;
// "100%".
std::string percentText(int accuracy);
// "太棒了！" for a perfect run, else "繼續加油！".
std::string cheerLine(int accuracy);
// "英翻中", "中翻英" or "拚字" for modes 1 to 3, else "".
std::string modeLine(int quizMode);

// The previous scene that marks each kind of run.
inline constexpr const char* kFamiliarityRun = "gameplayMemory";
inline constexpr const char* kOldBankQuiz = "pastExam";

// The accuracy block shows unless the run was a familiarity run (mode 4);
// the familiarity tally shows after a familiarity run.
bool showsAccuracy(int quizMode);
bool showsTally(const std::string& previousScene);
// "錯誤複習" shows when words were missed in a quiz of words.
bool showsReview(const std::optional<WordList>& wrongWordsArray, const std::string& previousScene);
// After the old bank's quiz the missed words are cleared (absent).
bool clearsWrongWords(const std::string& previousScene);
// Where "確 認" goes: the old bank's year list after its quiz, else the word
// list (`wordList`, the study state's list screen).
std::string confirmTarget(const std::string& previousScene, const std::string& wordList);

// The second results screen's accuracy: a share of all the run's words,
// rounded up, with the same guard as accuracy().
int runShare(int rightNum, int wrongNum, int wordsCount);
// Its per-book counters: "wrong_words" + the book's index + ".json".
std::string wrongCountersFile(int levelSelect);
// Its counters by "Num" (texts "1" to "4"): each word of the run below 4
// goes up by one, a word at 0 (never counted) to 4; each missed word to "1".
// A counter that is no whole number from 0 to 4 counts as 0.
void updateWrongCounters(nlohmann::json& counters, const WordList& run, const WordList& wrongWords);

}  // namespace app::quiz
