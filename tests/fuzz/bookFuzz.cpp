// The word book decoder and the screens that open a book (the unit list, a
// unit's word list, the word card), on a book file made of the input.
#include <nlohmann/json.hpp>

#include "core/wordBook.h"
#include "fuzzSupport.h"

namespace {

using json = nlohmann::json;

// The words a book holds as the JSON library reads it: every element that
// is an object with a text "A" (its last "A", as both readers take it).
std::optional<std::vector<std::string>> wordsByTheJsonLibrary(const std::string& text) {
    json book = json::parse(text, nullptr, false);
    if (!book.is_array()) return std::nullopt;
    std::vector<std::string> words;
    for (const json& element : book)
        if (element.is_object())
            if (auto a = element.find("A"); a != element.end() && a->is_string())
                words.push_back(a->get<std::string>());
    return words;
}

// Visits the unit list, then the word list and the card of the first
// units, as a student going through the book.
void visitScreens(fuzz::FuzzApp& f, size_t units) {
    app::AppState& s = f.app().state;
    auto& scenes = f.bare.engine->scenes();
    s.shell.level0topic = {"Book"};
    s.shell.levelSelect = 1;
    scenes.gotoScene("level");
    f.bare.advance(10);
    for (size_t unit = 1; unit <= std::min<size_t>(units, 3); ++unit) {
        s.study.levelSelect1 = static_cast<int>(unit);
        scenes.gotoScene("words");
        f.bare.advance(10);
        for (int card = 1; card <= std::min<int>(2, static_cast<int>(s.study.showWords.size()));
             ++card) {
            s.study.levelSelect2 = card;
            scenes.gotoScene("words1");
            f.bare.advance(10);
        }
        scenes.gotoScene("level");
        f.bare.advance(10);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::Sandbox sandbox;
    sandbox.writeDocument("data/Book.json", text);
    fuzz::FuzzApp f(sandbox);

    app::BookUnits units = app::openWordBook(f.app(), "Book");
    std::vector<std::string> words;
    for (size_t i = 0; i < units.size(); ++i) {
        const app::WordList& unit = units.unit(i);
        fuzz::check(!unit.empty() && unit.front().get() == &units.first(i),
                    "a unit is empty or its first record is another");
        for (const app::WordPtr& w : unit) {
            fuzz::check(w->Unit == unit.front()->Unit, "a unit holds two Unit values");
            fuzz::check(fuzz::isValidUtf8(w->A) && fuzz::isValidUtf8(w->C),
                        "a decoded text is no UTF-8");
            words.push_back(w->A);
        }
        if (i > 0)
            fuzz::check(!(units.first(i).Unit == units.unit(i - 1).back()->Unit),
                        "two neighbouring units have one Unit value");
    }
    // Where the JSON library reads the text as an array too, it sees the
    // same words. (The two need not agree on what is an array: the decoder
    // does not check values it skips, and nests less deeply.)
    if (app::isWordBook(text)) {
        if (auto byLibrary = wordsByTheJsonLibrary(text))
            fuzz::check(*byLibrary == words, "the decoder and the JSON library see other words");
    }

    visitScreens(f, units.size());
    fuzz::check(sandbox.document("data/Book.json") == text, "opening the book changed its file");
    sandbox.checkNothingWrittenOutsideDocuments();
    return 0;
}
