/*
 * Turns the old bank's JSON into questions and answers the year list's and quiz's needs from them.
 * decode builds shared BankQuestion objects, group sorts pointers to the same objects into banks
 * and year sets, runList picks a run from these, and fillSlots shuffles one question's options.
 * Because the objects are shared, the position that group writes into each question is visible
 * through every list that holds it. group must therefore run before a bookmark key is made from a
 * question.
 */
#include "exams/oldBank.h"

#include <simdjson.h>

#include <cmath>
#include <limits>

#include "lib/pastExamBookmarks.h"

namespace app::exams::oldBank {

using json = nlohmann::json;

namespace {

constexpr std::string_view kLetters = "ABCDE";

// A whole number that a long holds; none for anything else.
std::optional<long> wholeNumber(simdjson::dom::element value) {
    double v = 0;
    // simdjson's get returns an error code, so a true result means failure, here and in the
    // helpers below.
    if (!value.is_number() || value.get_double().get(v)) return std::nullopt;
    // A number written as 105.0 passes as 105, while 105.5 is refused. The bound 1e15 lies below
    // 2^53, so a double holds each accepted whole number exactly and the cast loses nothing.
    if (!std::isfinite(v) || v != std::floor(v) || std::abs(v) > 1e15) return std::nullopt;
    return static_cast<long>(v);
}

std::optional<long> wholeNumber(simdjson::dom::object object, std::string_view key) {
    simdjson::dom::element value;
    if (object.at_key(key).get(value)) return std::nullopt;
    return wholeNumber(value);
}

// Copies the text out, because the view points into the parser's memory, which ends with decode.
std::optional<std::string> textOf(simdjson::dom::object object, std::string_view key) {
    std::string_view text;
    if (object.at_key(key).get_string().get(text)) return std::nullopt;
    return std::string(text);
}

// "R" as a letter "A" to "E" or as a number 1 to 5.
std::optional<size_t> rightOption(simdjson::dom::object object) {
    // A text "R" is settled here and never tried as a number: "C" gives 2, while "c", "AB" or "3"
    // in quotes give none.
    if (auto letter = textOf(object, "R")) {
        const size_t at =
            letter->size() == 1 ? kLetters.find((*letter)[0]) : std::string_view::npos;
        if (at != std::string_view::npos) return at;
        return std::nullopt;
    }
    // Numbers count from 1 and options from 0, so 3 becomes 2, the same option as "C".
    if (auto n = wholeNumber(object, "R"); n && *n >= 1 && *n <= static_cast<long>(kSlots))
        return static_cast<size_t>(*n - 1);
    return std::nullopt;
}

// The search resumes behind the inserted text, so a replacement that itself contains `from` is not
// replaced again and the loop ends. `from` must not be empty, as an empty text is found at every
// position.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// simdjson, as for the word books: the bank is decoded afresh at every visit
// of the year list, which took 0.27 of a frame for 1,500 questions with
// nlohmann's parser and takes 0.12 with this one (bench/oldBankBench).
std::vector<BankQuestionPtr> decode(std::string_view text) {
    std::vector<BankQuestionPtr> out;
    simdjson::dom::parser parser;
    // simdjson reads a little past the end of its input, so the text is copied into a buffer with
    // the padding it needs.
    const simdjson::padded_string padded(text);
    simdjson::dom::array items;
    if (parser.parse(padded).get_array().get(items)) return out;
    for (simdjson::dom::element item : items) {
        simdjson::dom::object object;
        if (item.get_object().get(object)) continue;
        const auto unit = wholeNumber(object, "unit");
        const auto year = wholeNumber(object, "ZZ");
        auto stem = textOf(object, "Q");
        // The range check comes before the cast to int below, since a long can be wider than an
        // int.
        if (!unit || !year || !stem || *unit < std::numeric_limits<int>::min() ||
            *unit > std::numeric_limits<int>::max())
            continue;
        auto q = std::make_shared<BankQuestion>();
        // A missing exam name or option does not drop the question; it becomes an empty text,
        // which the quiz treats as an absent option.
        q->Z = textOf(object, "Z").value_or("");
        q->ZZ = *year;
        q->unit = static_cast<int>(*unit);
        q->Q = std::move(*stem);
        for (size_t k = 0; k < kSlots; ++k)
            q->options[k] = textOf(object, kLetters.substr(k, 1)).value_or("");
        q->right = rightOption(object);
        out.push_back(std::move(q));
    }
    return out;
}

const std::vector<YearSet>& Grouping::bankSets(int bank) const {
    // Gives the returned reference something lasting to refer to when the bank number is out of
    // range.
    static const std::vector<YearSet> kNone;
    // The test for at least 1 comes first, so a negative number never reaches the unsigned cast,
    // where it would turn huge.
    return bank >= 1 && static_cast<size_t>(bank) <= banks.size() ? banks[bank - 1] : kNone;
}

// The pointer leads into this grouping's own vectors and is valid only while they stay unchanged.
const YearSet* Grouping::yearSet(int bank, size_t number) const {
    const auto& sets = bankSets(bank);
    return number >= 1 && number <= sets.size() ? &sets[number - 1] : nullptr;
}

// One pass that compares each question with the one before it. Units 1, 1, 2 with years 105, 106,
// 106 give bank 1 the sets 105 and 106, and bank 2 its own set 106. Since only neighbours are
// compared, a unit or year that comes back later opens a new bank or set instead of joining the
// earlier one.
Grouping group(const std::vector<BankQuestionPtr>& questions) {
    Grouping g;
    const BankQuestion* previous = nullptr;
    for (const BankQuestionPtr& q : questions) {
        const bool opensBank = !previous || q->unit != previous->unit;
        if (opensBank) g.banks.emplace_back();
        // A new bank needs a set even when the year did not change; without opensBank here, the
        // back() below would be called on an empty bank.
        if (opensBank || q->ZZ != previous->ZZ) g.banks.back().push_back({.year = q->ZZ});
        YearSet& set = g.banks.back().back();
        set.questions.push_back(q);
        q->No = static_cast<int>(set.questions.size());
        previous = q.get();
    }
    return g;
}

std::string bankTitle(int bank) {
    static const char* const kTitles[] = {"學測字彙題庫", "指考字彙題庫", "統測字彙題庫",
                                          "國中教育會考"};
    return bank >= 1 && bank <= 4 ? kTitles[bank - 1] : "";
}

// The note in brackets depends on the row's place, not its year: in bank 4 rows 1 to 5 go without
// it and row 6 onward carry it, so it relies on the order of the data.
std::string rowLabel(int bank, size_t number, long year) {
    return std::to_string(year) + (bank == 4 && number >= 6 ? " 學年度 (基測)" : " 學年度");
}

// Bookmarks are looked up by exactly this text; another format would no longer match the ones
// already stored.
std::string bookmarkKey(int bank, long year, int position) {
    return std::to_string(bank) + "_" + std::to_string(year) + "_" + std::to_string(position);
}

int bookmarkCount(const json& map, int bank, const YearSet& set) {
    int count = 0;
    // Walks the set's positions rather than the map, so a stored key whose position lies beyond
    // the set is not counted.
    for (size_t p = 1; p <= set.questions.size(); ++p)
        count += pastExamBookmarks::check(map, bookmarkKey(bank, set.year, static_cast<int>(p)));
    return count;
}

std::string yearSuffix(const BankQuestion& q) {
    return " (" + std::to_string(q.ZZ) + "年" + q.Z + ")";
}

size_t draw(std::mt19937& random, size_t size) {
    // Both ends of the distribution are included, hence size - 1. A size of 0 would wrap to the
    // largest index, so callers check for empty lists first.
    return std::uniform_int_distribution<size_t>(0, size - 1)(random);
}

std::vector<BankQuestionPtr> runList(const std::vector<BankQuestionPtr>& bank,
                                     const Grouping& grouping, int bankNumber, size_t yearSet,
                                     bool bookmarkedOnly, const json& bookmarks,
                                     std::mt19937& random) {
    std::vector<BankQuestionPtr> run;
    // The random test is decided before the grouping is consulted, so bankNumber and
    // bookmarkedOnly have no effect on it.
    if (yearSet == 0) {
        if (bank.empty()) return run;
        // Each draw is independent: a question can appear twice, and a bank of one question gives
        // it 15 times.
        for (int k = 0; k < kRandomTestSize; ++k) run.push_back(bank[draw(random, bank.size())]);
        return run;
    }
    const YearSet* set = grouping.yearSet(bankNumber, yearSet);
    if (!set) return run;
    for (const BankQuestionPtr& q : set->questions) {
        if (!bookmarkedOnly ||
            pastExamBookmarks::check(bookmarks, bookmarkKey(bankNumber, q->ZZ, q->No)))
            run.push_back(q);
    }
    return run;
}

Slots fillSlots(const BankQuestion& q, std::mt19937& random) {
    Slots slots;
    if (q.right) slots.rightText = q.options[*q.right];
    std::vector<std::string> left(q.options.begin(), q.options.end());
    // Each pick leaves `left`, so it shrinks from five texts to one. With {a, b, c, d, ""}, pick 2
    // puts c in slot 0 and leaves {a, b, d, ""}; pick 3 then puts the empty text in slot 1. An
    // absent option can thus land in any slot.
    for (size_t slot = 0; slot < kSlots; ++slot) {
        const size_t pick = draw(random, left.size());
        slots.texts[slot] = left[pick];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
        // The right slot is found by text, as the pick no longer tells which option it came from.
        // The test for empty keeps `right` unset when "R" names an option without text.
        if (q.right && !slots.texts[slot].empty() && slots.texts[slot] == slots.rightText)
            slots.right = slot;
    }
    return slots;
}

std::string translationSentence(const BankQuestion& q) {
    std::string sentence = q.Q;
    // The blank is filled before the stars go, so stars in the option's text are removed too.
    // Without a right option the blank is simply deleted.
    replaceAll(sentence, "_", q.right ? q.options[*q.right] : "");
    replaceAll(sentence, "*", "");
    return sentence;
}

}  // namespace app::exams::oldBank
