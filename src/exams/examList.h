// The lists of the past-exam screens: rows from under a given top down to the
// bottom inset on the screen's background, separated by lines, one of them
// perhaps tinted in the theme colour. A touch that moves more than 10 units
// scrolls the list and opens nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/app.h"
#include "engine/widgets/tableView.h"

namespace app::exams {

struct ExamListOptions {
    double top = 0;
    size_t rows = 0;
    double rowHeight = 50;  // x a
    // The row tinted with the theme colour at 20 % opacity.
    std::optional<size_t> tinted;
    engine::Color pressed = engine::Color::grey(0.5, 0.2);
    // Fills row `index` (origin at its top-left corner, `height` high) when
    // it scrolls into view.
    std::function<void(engine::Group& row, size_t index, double height)> render;
    // A tap on row `index`; none for a list whose taps do nothing.
    std::function<void(size_t index)> open;
};

std::shared_ptr<engine::TableView> examList(App& app, engine::Group& parent,
                                            ExamListOptions options);

// A row's label at its left, in the row text size and the lists' grey.
void rowLabel(App& app, engine::Group& row, const std::string& text, double height);

// The screen's background: the grey of mainBgColor over the whole area.
void examBackground(App& app, engine::Group& group);

}  // namespace app::exams
