/*
 * Pictures the login screen empty, filled in and after a refused login.
 */
#include "tour.h"

namespace tour {

void loginRoad(Tour& tour) {
    auto options = tour.options;
    options.server = true;
    testing_support::Harness h(options);
    tour.shot(h, "loginPage-empty");
    auto account = h.textInputs.at(h.textInputs.size() - 2);
    auto password = h.textInputs.back();
    account->type("s1010101");
    password->type("wrong password");
    tour.shot(h, "loginPage-filled");
    h.tapText("登入");
    // The refusal may take a while, so wait for its alert before the picture.
    h.waitFor([&] { return !h.alerts.shown.empty(); });
    tour.shot(h, "loginPage-failed");
}

}  // namespace tour
