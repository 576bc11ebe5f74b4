/*
 * Reads and writes a book's number files, passing every entry through `wordNumber` so that numbers
 * and numeric texts count alike. A bookmark change is made on a copy of the list, saved, and taken
 * over only when the save held, which keeps memory and file in step. Familiarity levels are
 * filtered once on loading and then only looked up.
 */
#include "study/combined/bookFiles.h"

#include <cmath>
#include <limits>

#include "core/jsonTable.h"

namespace app {

using json = nlohmann::json;

std::string bookmarkFile(int book) {
    return "saveWords" + std::to_string(book) + ".json";
}

std::string familiarityFile(int book) {
    return "memory" + std::to_string(book) + ".json";
}

std::string customFile(int book) {
    return "customWordsArray" + std::to_string(book) + ".json";
}

std::optional<int> wordNumber(const json& entry) {
    std::optional<double> value;
    if (entry.is_number()) value = entry.get<double>();
    if (entry.is_string()) value = parseNumber(entry.get<std::string>());
    // The range is checked before the cast, as converting a double that does not fit an int is
    // undefined. 3.0 passes as 3; 2.5, 0 and -1 give none.
    if (!value || !std::isfinite(*value) || *value < 1 ||
        *value > std::numeric_limits<int>::max() || std::floor(*value) != *value)
        return std::nullopt;
    return static_cast<int>(*value);
}

BookmarkList::BookmarkList(App& app, std::string file, json entries)
    : app_(&app), file_(std::move(file)), entries_(std::move(entries)) {
    // Entries that are no word number are not counted, but they stay in `entries_` and are written
    // back with the next save.
    for (const json& entry : entries_)
        if (auto n = wordNumber(entry)) ++counts_[*n];
}

BookmarkList BookmarkList::load(App& app, int book) {
    const std::string file = bookmarkFile(book);
    std::optional<json> entries = loadJsonList(app, file);
    if (!entries) {
        entries = json::array();
        saveJsonList(app, file, *entries);
    }
    return BookmarkList(app, file, std::move(*entries));
}

std::vector<int> BookmarkList::numbers() const {
    std::vector<int> out;
    for (const json& entry : entries_)
        if (auto n = wordNumber(entry)) out.push_back(*n);
    return out;
}

bool BookmarkList::save(json changed) {
    // Building the whole object anew also recounts the entries, so `counts_` cannot drift from the
    // list.
    if (!saveJsonList(*app_, file_, changed)) return false;
    *this = BookmarkList(*app_, file_, std::move(changed));
    return true;
}

bool BookmarkList::add(int number) {
    json changed = entries_;
    // There is no check for duplicates: adding 5 to [5, 2] gives [5, 5, 2].
    changed.insert(changed.begin(), number);
    return save(std::move(changed));
}

bool BookmarkList::remove(int number) {
    // Removing 7 from [7, 3, 7] saves [3, 7] and then [3]. A number that is not in the list
    // returns true without a save.
    while (contains(number)) {
        json changed = entries_;
        for (auto it = changed.begin(); it != changed.end(); ++it) {
            if (wordNumber(*it) == number) {
                changed.erase(it);
                // Erasing invalidates the iterator, so the search starts afresh on the next pass.
                break;
            }
        }
        if (!save(std::move(changed))) return false;
    }
    return true;
}

FamiliarityMap FamiliarityMap::load(App& app, int book) {
    FamiliarityMap map;
    // Kept in a variable because `items()` refers to the object it walks and would outlive a
    // temporary.
    const json levels = loadJsonMap(app, familiarityFile(book));
    for (const auto& [key, value] : levels.items()) {
        auto number = wordNumber(key);
        // A level may be a number or a text, so {"12": "2", "8": 5} keeps level 2 for word 12 and
        // drops word 8.
        auto level = wordNumber(value);
        // The key is the number's decimal text itself: "07" names no word.
        if (number && std::to_string(*number) == key && level && *level <= 3)
            map.levels_[*number] = *level;
    }
    return map;
}

std::optional<int> FamiliarityMap::level(int number) const {
    auto it = levels_.find(number);
    if (it == levels_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::vector<int>> loadNumberList(App& app, const std::string& file) {
    std::optional<json> entries = loadJsonList(app, file);
    if (!entries) return std::nullopt;
    std::vector<int> numbers;
    for (const json& entry : *entries)
        if (auto n = wordNumber(entry)) numbers.push_back(*n);
    return numbers;
}

std::optional<std::vector<int>> loadCustomUnit(App& app, int book) {
    return loadNumberList(app, customFile(book));
}

bool saveCustomUnit(App& app, int book, const std::vector<int>& numbers) {
    // An empty unit is still written, as an empty array.
    return saveJsonList(app, customFile(book), json(numbers));
}

}  // namespace app
