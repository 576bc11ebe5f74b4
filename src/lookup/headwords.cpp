/*
 * Decodes the embedded JSON array once into parallel vectors of words and lower-cased keys, then
 * answers a typed beginning by searching the keys and returning the words at the same positions.
 * The returned views point into that static list, so they stay valid for the rest of the run.
 */
#include "lookup/headwords.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/prefixSearch.h"

namespace app {

namespace embedded {
std::string_view headwords();
}

namespace {

struct List {
    std::vector<std::string> words;
    std::vector<std::string> keys;  // each word's lowerAscii form
};

const List& list() {
    // Compiled-in and read only: decoded once for the whole run.
    static const List decoded = [] {
        List l;
        nlohmann::json words = nlohmann::json::parse(embedded::headwords(), nullptr, false);
        // Parsing without exceptions turns malformed text into a non-array value, which leaves
        // both vectors empty and each search without suggestions.
        if (!words.is_array()) return l;
        for (const auto& w : words) {
            if (!w.is_string()) continue;
            l.words.push_back(w.get<std::string>());
            l.keys.push_back(lowerAscii(l.words.back()));
        }
        return l;
    }();
    return decoded;
}

}  // namespace

const std::vector<std::string>& headwords() {
    return list().words;
}

std::vector<std::string_view> suggestHeadwords(std::string_view query) {
    std::vector<std::string_view> found;
    if (!takesPrefixSearch(query)) return found;
    const std::string key = lowerAscii(searchText(query));
    const List& l = list();
    auto it = std::lower_bound(l.keys.begin(), l.keys.end(), key);
    for (; it != l.keys.end() && found.size() < kMaxSuggestions && it->starts_with(key); ++it)
        found.push_back(l.words[static_cast<size_t>(it - l.keys.begin())]);
    return found;
}

}  // namespace app
