/*
 * Supplies the small rules used while a run is prepared and shown. shuffleWords and countWrong
 * change the caller's data in place, while the others return a value. No state is kept between
 * calls.
 */
#include "quiz/quizRun.h"

#include <algorithm>
#include <cmath>

#include "core/records.h"

namespace app::quiz {

bool isAskable(const WordPtr& word) {
    return word && !word->A.empty();
}

void shuffleWords(WordList& words, std::mt19937& random) {
    // Stopping at 1 keeps i - 1 from wrapping around on an empty list.
    for (size_t i = words.size(); i > 1; --i) {
        std::uniform_int_distribution<size_t> pick(0, i - 1);
        std::swap(words[i - 1], words[pick(random)]);
    }
}

std::string withoutStars(std::string text) {
    std::erase(text, '*');
    return text;
}

std::string questionCounter(int number, int wordsCount) {
    return std::to_string(number) + "/" + std::to_string(wordsCount);
}

MarkerPlaces markerPlaces(const std::string& mode10, const std::string& mode4,
                          bool familiarityRun) {
    const double rightEnd = 305, leftOfIt = 275;
    MarkerPlaces places;
    if (!familiarityRun && parseNumber(mode10) != 2.0) places.familiarity = rightEnd;
    // Decided after the familiarity button, whose place it depends on: the heart stands at 275
    // beside it, or at 305 without it.
    if (parseNumber(mode4) != 2.0) places.heart = places.familiarity ? leftOfIt : rightEnd;
    return places;
}

double shrinkToFit(double size, double maxHeight, int maxSteps,
                   const std::function<double(double)>& heightAt) {
    // The step limit wins over the fit: size 20 with 3 steps ends at 18.5 even if that is still
    // too tall.
    for (int step = 0; step < maxSteps && heightAt(size) > maxHeight; ++step) size -= 0.5;
    return size;
}

engine::Color themeTint(double r, double g, double b, double alpha) {
    // Clamped first, since the root of a negative value is NaN; 0.25 becomes 0.5.
    auto root = [](double v) { return std::sqrt(std::clamp(v, 0.0, 1.0)); };
    return {root(r), root(g), root(b), alpha};
}

void countWrong(int& wrongNum, std::optional<WordList>& wrongWordsArray, const WordPtr& word) {
    if (!wrongWordsArray) wrongWordsArray.emplace();
    ++wrongNum;
    wrongWordsArray->push_back(word);
}

}  // namespace app::quiz
