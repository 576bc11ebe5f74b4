// The old question bank: past-exam vocabulary questions in four banks, each
// bank a run of year sets (consecutive questions of one exam year). The
// rules here group the bank, label the year list's rows, count bookmarks,
// build a run and fill a question's option slots; the year list and the
// quiz screen wire them.
#pragma once

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace app::exams::oldBank {

inline constexpr size_t kSlots = 5;

struct BankQuestion {
    std::string Z;  // the exam's name, "學測"
    long ZZ = 0;    // the exam year
    int unit = 0;   // the bank number
    std::string Q;  // the stem; "_" is the blank
    // "A" to "E"; "E" is empty when the question has four options.
    std::array<std::string, kSlots> options;
    // The option "R" names, from 0; none when "R" names no option.
    std::optional<size_t> right;
    int No = 0;  // the position in its year set, from 1 (set by the grouping)
};
using BankQuestionPtr = std::shared_ptr<BankQuestion>;

// The decoded bank in array order. Elements that are no question (not an
// object, no whole "unit" or "ZZ", no text "Q") are left out; a text that is
// no JSON array decodes as an empty bank.
std::vector<BankQuestionPtr> decode(std::string_view text);

struct YearSet {
    long year = 0;
    std::vector<BankQuestionPtr> questions;  // by position
};
// The year sets of each bank: banks numbered from 1 in array order, each a
// run of equal "unit"; inside a bank a new set opens wherever "ZZ" changes.
// Sets the "No" of every question.
struct Grouping {
    std::vector<std::vector<YearSet>> banks;  // index 0 is bank 1

    // Bank `bank`'s year sets; none for a bank the data does not hold.
    const std::vector<YearSet>& bankSets(int bank) const;
    // Year set `number` (from 1) of bank `bank`, or null.
    const YearSet* yearSet(int bank, size_t number) const;
};
Grouping group(const std::vector<BankQuestionPtr>& questions);

// The title bar of bank `bank`, "" for a number without one.
std::string bankTitle(int bank);

// The year list's label of year set `number` (from 1) of bank `bank`.
std::string rowLabel(int bank, size_t number, long year);

// The bookmark key of the question at `position` of the year set: "2_105_7".
std::string bookmarkKey(int bank, long year, int position);
inline std::string bookmarkKey(const BankQuestion& q) {
    return bookmarkKey(q.unit, q.ZZ, q.No);
}

// How many positions of the set the map bookmarks (value 1) in bank `bank`.
int bookmarkCount(const nlohmann::json& map, int bank, const YearSet& set);

// What the quiz shows after the stem: " (107年學測)".
std::string yearSuffix(const BankQuestion& q);

// The questions of a run: 15 drawn from the whole bank with replacement for
// year set 0; else the set's questions in order, only the bookmarked ones
// when `bookmarkedOnly`. `bank` is every question of the bank in array order.
inline constexpr int kRandomTestSize = 15;
std::vector<BankQuestionPtr> runList(const std::vector<BankQuestionPtr>& bank,
                                     const Grouping& grouping, int bankNumber, size_t yearSet,
                                     bool bookmarkedOnly, const nlohmann::json& bookmarks,
                                     std::mt19937& random);

// A question's option slots as shown: each slot takes one of the options not
// yet placed, at random. Only the question's own options are placed; the
// right option's text only tells which slot is right (the later one when
// two options read the same). Empty texts stand for an absent "E".
struct Slots {
    std::array<std::string, kSlots> texts;
    std::optional<size_t> right;  // from 0
    std::string rightText;
};
Slots fillSlots(const BankQuestion& q, std::mt19937& random);

// The size of an option text: 17, then down one step at a time to 12 (each
// divided by the aspect factor `a`) while the text wrapped at 190 is more
// than 30 high. `heightAt(size)` measures it.
template <typename Measure>
double optionTextSize(double a, Measure heightAt) {
    double size = 17;
    while (size > 12 && heightAt(size / a) > 30) size -= 1;
    return size / a;
}

// The sentence "翻 譯" translates: the stem with each "_" replaced by the right
// option's text and every "*" removed.
std::string translationSentence(const BankQuestion& q);

// A uniform draw of an index below `size` (size > 0).
size_t draw(std::mt19937& random, size_t size);

}  // namespace app::exams::oldBank
