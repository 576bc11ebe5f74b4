#include "tour.h"

namespace tour {

// The word lookup with a query and its rows, the row's card, the essay list,
// the reader and its prompt, light and then dark.
void lookupRoad(Tour& tour) {
    auto options = withTestAccount(tour);
    testing_support::Harness h(options);
    logIn(h);
    auto& scenes = h.engine->scenes();

    for (const char* look : {"light", "dark"}) {
        const std::string suffix = std::string("-") + look;
        if (suffix == "-dark") {
            scenes.gotoScene("setting");
            h.advance(400);
            h.tapNamed("darkModeBox");
        }
        scenes.gotoScene("dic");
        tour.shot(h, "dic-empty" + suffix);
        h.lastTextInput()->type("st");
        tour.shot(h, "dic-query" + suffix);
        h.tapNamed("dicRow", 1);
        tour.shot(h, "dic-card" + suffix);
        h.tapNamed("backBtn");
        h.advance(150);
        tour.shot(h, "dic-restored" + suffix);

        scenes.gotoScene("articles");
        tour.shot(h, "articles" + suffix);
        h.tapNamed("articlesRow", 0);
        tour.shot(h, "articles1" + suffix);
        h.tapText("下一篇");
        h.advance(150);
        tour.shot(h, "articles1-next" + suffix);
        h.tapText("題目");
        tour.shot(h, "articles1-prompt" + suffix);
        h.tapText("返 回");
        h.tapNamed("backBtn");
        h.tapText("指考");
        tour.shot(h, "articles-tab2" + suffix);
    }
    scenes.gotoScene("setting");
    h.advance(400);
    h.tapNamed("darkModeBox");  // light again
}

}  // namespace tour
