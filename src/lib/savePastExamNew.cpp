/*
 * Builds the heart as a group of two images under one button and remembers that group weakly, so
 * each drawing replaces the one before. The filled image is always created, even for an unmarked
 * or missing key, because a later tap only changes its alpha. Taps go through toggle to
 * pastExamBookmarks, while moving touches can go to a scroll view instead.
 */
#include "lib/savePastExamNew.h"

#include "engine/widgets/button.h"
#include "lib/pastExamBookmarks.h"
#include "lib/scrollHandOff.h"

namespace app::savePastExamNew {

namespace {

// The heart made last: the next drawing replaces it.
struct LastHeart {
    std::weak_ptr<engine::Group> group;
};

void toggle(App& app, const std::string& key, const std::weak_ptr<engine::Image>& filled) {
    // Without an id there is no key to store, so the tap changes neither the map nor the heart.
    if (key.empty()) return;
    const bool now = pastExamBookmarks::toggle(app, key);
    if (auto heart = filled.lock()) heart->alpha = now ? 0.8 : 0;
}

}  // namespace

void addBtn(App& app, const std::string& key, engine::Group& group, double x, double y,
            engine::ScrollView* scroller) {
    auto& e = app.engine;
    const AppState& s = app.state;
    std::weak_ptr<engine::Group>& last = app.moduleState<LastHeart>().group;
    if (auto old = last.lock()) old->removeSelf();

    auto heart = e.newGroup(group);
    heart->x = x;
    heart->y = y;
    last = heart;
    const double height = 22.14 * s.layout.a;
    e.newImage(*heart, "images/heart.png", 0, 0, 27, height)->alpha = 0.8;
    auto filled = e.newImage(*heart, "images/heart1.png", 0, 0, 27, height);
    filled->tint = s.theme.color(0.6);
    filled->alpha = !key.empty() && pastExamBookmarks::isBookmarked(app, key) ? 1 : 0.01;
    filled->name = "pastExamHeartFilled";

    // With no scroller the button gets an empty onEvent. A given scroller must already be owned by
    // a shared_ptr, because handDragsTo calls shared_from_this on it.
    engine::Button::make(e, *heart,
                         {.width = 27,
                          .height = 22.68 * s.layout.a,
                          .shape = engine::ButtonOptions::Shape::Rect,
                          .fillDefault = engine::Color{1, 1, 1, 0},
                          .fillOver = s.theme.color(0.3),
                          .onRelease = [&app, key, weak = std::weak_ptr(filled)](
                                           const engine::TouchEvent&) { toggle(app, key, weak); },
                          .onEvent = scroller ? handDragsTo(*scroller) : nullptr})
        ->name = "pastExamHeart";
}

}  // namespace app::savePastExamNew
