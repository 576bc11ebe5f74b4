// The scrolling lists of the unit list and the word list: rows 50 x a high
// on the screen's background, grey while pressed. A touch whose first move
// past 10 units goes more up or down than sideways scrolls the list; any
// other that ends on its row opens the row.
#pragma once

#include <functional>
#include <memory>

#include "core/app.h"
#include "engine/widgets/tableView.h"

namespace app {

struct StudyListOptions {
    double top = 0, bottom = 480;  // the list's window in content units
    size_t rows = 0;
    // Fills row `index` (origin at its top-left corner, `height` high) when
    // it scrolls into view.
    std::function<void(engine::Group& row, size_t index, double height)> render;
    std::function<void(size_t index)> open;
};

std::shared_ptr<engine::TableView> studyList(App& app, engine::Group& parent,
                                             StudyListOptions options);

// The separator along the bottom edge of a row `height` high.
void rowSeparator(App& app, engine::Group& row, double height);

// The grey of the lists' texts: dark on the light background, light in dark
// mode.
engine::Color listInk(const AppState& s);

// The screen's background: the grey of mainBgColor over the whole area.
void studyBackground(App& app, engine::Group& group);

}  // namespace app
