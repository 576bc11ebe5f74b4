// Building the question list of a past-exam run from the listed papers of a
// section: one paper or the random test over all of them, optionally only
// the bookmarked questions, shuffled by question or by passage.
#pragma once

#include <nlohmann/json.hpp>
#include <random>
#include <string_view>
#include <vector>

#include "exams/examPapers.h"

namespace app::exams {

// A random test takes about this many questions (see buildRun).
inline constexpr size_t kRandomTestSize = 50;

// Fisher–Yates: for i from the last element down to the second, exchange it
// with an element drawn uniformly from the first up to it.
template <typename T>
void shuffle(std::vector<T>& items, std::mt19937& random) {
    for (size_t i = items.size(); i-- > 1;)
        std::swap(items[i], items[std::uniform_int_distribution<size_t>(0, i)(random)]);
}

// The passage groups of a run, in run order. The first question opens the
// first group; a later question opens a new one when a question follows it
// whose "QQ" equals its own and its own differs from the one before it.
// Every other question joins the group before, so a passage with a single
// question in the run, and the run's last question, join the group before.
std::vector<QuestionList> passageGroups(const QuestionList& run);

// The run of row `position` of the paper list: 0 is the random test over
// every listed paper, k the k-th listed paper.
// - Numbers each question's "NN" with its place in the paper's run list (in
//   the joined run lists for the random test), before anything is left out
//   or shuffled: neighbours in the paper keep neighbouring numbers.
// - With `bookmarkedOnly`, keeps only the bookmarked questions.
// - Vocabulary sections shuffle the questions; the random test keeps the
//   first 50. Other sections shuffle the passage groups, each keeping its
//   order; the random test joins groups until it holds more than 50, so the
//   group that passes 50 stays whole.
// The caller seeds `random` first. Empty when the position lists no paper or
// nothing is left to ask: such a run is not started.
QuestionList buildRun(const std::vector<Paper>& listed, size_t position, bool bookmarkedOnly,
                      const nlohmann::json& bookmarks, std::string_view section,
                      std::mt19937& random);

// The order in which a question's `count` options are shown: the option
// numbers 1 to count, shuffled.
std::vector<int> optionOrder(size_t count, std::mt19937& random);

}  // namespace app::exams
