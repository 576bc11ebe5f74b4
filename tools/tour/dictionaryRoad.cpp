#include "support/testScreen.h"
#include "tour.h"

namespace tour {

// The online dictionary screen and the screens it leads to, gone to by their
// scene names: its history and suggestions, the dictionary choice and the own
// word list, empty and with words, and the editor, light and dark.
void dictionaryRoad(Tour& tour) {
    auto options = withTestAccount(tour);
    testing_support::Harness h(options);
    logIn(h);
    auto& scenes = h.engine->scenes();

    auto visit = [&](const char* scene) {
        scenes.gotoScene(scene);
        h.advance(10);
    };
    auto stretch = [&](const std::string& look) {
        visit("dicOnline");
        tour.shot(h, "dicOnline-history-" + look);
        h.lastTextInput()->type("ab");
        tour.shot(h, "dicOnline-suggestions-" + look);
        visit("selectDic");
        tour.shot(h, "selectDic-" + look);
        visit("customWords");
        tour.shot(h, "customWords-" + look);
        h.tapNamed("customWordEdit");
        tour.shot(h, "customWordsEdit-" + look);
        h.lastTextInput()->type("a note of my own");
        tour.shot(h, "customWordsEdit-edited-" + look);
        h.tapNamed("saveEdit");
        visit("customWords");
    };

    visit("dicOnline");
    tour.shot(h, "dicOnline-empty");
    h.writeDocument("saveResultsOffline.json", R"(["harbour", "look up", "lantern", "abandon"])");
    visit("customWords");
    tour.shot(h, "customWords-empty");
    h.writeDocument("customWords.json",
                    R"([{"A": "harbour", "B": "ˋhɑrbɚ", "C": "(n.) 港口；避風處"},
                        {"A": "look up"},
                        {"A": "lantern", "C": "(n.) 燈籠，提燈。元宵節時孩子們提著燈籠在街上走。"}])");
    stretch("light");
    visit("setting");
    h.tapNamed("darkModeBox");
    stretch("dark");
    visit("setting");
    h.tapNamed("darkModeBox");  // light again
}

}  // namespace tour
