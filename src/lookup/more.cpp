/*
 * Builds a scrolled menu from a fixed table, one button and one label per entry. A released button
 * looks up its entry again, stores the exam choice if the entry has one, plays the click where
 * wanted and then changes scene. A new entry therefore needs only a line in the table, as long as
 * its scene name exists.
 */
#include "lookup/more.h"

#include "engine/widgets/button.h"
#include "engine/widgets/scrollView.h"
#include "lib/btn.h"
#include "lib/topBar.h"

namespace app {

namespace {

// One menu entry; the first three share a scene and a sound, so selectType is what tells the banks
// apart after a tap.
struct Row {
    const char* label;
    int selectType;  // the exam of an old question bank; 0 leaves it
    const char* scene;
    bool sound;
};
const Row kRows[] = {
    {"學測字彙題庫", 1, "pastExam0", true}, {"指考字彙題庫", 2, "pastExam0", true},
    {"統測字彙題庫", 3, "pastExam0", true}, {"單字查詢", 0, "dic", true},
    {"線上字典", 0, "dicOnline", true},     {"意見回饋", 0, "forms", false},
    {"設定顏色", 0, "setting", false},
};

}  // namespace

More::More(App& app) : Screen(app, {.back = Back::to("level0")}) {}

void More::build() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    addTopBar(app_, "其它功能", 160, view());
    backBtn(
        app_, [this](const engine::TouchEvent&) { app_.engine.scenes().gotoScene("level0"); },
        view());

    const double top = s.layout.topBgY0 + s.layout.topBgY;
    auto list = engine::ScrollView::make(e, view(), pageListOptions(app_, top));
    const double rowHeight = 60 * s.layout.a;
    for (size_t i = 0; i < std::size(kRows); ++i) {
        // This is the row's centre: with a = 1 rows are 60 high, so the first lies at 30 and the
        // second at 90.
        const double y = rowHeight * (i + 0.5);
        auto row = engine::Button::make(e, list->content(),
                                        {.x = 160,
                                         .y = y,
                                         .width = 320,
                                         .height = rowHeight,
                                         .defaultFile = "images/level.png",
                                         .overFile = "images/level1.png",
                                         .onRelease =
                                             [this, i](const engine::TouchEvent&) {
                                                 // The index is captured by value and the table is
                                                 // static, so both outlive the loop.
                                                 const Row& r = kRows[i];
                                                 // Set before the scene change, so that the choice is
                                                 // in place when the scene is entered; a 0 keeps
                                                 // whatever exam was chosen earlier.
                                                 if (r.selectType)
                                                     app_.state.exams.selectType = r.selectType;
                                                 if (r.sound && app_.platform.sound)
                                                     app_.platform.sound->play("sound/btn.mp3");
                                                 app_.engine.scenes().gotoScene(r.scene);
                                             },
                                         .onEvent = engine::handOverTo(list)});
        row->alpha = 0.5;
        row->name = "moreRow";
        // Dark grey in dark mode too: the pictures under the labels stay light.
        auto label = e.newText(list->content(), kRows[i].label, 18, y, engine::Font::system(),
                               16 * s.layout.ipadScale);
        label->anchorX = 0;
        label->fill = engine::Color::grey(0.1);
    }
}

}  // namespace app
