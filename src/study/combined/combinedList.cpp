/*
 * Turns a list request into records: the mode picks the word numbers, `addAt` resolves them
 * against the book, and the order then rearranges the result. The sorts are stable, so words that
 * rank alike keep the order their source gave them. The title and the word cleaning are separate
 * text rules that do not touch the records.
 */
#include "study/combined/combinedList.h"

#include <algorithm>

namespace app {

namespace {

void addAt(const WordList& book, int number, WordList& out) {
    // Numbers count from 1, so number 36 is index 35. Testing for less than 1 first keeps a
    // negative number from turning into a huge size.
    if (number < 1 || static_cast<size_t>(number) > book.size()) return;
    const WordPtr& w = book[static_cast<size_t>(number) - 1];
    if (w && !w->A.empty()) out.push_back(w);
}

}  // namespace

std::string collapseDoubleSpaces(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') ++i;
    }
    return out;
}

WordList combinedWords(const WordList& book, const ListRequest& r, const BookmarkList& bookmarks,
                       const FamiliarityMap& familiarity) {
    WordList out;
    const bool listing = r.mode == "normal" || r.mode == "save" || r.mode == "custom";
    // The missed words replace the mode's own source. "wrong" is not among these modes, so here it
    // yields an empty list.
    if (listing && r.review) {
        for (int n : *r.review) addAt(book, n, out);
    } else if (r.mode == "normal") {
        // Unit 2 asks for numbers 36 to 70. In a short last unit `addAt` skips those past the end
        // of the book.
        if (r.unit >= 1)
            for (int i = 1; i <= kUnitWords; ++i) addAt(book, kUnitWords * (r.unit - 1) + i, out);
    } else if (r.mode == "save") {
        std::vector<int> numbers = bookmarks.numbers();
        // Only order 1 sorts by number; the other orders start from the bookmark list's own
        // sequence.
        if (r.order == 1) std::stable_sort(numbers.begin(), numbers.end());
        for (int n : numbers) addAt(book, n, out);
    } else if (r.mode == "custom") {
        for (int n : r.custom) addAt(book, n, out);
    }

    if (r.order == 2) {
        std::stable_partition(out.begin(), out.end(),
                              [&](const WordPtr& w) { return bookmarks.contains(w->Num); });
    } else if (r.order == 3) {
        // Each word's level is looked up once, not at every comparison.
        std::vector<std::pair<int, WordPtr>> keyed;
        keyed.reserve(out.size());
        // An unrated word gets 4 and so comes after level 3: levels 3, none, 1 are listed as 1, 3,
        // none.
        for (const WordPtr& w : out) keyed.push_back({familiarity.level(w->Num).value_or(4), w});
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < out.size(); ++i) out[i] = keyed[i].second;
    }
    return out;
}

std::string combinedTitle(const TitleRequest& r) {
    // Tested first, so a review has this title in every mode.
    if (r.review) return "錯誤複習";
    const std::string count = std::to_string(r.count);
    if (r.mode == "normal") return "Unit " + std::to_string(r.unit);
    if (r.mode == "save") return r.savedPrefix + count + ")";
    if (r.mode == "wrong") return "錯誤單字本 (" + count + ")";
    if (r.mode == "custom")
        return "Unit " + std::to_string(r.firstUnit) + " ~ " + std::to_string(r.lastUnit) + " (" +
               count + ")";
    return "";
}

std::string cleanWord(const std::string& word) {
    std::string out = word;
    // Each pass halves a run of spaces, rounding up: 8 become 4, 2 and 1, but 9 become 5, 3 and 2.
    for (int pass = 0; pass < 3; ++pass) out = collapseDoubleSpaces(out);
    // A single space is dropped, so a word that ended in 9 keeps one; a space at the front stays.
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

bool given(const std::string& text) {
    return !text.empty() && text != ".";
}

}  // namespace app
