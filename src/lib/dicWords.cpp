/*
 * Turns word files into search results and row texts, keeping no state between calls. panelBooks
 * fixes the list of books, searchBooks asks its callback for one book's entries at a time, and
 * rowTexts splits a hit for display; readWordFile can supply the entries for that callback. A
 * result names its book by position in the list searched, so the book has to be looked up in that
 * same list.
 */
#include "lib/dicWords.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "core/files.h"
#include "core/historyList.h"
#include "core/prefixSearch.h"
#include "core/records.h"

namespace app::dic {

namespace {

std::string textField(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

}  // namespace

bool isPlainFolder(const std::string& folder) {
    if (folder.empty()) return false;
    size_t start = 0;
    while (true) {
        const size_t slash = folder.find('/', start);
        // On the last step slash is npos, and substr cuts the huge count to what is left. "a/b"
        // gives "a" and then "b"; "a/" gives "a" and then an empty step.
        const std::string step = folder.substr(start, slash - start);
        // isPlainFileName refuses "..", separators and control characters;
        // "." would be a step that names no folder of its own.
        if (step == "." || !isPlainFileName(step)) return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

std::vector<Book> panelBooks(const std::vector<Book>& books,
                             const std::optional<std::string>& bookPath) {
    if (!bookPath) return books;
    std::vector<Book> only;
    std::copy_if(books.begin(), books.end(), std::back_inserter(only),
                 [&](const Book& book) { return book.path == *bookPath; });
    return only;
}

std::vector<Entry> decodeEntries(const std::string& text) {
    std::vector<Entry> entries;
    // With exceptions off, broken JSON parses to a discarded value, which is no array and so ends
    // in the empty list below.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) return entries;
    for (const nlohmann::json& element : list) {
        if (!element.is_object()) continue;
        entries.push_back({textField(element, "vocabulary_name"), textField(element, "speech_name"),
                           textField(element, "phonetic"), textField(element, "word_translation"),
                           textField(element, "unit_number"),
                           textField(element, "unit_word_index")});
    }
    return entries;
}

std::vector<Entry> readWordFile(App& app, const Book& book) {
    std::string path;
    // This test comes first, so "data" means the bundle even if the documents folder has a folder
    // of that name.
    if (book.path == kBundledBook) {
        path = app.platform.system->bundleDir() + "/data/result_word.json";
    } else if (isPlainFolder(book.path)) {
        path = app.documentsPath(book.path + "/result_word.json");
    } else {
        app.log("Skipped unsafe folder name: " + book.path);
        return {};
    }
    if (!fileSystemTakes(path)) return {};
    const std::optional<std::string> text = readFile(path);
    return text ? decodeEntries(*text) : std::vector<Entry>{};
}

std::vector<Result> searchBooks(size_t bookCount,
                                const std::function<std::vector<Entry>(size_t)>& wordsOf,
                                const std::string& query) {
    std::vector<Result> results;
    if (!takesPrefixSearch(query)) return results;
    const std::string text = lowerAscii(searchText(query));
    size_t matches = 0;
    // Exactly 30 matches do not stop the search: the next book is read too, and a 31st match ends
    // it after the book it was found in.
    for (size_t b = 0; b < bookCount && matches <= kMaxResults; ++b) {
        // Within a book the scan runs to its end, counting on.
        for (Entry& entry : wordsOf(b)) {
            if (!lowerAscii(entry.vocabulary_name).starts_with(text)) continue;
            if (++matches <= kMaxResults) results.push_back({std::move(entry), b});
        }
    }
    return results;
}

RowTexts rowTexts(const Entry& entry, const Book& book, size_t typedBytes) {
    const std::string& word = entry.vocabulary_name;
    // The count is in bytes and may exceed the word, so it is capped: 3 typed bytes split "apple"
    // into "app" and "le", and 9 leave the rest empty.
    const size_t red = std::min(typedBytes, word.size());
    RowTexts texts{word.substr(0, red), word.substr(red), entry.speech_name,
                   book.name.value_or("")};
    if (!book.name && !entry.phonetic.empty())
        texts.grey = entry.phonetic + "   " + entry.speech_name;
    return texts;
}

std::optional<int> entryNumber(const std::string& text) {
    int n = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, n);
    // The whole text must be the number: "12" gives 12, while "12a", " 12", an empty text and a
    // value too large for int give nothing.
    if (error != std::errc() || ptr != end) return std::nullopt;
    return n;
}

std::vector<Entry> unitEntries(const std::vector<Entry>& words, int unit) {
    std::vector<Entry> unitWords;
    std::copy_if(words.begin(), words.end(), std::back_inserter(unitWords),
                 [unit](const Entry& e) { return entryNumber(e.unit_number) == unit; });
    return unitWords;
}

std::vector<std::string> loadPanelHistory(App& app) {
    return loadHistory(app, kHistoryFile);
}

bool savePanelHistory(App& app, const std::vector<std::string>& history) {
    return saveHistory(app, kHistoryFile, history);
}

}  // namespace app::dic
