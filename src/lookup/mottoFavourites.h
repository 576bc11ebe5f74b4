// The favourite quotes, motto.json: a JSON array of quote numbers, newest
// first, each at most once. A missing file is an empty list; one that holds
// no array is moved aside before the next save (core/jsonTable.h).
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "core/app.h"

namespace app {

inline constexpr const char* kMottoFile = "motto.json";

// The list as stored (an empty array when there is none).
nlohmann::json loadMotto(App& app);

// The favourites of a stored list that name a quote of a list of `count`, in
// file order, each once: elements that are no quote number (another list's
// numbers, texts) are left out.
std::vector<int> favouriteQuotes(const nlohmann::json& list, size_t count);

// Whether the stored list holds `number`.
bool holdsQuote(const nlohmann::json& list, int number);

// The list with `number` taken out when it holds it (every copy), else put
// first. Other elements stay as they stand.
nlohmann::json toggledQuote(nlohmann::json list, int number);

enum class FavouriteChange { Added, Removed, NotSaved };

// Toggles `number` in `list` and saves the result over motto.json. Only a
// save that succeeded changes `list`; a failed one leaves it and the file.
FavouriteChange toggleFavourite(App& app, nlohmann::json& list, int number);

}  // namespace app
