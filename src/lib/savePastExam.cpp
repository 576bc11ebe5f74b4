/*
 * Stacks an outline image, a tinted filled image and a transparent button in one group, so that
 * turning a bookmark over changes only the filled image's alpha. The group is remembered weakly in
 * the app's module state: the next call can take the old heart down without keeping it alive.
 * Reading and toggling are left to pastExamBookmarks, and the tap handler draws the state that its
 * toggle returns.
 */
#include "lib/savePastExam.h"

#include "engine/widgets/button.h"
#include "lib/pastExamBookmarks.h"

namespace app::savePastExam {

namespace {

const double kWidth = 42.5, kHeight = 35.7;  // height x a

// The heart drawn last: the next drawing replaces it.
struct LastHeart {
    std::weak_ptr<engine::Group> group;
};

double filledAlpha(bool bookmarked) {
    return bookmarked ? 1 : 0.01;
}

}  // namespace

// With a bottomHeight of 50 and an a of 1, the line is at 480 - 50 - 25 = 405.
double bottomBarY(const App& app) {
    const LayoutState& l = app.state.layout;
    return 480 - l.bottomHeight - 25 * l.a;
}

void addBtn(App& app, const std::string& key, engine::Group& group) {
    auto& e = app.engine;
    const AppState& s = app.state;
    std::weak_ptr<engine::Group>& last = app.moduleState<LastHeart>().group;
    if (auto old = last.lock()) old->removeSelf();

    auto heart = e.newGroup(group);
    heart->x = kHeartX;
    heart->y = bottomBarY(app);
    heart->name = "oldBankHeart";
    last = heart;
    const double height = kHeight * s.layout.a;
    e.newImage(*heart, "images/heart.png", 0, 0, kWidth, height);
    auto filled = e.newImage(*heart, "images/heart1.png", 0, 0, kWidth, height);
    filled->tint = s.theme.color(0.6);
    filled->alpha = filledAlpha(pastExamBookmarks::isBookmarked(app, key));
    filled->name = "oldBankHeartFilled";

    engine::Button::make(e, *heart,
                         {.width = kWidth,
                          .height = height,
                          .shape = engine::ButtonOptions::Shape::Rect,
                          .fillDefault = engine::Color{1, 1, 1, 0},
                          .fillOver = engine::Color{1, 1, 1, 0},
                          .onRelease =
                              [&app, key, weak = std::weak_ptr(filled)](const engine::TouchEvent&) {
                                  // The bookmark is turned over even if the filled image has gone;
                                  // only the redraw needs it.
                                  const bool now = pastExamBookmarks::toggle(app, key);
                                  if (auto f = weak.lock()) f->alpha = filledAlpha(now);
                              }})
        ->name = "oldBankHeartButton";
}

}  // namespace app::savePastExam
