#include "lib/memoryBtn.h"
#include "tour.h"

namespace tour {

// From the home screen into a shipped book: its units, a unit's words in each
// sort order, the familiarity popup and the review of missed words.
void studyRoad(Tour& tour) {
    auto options = withTestAccount(tour);
    // A few marks, so the list shows every familiarity colour and hearts.
    options.documents["memory.json"] = R"({"school": 1, "teacher": 2, "classroom": 3})";
    options.documents["saveWords.json"] = R"({"teacher": 1, "homework": 1})";
    testing_support::Harness h(options);
    logIn(h);
    h.tapText("國中基礎單字 第一冊");
    tour.shot(h, "level");

    h.tapText("第一課");
    tour.shot(h, "words");
    const auto& s = h.app->state;
    h.tapNamed("sortButton");
    tour.shot(h, "words-sortPopup");
    const char* orders[][2] = {{"基本排序", "words-order1"},
                               {"以書籤為優先", "words-order2"},
                               {"依熟悉度排序", "words-order3"}};
    for (const auto& [label, name] : orders) {
        h.tapNamed("sortButton");
        h.tapText(label);
        tour.shot(h, name);
    }

    // On the list the markers only show state, so the popup is opened from a
    // marker laid exactly over the first row's disc.
    const double firstRowY = s.layout.topBgY0 + s.layout.topBgY + 25 * s.layout.a;
    app::memoryBtn::showBtn(*h.app, s.study.showWords.front()->A,
                            h.engine->scenes().current()->view(), 305, firstRowY);
    h.tap(305, firstRowY);
    tour.shot(h, "words-memoryPopup");

    auto& state = h.app->state;
    state.study.showWords = {state.study.showWords.at(1), state.study.showWords.at(4),
                             state.study.showWords.at(7)};
    state.study.reviewMode = true;
    auto& scenes = h.engine->scenes();
    scenes.removeScene("words");
    scenes.gotoScene("words");
    tour.shot(h, "words-review");

    // Dark mode, as the home screen's moon leaves it.
    state.study.reviewMode = false;
    state.theme.mainBgColor = 0.095;
    h.system.setBackgroundGrey(state.theme.mainBgColor);
    scenes.removeScene("words");
    scenes.gotoScene("level");
    tour.shot(h, "level-dark");
    h.tapText("第一課");
    tour.shot(h, "words-dark");
}

}  // namespace tour
