// Rules that the three quiz screens share: which records a run can ask, the
// run's order, the texts as shown, the counter, the question box's tint, and
// how a wrong answer is kept for the results screen.
#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>

#include "core/wordRecord.h"
#include "engine/color.h"

namespace app::quiz {

// A record can be asked only with a word: one without "A" could never be
// judged and would stall the run, and "" must never key a word map.
bool isAskable(const WordPtr& word);

// Shuffles the run in place, each order equally likely: every position from
// the last down to the second swaps with one drawn from the first up to it.
void shuffleWords(WordList& words, std::mt19937& random);

// The word or meaning without the red-word marks ("*") of the sentence
// markup, as questions and options show them.
std::string withoutStars(std::string text);

// "3/12": the question on show and the size of the run.
std::string questionCounter(int number, int wordsCount);

// The title bar's markers for the asked word, by their x (absent: not
// shown). The records "page07_mode10" and "page07_mode4" hide the
// familiarity button and the heart when they read 2; the familiarity run has
// no familiarity button and keeps its heart at the right end.
struct MarkerPlaces {
    std::optional<double> familiarity, heart;
};
MarkerPlaces markerPlaces(const std::string& mode10, const std::string& mode4, bool familiarityRun);

// A question's text size: from `size`, 0.5 smaller while the text at that
// size is taller than `maxHeight`, at most `maxSteps` times.
double shrinkToFit(double size, double maxHeight, int maxSteps,
                   const std::function<double(double size)>& heightAt);

// The question box: the theme colour's square roots, lighter, at `alpha`.
engine::Color themeTint(double r, double g, double b, double alpha);

// A wrong answer: one more in wrongNum, and the record added to
// wrongWordsArray (made when absent), in the order of the mistakes.
void countWrong(int& wrongNum, std::optional<WordList>& wrongWordsArray, const WordPtr& word);

}  // namespace app::quiz
