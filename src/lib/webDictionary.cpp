#include "lib/webDictionary.h"

#include "core/strings.h"
#include "lib/libWebView.h"

namespace app {

namespace {

constexpr int kTranslationPage = 5;

// An encoded text is a phrase when it holds a space ("+") from its third
// character on: "a+lot" is a word with its article, "look+up" a phrase.
bool isPhrase(const std::string& encoded) {
    return encoded.size() > 3 && encoded.find('+', 2) != std::string::npos;
}

}  // namespace

void webDictionary(App& app, const std::string& word, engine::Group*,
                   const std::optional<std::string>& mode) {
    std::string text = string::urlEncode(word);
    if (app.records.number("selectDic") == 0.0) app.saveRecord("selectDic", 1);
    // One trailing space is dropped; of two, one "+" stays.
    if (!text.empty() && text.back() == '+') text.pop_back();

    std::optional<int> dictionary =
        isPhrase(text) ? kTranslationPage : libWebView::chosenDictionary(app);
    if (!dictionary) return;
    libWebView::show(app, *libWebView::dictionaryAddress(app, *dictionary) + text, mode, text);
}

void webGoogleImage(App& app, const std::string& word, engine::Group*) {
    libWebView::show(app, app.settings.text("imageSearchHost") +
                              "/search?q=" + string::urlEncode(word) +
                              "&source=lnms&tbm=isch&sa=X&biw=1920&bih=901");
}

}  // namespace app
