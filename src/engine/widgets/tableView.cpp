/*
 * Keeps a light record of each row with its top edge, and builds display objects only for rows
 * that come near the window. renderRows() drops distant rows and builds those in view, while
 * rowTouch() turns a row's touch into press, release and tap reports unless the scroll view takes
 * it over as a drag. Rows are stacked in index order without gaps, and both the content height and
 * the search for the first visible row rely on that.
 */
#include "tableView.h"

#include <algorithm>

namespace engine {

std::shared_ptr<TableView> TableView::make(Engine& engine, Group& parent,
                                           TableViewOptions options) {
    auto table = std::make_shared<TableView>();
    table->tableOptions_ = std::move(options);
    // Read from the stored copy, since `options` has been moved from.
    const TableViewOptions& o = table->tableOptions_;
    table->build(engine, parent,
                 {.left = o.left,
                  .top = o.top,
                  .x = o.x,
                  .y = o.y,
                  .width = o.width,
                  .height = o.height,
                  .backgroundColor = o.backgroundColor,
                  .hideBackground = o.hideBackground,
                  .tapCancel = o.tapCancel});
    return table;
}

// Taken from the records, because the display objects cover only part of the list. It also sets
// how far the view can scroll.
double TableView::contentHeight() const {
    return rows_.empty() ? 0 : rows_.back().top + rows_.back().options.rowHeight;
}

size_t TableView::insertRow(RowOptions row) {
    if (removed()) return rows_.size();
    // Must be read before the push: after rows of 40 and 40, the third row's top is 80.
    double top = contentHeight();
    rows_.push_back({std::move(row), top});
    renderRows();
    return rows_.size() - 1;
}

void TableView::deleteAllRows() {
    if (removed()) return;
    for (auto& [index, r] : rendered_) r.group->removeSelf();
    // rendered_ is emptied along with rows_, since renderRows() looks up rows_ by each rendered
    // index. Resetting pressed_ makes the rest of a held touch count for nothing.
    rendered_.clear();
    rows_.clear();
    pressed_.reset();
    setContentOffsetY(0);
}

// An index out of range does nothing. The offset is clamped, so late rows may not reach the top:
// with ten rows of 50 in a window of 200, row 8 asks for -400 and gets -300.
void TableView::scrollToIndex(size_t index, double timeMs) {
    if (index < rows_.size()) scrollToY(-rows_[index].top, timeMs);
}

void TableView::renderRows() {
    if (removed()) return;
    // At offset -1000 with a height of 400 the window spans 1000 to 1400, and rows touching 600 to
    // 1800 are kept.
    const double top = -contentOffsetY(), bottom = top + height();
    // A row is dropped only a screen away from the window, so that small
    // drags back and forth do not build the same rows again and again.
    const double keepTop = top - height(), keepBottom = bottom + height();
    std::erase_if(rendered_, [&](auto& entry) {
        const Row& row = rows_[entry.first];
        bool far = row.top + row.options.rowHeight < keepTop || row.top > keepBottom;
        if (far) entry.second.group->removeSelf();
        return far;
    });

    // A binary search for the first row whose bottom edge lies below the window's top; it works
    // only because the rows are in order.
    auto first = std::partition_point(rows_.begin(), rows_.end(), [&](const Row& row) {
        return row.top + row.options.rowHeight <= top;
    });
    // onRowRender may insert or delete rows, so go by index and re-check.
    for (size_t i = static_cast<size_t>(first - rows_.begin());
         i < rows_.size() && rows_[i].top < bottom; ++i) {
        if (!rendered_.count(i)) renderRow(i);
        if (removed()) return;
    }
}

void TableView::renderRow(size_t index) {
    const Row& row = rows_[index];
    const double w = width(), h = row.options.rowHeight;
    auto group = engine_->newGroup(content());
    group->y = row.top;
    auto background = engine_->newRect(*group, w / 2, h / 2, w, h);
    background->fill = row.options.rowColor.defaultColor;
    if (row.options.lineColor)
        engine_->newLine(*group, {0, h}, {w, h})->stroke = row.options.lineColor;
    // Recorded before onRowRender runs, so that a renderRows() started from that callback finds
    // the row and does not build it twice.
    rendered_[index] = {group, background};

    std::weak_ptr<TableView> weak = std::static_pointer_cast<TableView>(shared_from_this());
    group->setTouchListener([weak, index](const TouchEvent& e) {
        auto self = weak.lock();
        return self && self->rowTouch(index, e);
    });
    // This stays last: the callback may change the rows, after which the `row` reference may no
    // longer be valid.
    if (tableOptions_.onRowRender)
        tableOptions_.onRowRender({group, index, row.options.params, row.options.isCategory});
}

bool TableView::rowTouch(size_t index, const TouchEvent& e) {
    auto it = rendered_.find(index);
    if (it == rendered_.end()) return false;
    // Own references, because a report below may delete the rows and with them the entry `it`
    // points to.
    GroupPtr row = it->second.group;
    std::shared_ptr<Rect> background = it->second.background;
    // An empty pressed_ differs from every index, so phases left over after a reset are ignored.
    if (e.phase != TouchEvent::Phase::Began && pressed_ != index) return false;
    // A touch the list takes over has already reached the row as Cancelled.
    if (judgeChildTouch(e)) return true;
    switch (e.phase) {
        case TouchEvent::Phase::Began:
            engine_->stage().setFocus(row, e.id);
            pressed_ = index;
            setRowOver(index, true);
            report(RowTouchEvent::Phase::Press, index, row);
            break;
        case TouchEvent::Phase::Moved:
            break;
        case TouchEvent::Phase::Ended: {
            // The press is fully undone before the reports, so a callback that changes the list
            // finds no touch in progress.
            pressed_.reset();
            engine_->stage().clearFocus(e.id);
            setRowOver(index, false);
            const bool onRow = background->containsContentPoint({e.x, e.y});
            // Release is reported wherever the finger lifts, with onRow telling whether it was on
            // the row; Tap follows only for an end on the row that is no drag.
            report(RowTouchEvent::Phase::Release, index, row, onRow);
            if (row->removed()) break;  // the release deleted its row
            // An end that jumped past the rule without a move before it is
            // no tap either.
            if (onRow && !isDrag(e.x - e.xStart, e.y - e.yStart))
                report(RowTouchEvent::Phase::Tap, index, row);
            break;
        }
        // Also reached from within judgeChildTouch(), when the view takes the touch over. The row
        // then gets neither Release nor Tap.
        case TouchEvent::Phase::Cancelled:
            pressed_.reset();
            engine_->stage().clearFocus(e.id);
            setRowOver(index, false);
            break;
    }
    return true;
}

void TableView::setRowOver(size_t index, bool over) {
    auto it = rendered_.find(index);
    // A row without display objects has no look to change, and renderRow() gives it the default
    // colour when it is built again.
    if (it == rendered_.end()) return;
    const RowColor& colors = rows_[index].options.rowColor;
    it->second.background->fill = over ? colors.over : colors.defaultColor;
}

void TableView::report(RowTouchEvent::Phase phase, size_t index, const GroupPtr& row, bool onRow) {
    if (tableOptions_.onRowTouch) tableOptions_.onRowTouch({phase, index, row, onRow});
}

}  // namespace engine
