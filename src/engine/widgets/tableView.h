// A vertical list of rows on a scroll view. Rows are only data until they
// scroll into view: then a group is made for the row and onRowRender fills
// it; once the row is more than a screen away the group is removed again, so
// a list of thousands of words costs only what is on screen.
//
// Touching a row presses it. The list takes the touch over at its first move
// that the TapCancel rule (ScrollView) counts as a drag, and scrolls; the row
// then sees no end of it. A touch the list never took is the row's: it ends
// as a release, and as a tap when it ends on the row.
#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "scrollView.h"

namespace engine {

struct RowColor {
    Color defaultColor{1, 1, 1, 1};
    Color over = Color::grey(0.85);
};

struct RowOptions {
    double rowHeight = 40;
    RowColor rowColor;
    std::optional<Color> lineColor = Color::grey(0.86);  // a line along the bottom
    bool isCategory = false;
    std::any params;  // handed back to onRowRender
};

struct RowEvent {
    GroupPtr row;  // origin at the row's top-left; its first child is the background
    size_t index = 0;
    std::any params;
    bool isCategory = false;
};

struct RowTouchEvent {
    enum class Phase { Press, Release, Tap };
    Phase phase = Phase::Press;
    size_t index = 0;
    GroupPtr row;
    bool onRow = true;  // a Release: whether the touch ended on its row
};

struct TableViewOptions {
    // The top-left corner when given, else the centre x, y.
    std::optional<double> left, top;
    double x = 0, y = 0;
    double width = 0, height = 0;
    Color backgroundColor{1, 1, 1, 1};
    bool hideBackground = false;
    TapCancel tapCancel = TapCancel::AlongAxis;
    std::function<void(const RowEvent&)> onRowRender;
    // A released row reports Release, then Tap when the touch ended on it.
    std::function<void(const RowTouchEvent&)> onRowTouch;
};

class TableView : public ScrollView {
public:
    static std::shared_ptr<TableView> make(Engine& engine, Group& parent, TableViewOptions options);

    // Appends a row; it is rendered at once when it lies in view.
    size_t insertRow(RowOptions row);
    void deleteAllRows();
    size_t rowCount() const { return rows_.size(); }
    // Scrolls so that row `index` is at the top (or as far as the list goes).
    void scrollToIndex(size_t index, double timeMs);

    double contentHeight() const override;

private:
    struct Row {
        RowOptions options;
        double top = 0;
    };
    struct Rendered {
        GroupPtr group;
        std::shared_ptr<Rect> background;
    };

    void contentMoved() override { renderRows(); }
    void renderRows();
    void renderRow(size_t index);
    bool rowTouch(size_t index, const TouchEvent& event);
    void setRowOver(size_t index, bool over);
    void report(RowTouchEvent::Phase phase, size_t index, const GroupPtr& row, bool onRow = true);

    TableViewOptions tableOptions_;
    std::vector<Row> rows_;
    std::map<size_t, Rendered> rendered_;
    std::optional<size_t> pressed_;  // the row the current touch pressed
};

}  // namespace engine
