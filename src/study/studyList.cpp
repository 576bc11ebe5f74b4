#include "study/studyList.h"

#include <cmath>

namespace app {

using engine::Color;

std::shared_ptr<engine::TableView> studyList(App& app, engine::Group& parent,
                                             StudyListOptions options) {
    const double rowHeight = 50 * app.state.layout.a;
    auto render = std::move(options.render);
    auto open = std::move(options.open);
    auto list = engine::TableView::make(
        app.engine, parent,
        {.left = 0,
         .top = options.top,
         .width = 320,
         .height = std::max(0.0, options.bottom - options.top),
         .hideBackground = true,
         .onRowRender =
             [render, rowHeight](const engine::RowEvent& e) { render(*e.row, e.index, rowHeight); },
         // A tap is a touch the list did not take for a scroll (it never
         // went more than 10 units up or down) that ended on its row,
         // whatever the finger did sideways on the way.
         .onRowTouch =
             [open](const engine::RowTouchEvent& e) {
                 if (e.phase == engine::RowTouchEvent::Phase::Tap) open(e.index);
             }});
    for (size_t i = 0; i < options.rows; ++i)
        list->insertRow({.rowHeight = rowHeight,
                         .rowColor = {Color{1, 1, 1, 0}, Color::grey(0.5, 0.2)},
                         .lineColor = std::nullopt});
    return list;
}

void rowSeparator(App& app, engine::Group& row, double height) {
    auto line = app.engine.newLine(row, {3, height}, {317, height});
    line->stroke = Color::grey(0.5, 0.35);
    line->strokeWidth = app.state.layout.a;
}

Color listInk(const AppState& s) {
    return Color::grey(std::abs(0.86 - s.theme.mainBgColor));
}

void studyBackground(App& app, engine::Group& group) {
    app.engine.newRect(group, 160, 240, 320, 480)->fill = Color::grey(app.state.theme.mainBgColor);
}

}  // namespace app
