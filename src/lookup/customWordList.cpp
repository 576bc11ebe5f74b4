/*
 * Reads, searches and changes the student's word list as JSON. Nothing is cached: a toggle loads
 * the file, edits its own copy and saves it whole. Elements that are no entries are skipped by the
 * searches but stay in the file.
 */
#include "lookup/customWordList.h"

#include "core/catalogue.h"
#include "core/jsonTable.h"
#include "core/prefixSearch.h"

namespace app {

using json = nlohmann::json;

namespace {

std::string textField(const json& entry, const char* key) {
    // The type is checked before get, which throws on a value that is not text.
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : "";
}

}  // namespace

std::optional<CustomWord> customWord(const json& element) {
    if (!element.is_object()) return std::nullopt;
    CustomWord w{textField(element, "A"), textField(element, "B"), textField(element, "C")};
    if (w.A.empty()) return std::nullopt;
    return w;
}

json loadCustomWords(App& app) {
    return loadJsonList(app, kCustomWordsFile).value_or(nlohmann::json::array());
}

bool saveCustomWords(App& app, const json& list) {
    return saveJsonList(app, kCustomWordsFile, list);
}

bool isCustomWord(const json& list, const std::string& word) {
    return customWordPosition(list, word).has_value();
}

// Counts raw elements, including those that are no entries: in [null, {"A": "cat"}] the position
// of "cat" is 2.
std::optional<int> customWordPosition(const json& list, const std::string& word) {
    for (size_t i = 0; i < list.size(); ++i)
        if (auto w = customWord(list[i]); w && w->A == word) return static_cast<int>(i) + 1;
    return std::nullopt;
}

// The pointer belongs to the pool and must not outlive its books; null means no match.
const WordRecord* autoFillRecord(const std::vector<PoolBook>& books, const std::string& word) {
    const std::string wanted = lowerAscii(word);
    for (const PoolBook& book : books)
        for (const WordPtr& record : book.words)
            if (record && !record->A.empty() && lowerAscii(record->A) == wanted)
                return record.get();
    return nullptr;
}

ToggleResult toggleCustomWord(App& app, const std::string& word) {
    json list = loadCustomWords(app);
    // From the last entry to the first, as the list is searched for removal.
    for (size_t i = list.size(); i-- > 0;) {
        // Case matters here, so "Cat" and "cat" are separate entries, although both are filled
        // from the same record.
        if (auto w = customWord(list[i]); w && w->A == word) {
            list.erase(i);
            return saveCustomWords(app, list) ? ToggleResult::Removed : ToggleResult::NotSaved;
        }
    }
    json entry = {{"A", word}};
    // A reading without a number does not equal 0, so the new entry then holds "A" alone.
    if (app.records.number("autoInputMyWords") == 0.0) {
        const auto& pool = app.moduleState<WordPool>().books(app, classBookTitles(app));
        if (const WordRecord* record = autoFillRecord(pool, word)) {
            entry["B"] = record->B;
            entry["C"] = record->C;
        }
    }
    // The front keeps the list newest first and moves the other positions up by one.
    list.insert(list.begin(), std::move(entry));
    return saveCustomWords(app, list) ? ToggleResult::Added : ToggleResult::NotSaved;
}

}  // namespace app
