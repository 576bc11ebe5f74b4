// The book catalogue data/version.json: a JSON array of entries naming a
// content file ("檔名", in data/), its version ("版本") and, for a book that
// only some classes see, the classes ("權限", text that must contain the
// student's class). The entry "parts_of_speech.json" is a data file, not a
// book. The shipped copy, the sync and the home screen read it through here.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

class App;

struct CatalogueEntry {
    std::string file;               // as the catalogue writes it
    std::optional<double> version;  // when "版本" is a number
    std::optional<std::string> classes;
    bool unreadableClasses = false;  // "權限" is there but is no text

    // Whether the home screen lists this entry as a book for `myClass`. The
    // class "test" sees every book.
    bool listedFor(const std::string& myClass) const;
};

// The entries of catalogue text, in catalogue order: every element that is
// an object with a text "檔名". Absent when the text is no JSON array.
std::optional<std::vector<CatalogueEntry>> parseCatalogue(const std::string& text);

// The catalogue at `path`, or absent when it is missing or no JSON array.
std::optional<std::vector<CatalogueEntry>> readCatalogue(const std::string& path);

// A content file's name without every ".json" and ".png".
std::string contentName(const std::string& fileName);
// The record of a content file's stored version: "version_" and its name.
std::string versionRecordKey(const std::string& fileName);

// Whether the entry's file may be opened under data/ and its version kept:
// only a plain file name that the file system takes is, and only when it
// takes the name's version record too (a key three bytes longer than a
// ".json" name); any other (a path, a name too long for either) is logged
// "Skipped unsafe file name: " and skipped.
bool acceptFileName(const App& app, const CatalogueEntry& entry);

// Whether a catalogue file is a word book: every ".json" entry but the
// part-of-speech map "parts_of_speech.json".
bool isBookFile(const std::string& fileName);

// A book's title: its file name without ".json".
std::string bookTitle(const std::string& fileName);

// The titles of the books that the student's class (record "myClass") may
// see, in catalogue order, from the stored catalogue data/version.json.
std::vector<std::string> classBookTitles(App& app);

}  // namespace app
