// The online dictionary's headword list, compiled in: about 27,000 English
// headwords (made at build time from Debian's wamerican and phrases of our
// own by tools/headwords), sorted by their ASCII-lower-cased bytes, the form
// the prefix search compares. The matches of a beginning therefore stand
// together, and a binary search finds them in the order a walk from the
// start would.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// The list in its stored order, decoded on first use.
const std::vector<std::string>& headwords();

// The most suggestions a search shows.
inline constexpr size_t kMaxSuggestions = 20;

// The first kMaxSuggestions headwords, in list order, whose lower-cased form
// begins with the query's lower-cased search text (searchText); none for a
// query that takes no prefix search.
std::vector<std::string_view> suggestHeadwords(std::string_view query);

}  // namespace app
