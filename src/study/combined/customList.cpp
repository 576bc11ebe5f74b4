/*
 * Shows a fixed table of placeholder rows under an untitled bar. The constructor loads the
 * bookmarks of the open book and empties the shared showWords list before build() makes the table,
 * and leaving() writes back to the shared state and, in one mode, stores the scroll position.
 */
#include "study/combined/customList.h"

#include "lib/topBar.h"
#include "study/combined/bookFiles.h"

namespace app {

using engine::Color;
using engine::Font;

namespace {

// Drives only the number of rows inserted; their text comes from kPlaceholder and the row index.
const int kRows = 3;
const char* kPlaceholder = "單字";

}  // namespace

CustomList::CustomList(App& app)
    : Screen(app, {.back = Back::to("level"), .alsoRemove = {"page07", "gameover"}}) {
    BookmarkList::load(app, app.state.shell.levelSelect);
    app.state.study.showWords.clear();
}

void CustomList::build() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double top = s.layout.topBgY0 + s.layout.topBgY;
    e.newRect(view(), 160, 240, 320, 480)->fill = Color::grey(1);
    list_ = engine::TableView::make(
        e, view(),
        {.left = 0,
         .top = top,
         .width = 320,
         .height = std::max(0.0, 480 - s.layout.bottomHeight - top),
         .hideBackground = true,
         .onRowRender = [this](const engine::RowEvent& ev) {
             auto& eng = app_.engine;
             // Half of the row height of 40 set below; the two must change together.
             const double middle = 20;
             auto number = eng.newText(*ev.row, std::to_string(ev.index + 1) + ".", 5, middle,
                                       Font::system(), 11);
             number->anchorX = 0;
             number->fill = Color{0, 0, 0, 1};
             number->alpha = 0.57;
             auto word = eng.newText(*ev.row, kPlaceholder, 30, middle, Font::system(),
                                     14.5 * app_.state.layout.ipadScale);
             word->anchorX = 0;
             word->fill = Color::grey(0.1);
         }});
    for (int i = 0; i < kRows; ++i)
        list_->insertRow(
            {.rowHeight = 40,
             .rowColor = {Color{1, 1, 1, 0},
                          Color{s.theme.rgb1 * 0.8, s.theme.rgb2 * 0.8, s.theme.rgb3 * 0.8, 0.2}},
             .lineColor = Color::grey(0.6)});
    addTopBar(app_, "", 160, view());
}

// The scroll position is kept per book and select1, as in "page05Y_3_2" for book 3 and select1 2.
// The list is tested first because it may not have been built or may already be removed.
void CustomList::leaving() {
    AppState& s = app_.state;
    s.study.reviewMode = false;
    if (s.study.page05Mode == "normal" && list_ && !list_->removed())
        app_.saveRecord("page05Y_" + std::to_string(s.shell.levelSelect) + "_" +
                            std::to_string(s.study.select1),
                        list_->contentOffsetY());
}

}  // namespace app
