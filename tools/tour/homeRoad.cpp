#include "tour.h"

namespace tour {

void homeRoad(Tour& tour) {
    // The test account's class sees every shipped book.
    auto options = tour.options;
    options.settings["testAccountName"] = "tour";
    options.settings["testAccountPassword"] = "tour";
    testing_support::Harness h(options);
    h.textInputs.at(h.textInputs.size() - 2)->type("tour");
    h.textInputs.back()->type("tour");
    h.tapText("登入");
    tour.shot(h, "level0-light");

    h.tapNamed("menuButton");
    tour.shot(h, "level0-menu-light");
    h.tapNamed("darkModeButton");
    tour.shot(h, "level0-menu-dark");
    h.tap(300, 300);  // the cover
    tour.shot(h, "level0-dark");
}

}  // namespace tour
