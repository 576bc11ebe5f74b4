/*
 * Reads quote numbers out of the stored favourites array and toggles one of them at a time.
 * Elements are read through numberOf, so texts match no quote yet survive a toggle of an array.
 * toggleFavourite works on a copy and moves it into the caller's list only after the save
 * succeeded.
 */
#include "lookup/mottoFavourites.h"

#include <algorithm>

#include "core/jsonTable.h"
#include "lookup/quotes.h"

namespace app {

using json = nlohmann::json;

namespace {

std::optional<double> numberOf(const json& element) {
    if (!element.is_number()) return std::nullopt;
    return element.get<double>();
}

}  // namespace

json loadMotto(App& app) {
    return loadJsonList(app, kMottoFile).value_or(json::array());
}

std::vector<int> favouriteQuotes(const json& list, size_t count) {
    std::vector<int> numbers;
    for (const auto& element : list) {
        // With a count of 10, the list [3, "x", 3, 12, 7] gives 3 and 7.
        auto n = quoteNumber(numberOf(element), count);
        if (n && std::find(numbers.begin(), numbers.end(), *n) == numbers.end())
            numbers.push_back(*n);
    }
    return numbers;
}

bool holdsQuote(const json& list, int number) {
    // An empty optional equals no number; a stored 3.0 matches 3, a 3.5 does not.
    return std::any_of(list.begin(), list.end(),
                       [number](const json& e) { return numberOf(e) == number; });
}

json toggledQuote(json list, int number) {
    if (!list.is_array()) list = json::array();
    if (!holdsQuote(list, number)) {
        list.insert(list.begin(), number);
        return list;
    }
    json kept = json::array();
    for (auto& element : list)
        if (numberOf(element) != number) kept.push_back(std::move(element));
    return kept;
}

FavouriteChange toggleFavourite(App& app, json& list, int number) {
    const bool held = holdsQuote(list, number);
    json changed = toggledQuote(list, number);
    if (!saveJsonList(app, kMottoFile, changed)) return FavouriteChange::NotSaved;
    list = std::move(changed);
    return held ? FavouriteChange::Removed : FavouriteChange::Added;
}

}  // namespace app
