#include "lib/webDictionary.h"
#include "tour.h"

namespace tour {

// The native web views are drawn by the platform, not by the renderer: the
// pictures show the overlay's bar and chooser, and the feedback screen's
// button, over whatever lies beneath the page.
void webRoad(Tour& tour) {
    auto options = withTestAccount(tour);
    testing_support::Harness h(options);
    logIn(h);
    h.advance(400);

    const auto& s = h.app->state;
    app::webDictionary(*h.app, "apple");
    tour.shot(h, "webOverlay-page");
    const double barY = 480 - s.layout.bottomHeight - 35 * s.layout.a / 2;
    h.tap(160, barY);  // the dictionary button
    tour.shot(h, "webOverlay-chooser");
    h.tap(22.5, s.layout.topBgY0 + s.layout.topBgY / 2);  // the chooser's back button
    h.tap(288, barY);                                     // close

    h.tapNamed("menuButton");
    h.advance(400);
    h.tapText("意見回饋");
    tour.shot(h, "forms");
}

}  // namespace tour
