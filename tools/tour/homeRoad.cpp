/*
 * Logs in and pictures the home screen and its side menu, switching to dark mode while the menu is
 * open.
 */
#include "tour.h"

namespace tour {

void homeRoad(Tour& tour) {
    auto options = withTestAccount(tour);
    testing_support::Harness h(options);
    logIn(h);
    tour.shot(h, "level0-light");

    h.tapNamed("menuButton");
    tour.shot(h, "level0-menu-light");
    h.tapNamed("darkModeButton");
    tour.shot(h, "level0-menu-dark");
    h.tap(300, 300);  // the cover
    tour.shot(h, "level0-dark");
}

}  // namespace tour
