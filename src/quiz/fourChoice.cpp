#include "quiz/fourChoice.h"

#include <algorithm>

#include "core/strings.h"
#include "quiz/quizRun.h"

namespace app::quiz {

namespace {

// Takes a uniformly drawn element out of `items` (their order is not kept).
size_t takeAny(std::vector<size_t>& items, std::mt19937& random) {
    std::uniform_int_distribution<size_t> pick(0, items.size() - 1);
    const size_t at = pick(random);
    const size_t taken = items[at];
    items[at] = items.back();
    items.pop_back();
    return taken;
}

}  // namespace

Direction directionOf(int quizMode) {
    return quizMode == 2 ? Direction::ChineseToEnglish : Direction::EnglishToChinese;
}

FourChoice::FourChoice(const WordList& words, Direction direction) : direction_(direction) {
    for (const WordPtr& w : words)
        if (isAskable(w)) entries_.push_back({w, withoutStars(w->A), withoutStars(w->C)});
    for (size_t i = 0; i < entries_.size(); ++i) notAsked_.push_back(i);
}

const std::string& FourChoice::questionOf(const Entry& e) const {
    return direction_ == Direction::EnglishToChinese ? e.english : e.meaning;
}

const std::string& FourChoice::answerOf(const Entry& e) const {
    return direction_ == Direction::EnglishToChinese ? e.meaning : e.english;
}

bool FourChoice::alsoRight(const std::string& candidate, const std::string& question) const {
    if (direction_ == Direction::ChineseToEnglish) {
        // A word, or the beginning of a longer word, that carries the asked
        // meaning is right too.
        return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
            return e.meaning == question && string::starts(e.english, candidate);
        });
    }
    // A meaning of the asked word, from a record of that word or of any
    // other word that shares it.
    const bool meansTheWord = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.english == question && e.meaning == candidate;
    });
    if (meansTheWord) return true;
    // The meaning of the last word of the run that begins with the candidate
    // must not be the question itself.
    for (auto e = entries_.rbegin(); e != entries_.rend(); ++e)
        if (string::starts(e->word->A, candidate)) return e->word->C == question;
    return false;
}

std::optional<Question> FourChoice::next(std::mt19937& random) {
    if (notAsked_.empty()) return std::nullopt;
    // Drawn among those not yet asked, in the run's order.
    std::uniform_int_distribution<size_t> pickWord(0, notAsked_.size() - 1);
    const auto askedAt = notAsked_.begin() + static_cast<std::ptrdiff_t>(pickWord(random));
    const size_t asked = *askedAt;
    notAsked_.erase(askedAt);

    const Entry& entry = entries_[asked];
    const int correctSlot = std::uniform_int_distribution<int>(1, 4)(random);
    Question q{entry.word, questionOf(entry), correctSlot, {}};
    q.options[correctSlot - 1] = answerOf(entry);

    // Every other word of the run, asked or not, gives one candidate.
    pool_.clear();
    for (size_t i = 0; i < entries_.size(); ++i)
        if (i != asked) pool_.push_back(i);
    for (int slot = 1; slot <= 4; ++slot) {
        if (slot == q.correctSlot) continue;
        while (!pool_.empty()) {
            const size_t from = takeAny(pool_, random);
            const std::string& candidate = answerOf(entries_[from]);
            const bool repeated = std::any_of(q.options.begin(), q.options.end(),
                                              [&](const auto& o) { return o == candidate; });
            if (repeated || alsoRight(candidate, q.text)) continue;
            q.options[slot - 1] = candidate;
            break;
        }
    }
    return q;
}

}  // namespace app::quiz
