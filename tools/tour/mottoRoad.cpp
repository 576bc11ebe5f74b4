#include "tour.h"

namespace tour {

// The quote screens, gone to by their scene names: a quote with a red word,
// one of two lines and one with its source in italics, a favourite, the favourites list with
// a heart taken off, light and dark.
void mottoRoad(Tour& tour) {
    auto options = withTestAccount(tour);
    testing_support::Harness h(options);
    logIn(h);
    auto& scenes = h.engine->scenes();
    auto visit = [&](const char* scene) {
        scenes.gotoScene(scene);
        h.advance(10);
    };

    auto stretch = [&](const std::string& look) {
        h.writeDocument("motto.json", "[41, 3, 1, 13]");
        h.app->saveRecord("mottoNum", 1);
        visit("motto");
        tour.shot(h, "motto-" + look);
        h.app->saveRecord("mottoNum", 3);
        visit("level0");
        visit("motto");
        tour.shot(h, "motto-lines-" + look);
        h.app->saveRecord("mottoNum", 40);
        visit("level0");
        visit("motto");
        tour.shot(h, "motto-source-" + look);
        h.tapNamed("mottoHeart");
        h.advance(40);
        tour.shot(h, "motto-favourite-" + look);
        h.tapNamed("toMotto1");
        h.advance(10);
        tour.shot(h, "motto1-" + look);
        h.tapNamed("mottoHeart", 1);
        h.advance(40);
        tour.shot(h, "motto1-unmarked-" + look);
        h.tapNamed("mottoHeart", 1);
        h.advance(40);
    };

    stretch("light");
    visit("setting");
    h.tapNamed("darkModeBox");
    stretch("dark");
    visit("setting");
    h.tapNamed("darkModeBox");  // light again
}

}  // namespace tour
