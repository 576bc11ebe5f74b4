/*
 * Turns catalogue text into entries, then decides which a student may see and which file names may
 * be used. Parsing only drops elements without a usable name; class and file-system checks come
 * later, per entry. classBookTitles runs the whole path: read, filter by class, check the name,
 * strip the ending. A catalogue that cannot be read gives no titles.
 */
#include "core/catalogue.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "core/app.h"
#include "core/files.h"

namespace app {

using json = nlohmann::json;

// An unreadable class field hides the entry even from "test", since it is tested first. Without a
// class field, everyone sees it.
bool CatalogueEntry::listedFor(const std::string& myClass) const {
    if (file == "parts_of_speech.json" || unreadableClasses) return false;
    return !classes || myClass == "test" || classes->find(myClass) != std::string::npos;
}

std::optional<std::vector<CatalogueEntry>> parseCatalogue(const std::string& text) {
    json catalogue = json::parse(text, nullptr, false);
    // With exceptions off, malformed text parses to a discarded value, which is no array either.
    if (!catalogue.is_array()) return std::nullopt;
    std::vector<CatalogueEntry> entries;
    for (const auto& element : catalogue) {
        if (!element.is_object()) continue;
        auto name = element.find("檔名");
        if (name == element.end() || !name->is_string()) continue;
        CatalogueEntry entry{.file = name->get<std::string>()};
        if (auto v = element.find("版本"); v != element.end() && v->is_number())
            entry.version = v->get<double>();
        if (auto c = element.find("權限"); c != element.end()) {
            if (c->is_string()) {
                entry.classes = c->get<std::string>();
            } else {
                // Any non-text value lands here, null included, so a malformed restriction hides
                // the book instead of opening it to everyone.
                entry.unreadableClasses = true;
            }
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<std::vector<CatalogueEntry>> readCatalogue(const std::string& path) {
    auto text = readFile(path);
    if (!text) return std::nullopt;
    return parseCatalogue(*text);
}

std::string contentName(const std::string& fileName) {
    std::string name = fileName;
    for (const std::string_view ext : {".json", ".png"}) {
        // Each search restarts at the beginning, so an ending formed by an erasure goes too:
        // "a.js.jsonon" becomes "a.json", then "a".
        for (size_t at; (at = name.find(ext)) != std::string::npos;) name.erase(at, ext.size());
    }
    return name;
}

std::string versionRecordKey(const std::string& fileName) {
    return "version_" + contentName(fileName);
}

// Every file system the app runs on takes a plain name this long, so a
// record key no longer than this needs no look-up of its own (the list
// screens check every entry each time they are built).
constexpr size_t kNameEveryFileSystemTakes = 143;

// A record is the file named by its key in the records' folder.
static bool recordNameTaken(const App& app, const std::string& key) {
    // A 140-byte ".json" name gives a 143-byte key (5 bytes off, 8 on), which still skips the
    // look-up.
    return key.size() <= kNameEveryFileSystemTakes || fileSystemTakes(app.records.dir() + "/" + key);
}

bool acceptFileName(const App& app, const CatalogueEntry& entry) {
    // The plain-name test comes first, so a path is never looked up.
    if (isPlainFileName(entry.file) && fileSystemTakes(app.documentsPath("data/" + entry.file)) &&
        recordNameTaken(app, versionRecordKey(entry.file)))
        return true;
    app.log("Skipped unsafe file name: " + entry.file);
    return false;
}

bool isBookFile(const std::string& fileName) {
    return fileName.ends_with(".json") && fileName != "parts_of_speech.json";
}

std::string bookTitle(const std::string& fileName) {
    return fileName.ends_with(".json") ? fileName.substr(0, fileName.size() - 5) : fileName;
}

std::vector<std::string> classBookTitles(App& app) {
    std::string myClass = app.loadRecord("myClass");
    std::vector<std::string> titles;
    auto catalogue = readCatalogue(app.documentsPath("data/version.json"));
    if (!catalogue) return titles;
    // The class test runs first, so names of entries hidden from this class are not logged.
    for (const CatalogueEntry& entry : *catalogue)
        if (entry.listedFor(myClass) && acceptFileName(app, entry))
            titles.push_back(bookTitle(entry.file));
    return titles;
}

}  // namespace app
