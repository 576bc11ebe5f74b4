/*
 * Without logging in, pictures the quit prompt the back key raises, then a toast.
 */
#include "lib/alert.h"
#include "tour.h"

namespace tour {

void startupRoad(Tour& tour) {
    testing_support::Harness h(tour.options);
    h.backKey();
    tour.shot(h, "startup-quitPrompt");
    h.tapText("NO");
    app::alert2(*h.app, "目前沒有紀錄");
    tour.shot(h, "startup-toast");
}

}  // namespace tour
