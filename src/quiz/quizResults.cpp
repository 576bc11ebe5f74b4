/*
 * Decides what a results screen shows and moves the wrong-word counters on after a run. The
 * choices follow from the quiz mode or from the previous scene's name. updateWrongCounters edits
 * the caller's JSON in place and reads old values through counterValue; loading and saving that
 * JSON is left to the caller.
 */
#include "quiz/quizResults.h"

#include <algorithm>
#include <cmath>

#include "core/accuracy.h"
#include "core/records.h"

namespace app::quiz {

namespace {

// Text and numbers are both accepted: "3" and 3 give 3, while "x", 2.5, 7 and other JSON types
// give 0.
int counterValue(const nlohmann::json& value) {
    std::optional<double> n;
    if (value.is_string())
        n = parseNumber(value.get<std::string>());
    else if (value.is_number())
        n = value.get<double>();
    if (!n || *n != std::floor(*n) || *n < 0 || *n > 4) return 0;
    return static_cast<int>(*n);
}

}  // namespace

std::string percentText(int accuracy) {
    return std::to_string(accuracy) + "%";
}

std::string cheerLine(int accuracy) {
    return accuracy == 100 ? "太棒了！" : "繼續加油！";
}

std::string modeLine(int quizMode) {
    switch (quizMode) {
        case 1:
            return "英翻中";
        case 2:
            return "中翻英";
        case 3:
            return "拚字";
        default:
            return "";
    }
}

bool showsAccuracy(int quizMode) {
    return quizMode != 4;
}

bool showsTally(const std::string& previousScene) {
    return previousScene == kFamiliarityRun;
}

bool showsReview(const std::optional<WordList>& wrongWordsArray, const std::string& previousScene) {
    return wrongWordsArray && !wrongWordsArray->empty() && previousScene != kFamiliarityRun &&
           previousScene != kOldBankQuiz;
}

bool clearsWrongWords(const std::string& previousScene) {
    return previousScene == kOldBankQuiz;
}

std::string confirmTarget(const std::string& previousScene, const std::string& wordList) {
    return previousScene == kOldBankQuiz ? "pastExam0" : wordList;
}

int runShare(int rightNum, int wrongNum, int wordsCount) {
    // The order changes here: roundedShare takes the total second and the wrong answers last.
    return roundedShare(rightNum, wordsCount, wrongNum);
}

std::string wrongCountersFile(int levelSelect) {
    return "wrong_words" + std::to_string(levelSelect) + ".json";
}

void updateWrongCounters(nlohmann::json& counters, const WordList& run,
                         const WordList& wrongWords) {
    // Indexing an array by a text key would throw, so JSON that is no object is left untouched.
    if (!counters.is_object()) return;
    for (const WordPtr& word : run) {
        if (!word) continue;
        const std::string key = std::to_string(word->Num);
        const int now = counters.contains(key) ? counterValue(counters[key]) : 0;
        // A word listed twice moves twice, so 1 becomes 3; a counter at 4 stays there.
        if (now < 4) counters[key] = std::to_string(now == 0 ? 4 : now + 1);
    }
    // Runs after the loop above so that a miss wins: a word at 3 first becomes 4, then "1".
    for (const WordPtr& word : wrongWords)
        if (word) counters[std::to_string(word->Num)] = "1";
}

}  // namespace app::quiz
