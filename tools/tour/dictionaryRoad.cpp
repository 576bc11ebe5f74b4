#include "core/files.h"
#include "lib/dic.h"
#include "support/testScreen.h"
#include "tour.h"

namespace tour {

namespace {

std::string panelFixture(const std::string& relative) {
    return app::readFile(std::string(LEXICON_SOURCE_DIR) + "/tests/lookup/panel/" + relative)
        .value_or("[]");
}

// The dictionary panel, which no screen of the app places, over a screen of
// the tour's own with two books of the tests' word files.
void placePanel(testing_support::Harness& h) {
    h.writeDocument("books/harbour/result_word.json", panelFixture("harbour/result_word.json"));
    h.writeDocument("books/lantern/result_word.json", panelFixture("lantern/result_word.json"));
    h.writeDocument("saveResults.json", R"(["harbour", "steel", "lantern"])");
    testing_support::addTestAppScreen(h, "dicPanelHost", "level0", [&h](app::Screen& s) {
        h.engine->newText(s.view(), "放置面板的畫面", 160, 240, engine::Font::system(), 18);
        app::dic::addDic(s, s.view(),
                         {{"books/harbour", "港口英文"}, {"books/lantern", std::nullopt}});
    });
}

}  // namespace

// The online dictionary screen and the screens it leads to, gone to by their
// scene names: its history, suggestions and search of the meanings, the
// dictionary choice and the own word list, empty and with words, and the
// editor, light and dark; the dictionary panel over a screen.
void dictionaryRoad(Tour& tour) {
    auto options = withTestAccount(tour);
    testing_support::Harness h(options);
    logIn(h);
    auto& scenes = h.engine->scenes();
    placePanel(h);

    auto visit = [&](const char* scene) {
        scenes.gotoScene(scene);
        h.advance(10);
    };
    auto stretch = [&](const std::string& look) {
        visit("dicOnline");
        tour.shot(h, "dicOnline-history-" + look);
        h.lastTextInput()->type("ab");
        tour.shot(h, "dicOnline-suggestions-" + look);
        h.lastTextInput()->type("學");
        tour.shot(h, "dicOnline-meanings-" + look);
        visit("dicPanelHost");
        tour.shot(h, "dicPanel-history-" + look);
        h.lastTextInput()->type("st");
        tour.shot(h, "dicPanel-results-" + look);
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
