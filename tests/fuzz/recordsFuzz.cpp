// The record store and the number parse: a key and a value from the input
// (parts 1 and 2), stored and read back, and the value as the record of
// every setting the app reads as a number, through the start-up, the home
// screen, the unit list, the word list, the card and speech.
#include <cmath>

#include "core/files.h"
#include "core/records.h"
#include "fuzzSupport.h"
#include "lib/libWebView.h"
#include "lib/wordsSound.h"

namespace {

// Each name here gets the same fuzz value, written as a raw document before the app starts, so one
// input reaches all of these readers at once.
const char* const kNumberRecords[] = {
    "page07_mode11", "page07_mode8", "levelSelect", "selectDic",  "language",
    "sequence",      "level0YYYYY",  "levelYYYYY1", "menuSelect", "levelYYYYY1_1",
};

// Turns the number into text and parses that text again. The allowed error is relative: 1000 may
// be off by 1e-10, while 0 leaves no room and must come back exactly.
void checkTextForm(double value) {
    fuzz::check(std::isfinite(value), "a parsed number is not finite");
    std::string text = app::numberText(value);
    auto back = app::parseNumber(text);
    fuzz::check(back.has_value(), "the text form of a number is no number: " + text);
    // A failed check can return, as it does under the replay's handler, so an empty result must
    // not be dereferenced.
    if (back)
        fuzz::check(std::abs(*back - value) <= 1e-13 * std::abs(value),
                    "the text form of a number reads back as another: " + text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> part = fuzz::parts(data, size, 2);
    const std::string& key = part[0];
    const std::string& value = part[1];
    fuzz::Sandbox sandbox;
    const std::string documents = sandbox.documents().string();

    std::optional<double> number = app::parseNumber(value);
    if (number) checkTextForm(*number);

    app::Records records(documents);
    records.saveRecord(key, value);
    // A key has to pass both tests to name a file. For one that fails either, the save must leave
    // nothing to read, and the load gives "0".
    const bool storable = app::isPlainFileName(key) && app::fileSystemTakes(documents + "/" + key);
    fuzz::check(records.loadRecord(key) == (storable ? value : "0"),
                "a record did not read back as saved: " + key);
    if (number && storable) {
        // This goes over the text saved above under the same key, so the read also shows that the
        // old value was replaced.
        records.saveRecord(key, *number);
        fuzz::check(records.loadRecord(key) == app::numberText(*number),
                    "a number record did not read back in its text form");
    }

    // Must come before the start, or the start-up would not meet these values. The two data files
    // give the scenes a book with two words in unit 1.
    for (const char* record : kNumberRecords) sandbox.writeDocument(record, value);
    sandbox.writeDocument("data/version.json", R"([{"檔名": "Book.json", "版本": 1}])");
    sandbox.writeDocument("data/Book.json",
                          R"([{"Unit": 1, "No": 2, "A": "apple", "C": "(n.) 蘋果"},
                              {"Unit": 1, "No": 1, "A": "pear", "C": "(n.) 梨"}])");
    fuzz::FuzzApp f(sandbox);
    f.bare.start();
    app::App& app = f.app();
    app.saveRecord("myClass", "test");
    auto& scenes = f.bare.engine->scenes();
    for (const char* scene : {"level0", "level", "words", "words1", "level0"}) {
        // Set again before each scene, so that each begins from the same selection whatever the
        // one before left.
        app.state.shell.levelSelect = 1;
        app.state.study.levelSelect1 = 1;
        app.state.study.levelSelect2 = 1;
        scenes.gotoScene(scene);
        f.bare.advance(10);
    }
    app::wordsSound1(app, "apple");
    // No choice at all is accepted; a choice must lie within 1 and the count, both included.
    if (auto dictionary = app::libWebView::chosenDictionary(app))
        fuzz::check(*dictionary >= 1 && *dictionary <= app::libWebView::kDictionaryCount,
                    "a dictionary outside the list");
    // Last, so that it covers the files written by the start, the scenes and speech as well.
    sandbox.checkNothingWrittenOutsideDocuments();
    return 0;
}
