// The combined list's files of one book (a position in the home screen's
// list): its bookmark list saveWords<book>.json (word numbers, newest
// first), its familiarity map memory<book>.json (word number as text ->
// level 1 to 3) and its custom unit customWordsArray<book>.json (word
// numbers in list order). They hold word numbers, not words: nothing
// converts between them and the word-keyed maps of the other screens.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/app.h"

namespace app {

std::string bookmarkFile(int book);
std::string familiarityFile(int book);
std::string customFile(int book);

// A word number as a list or map holds it: a whole number from 1, or a text
// that reads as one. Anything else is none.
std::optional<int> wordNumber(const nlohmann::json& entry);

// A book's bookmark list as one screen holds it: every change goes into the
// list and is saved whole at once.
class BookmarkList {
public:
    // Loads the book's list; a missing one is saved as an empty list first.
    static BookmarkList load(App& app, int book);

    bool contains(int number) const { return counts_.count(number) != 0; }
    // The word numbers of the list, in its order.
    std::vector<int> numbers() const;
    // Puts `number` at the front and saves. Returns whether the save held;
    // when it did not, the list is as it was.
    bool add(int number);
    // Takes every entry of `number` out, saving after each. Returns whether
    // the saves held; when one did not, the list is what was saved last.
    bool remove(int number);

private:
    BookmarkList(App& app, std::string file, nlohmann::json entries);
    bool save(nlohmann::json changed);

    App* app_;
    std::string file_;
    nlohmann::json entries_;
    std::unordered_map<int, int> counts_;  // word number -> entries
};

// A book's familiarity map: the level 1, 2 or 3 of a word number, or none
// when the number is not rated (a missing map rates nothing).
class FamiliarityMap {
public:
    static FamiliarityMap load(App& app, int book);
    std::optional<int> level(int number) const;

private:
    std::unordered_map<int, int> levels_;
};

// The word numbers of a list file in its order, or none when there is no
// file; entries that are no word numbers are skipped.
std::optional<std::vector<int>> loadNumberList(App& app, const std::string& file);

// The word numbers of the book's custom unit, or none when it has no file.
std::optional<std::vector<int>> loadCustomUnit(App& app, int book);
bool saveCustomUnit(App& app, int book, const std::vector<int>& numbers);

}  // namespace app
