/*
 * Builds the scrolling lists, row labels and plain background that the past-exam screens share.
 * examList turns its options into a TableView whose callbacks take over render and open, then
 * appends the rows. rowLabel suits a call from render, with the scaled height that render is
 * given.
 */
#include "exams/examList.h"

#include <cmath>

#include "exams/examState.h"

namespace app::exams {

using engine::Color;

std::shared_ptr<engine::TableView> examList(App& app, engine::Group& parent,
                                            ExamListOptions options) {
    const LayoutState& l = app.state.layout;
    const double bottom = 480 - l.bottomHeight;
    const double height = options.rowHeight * l.a;
    auto list = engine::TableView::make(
        app.engine, parent,
        {.left = 0,
         .top = options.top,
         .width = 320,
         .height = std::max(0.0, bottom - options.top),
         .hideBackground = true,
         .tapCancel = engine::TapCancel::AnyMove,
         .onRowRender = [render = std::move(options.render),
                         height](const engine::RowEvent& e) { render(*e.row, e.index, height); },
         .onRowTouch =
             [open = std::move(options.open)](const engine::RowTouchEvent& e) {
                 if (open && e.phase == engine::RowTouchEvent::Phase::Tap) open(e.index);
             }});
    // A row in view is rendered as it is inserted, so render can run before examList returns and
    // cannot count on the returned list. An unset tinted equals no index, and untinted rows are
    // see-through.
    for (size_t i = 0; i < options.rows; ++i)
        list->insertRow(
            {.rowHeight = height,
             .rowColor = {i == options.tinted ? app.state.theme.color(0.2) : Color{1, 1, 1, 0},
                          options.pressed},
             .lineColor = Color::grey(0.5, 0.35)});
    return list;
}

void rowLabel(App& app, engine::Group& row, const std::string& text, double height) {
    auto label = app.engine.newText(row, text, 20, height / 2, engine::Font::system(),
                                    examState(app).rowLabelSize, 240);
    label->anchorX = 0;
    // A background of 1 gives grey 0.14 and one of 0 gives 0.86.
    label->fill = Color::grey(std::abs(0.86 - app.state.theme.mainBgColor));
}

void examBackground(App& app, engine::Group& group) {
    app.engine.newRect(group, 160, 240, 320, 480)->fill = Color::grey(app.state.theme.mainBgColor);
}

}  // namespace app::exams
