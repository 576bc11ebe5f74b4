// The rules of the combined word list: which words a list mode lists, in
// which order, under which title, and how a word is cleaned for showing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/wordRecord.h"
#include "study/combined/bookFiles.h"

namespace app {

inline constexpr int kUnitWords = 35;

struct ListRequest {
    std::string mode;  // page05Mode: "normal", "save", "custom" or "wrong"
    int unit = 1;      // select1, the 35-word unit of "normal"
    int order = 1;     // 1 list order, 2 bookmarks first, 3 by familiarity
    // In review mode, the word numbers of the words missed in the quiz.
    std::optional<std::vector<int>> review;
    std::vector<int> custom;  // the custom unit's word numbers
};

// The records the list shows, from `book` (the pool's entry, in book order).
// A number with no record in the book adds nothing, nor does a record
// without a word.
WordList combinedWords(const WordList& book, const ListRequest& request,
                       const BookmarkList& bookmarks, const FamiliarityMap& familiarity);

struct TitleRequest {
    std::string mode;
    int unit = 1;
    size_t count = 0;
    bool review = false;
    int firstUnit = 0, lastUnit = 0;  // of the custom range
    // What the bookmark list's title begins with.
    std::string savedPrefix = "書籤 (";
};
std::string combinedTitle(const TitleRequest& request);

// Every two spaces in a row made one, left to right: three spaces become
// two.
std::string collapseDoubleSpaces(const std::string& text);

// The word as the list shows, speaks and looks it up: three passes that make
// every two spaces one, then one trailing space dropped. The record keeps
// its word as the book spells it.
std::string cleanWord(const std::string& word);

// Whether a phonetic or an extra note is given: not absent, "" or ".".
bool given(const std::string& text);

}  // namespace app
