// A picker wheel of one column: its rows scroll up and down under a band
// across its middle, and the row in the band is the chosen one. A drag moves
// the rows with the finger and, once let go, settles the nearest row in the
// band; a tap on a row brings that row there.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../engine.h"

namespace engine {

struct PickerWheelOptions {
    double left = 0, top = 0;  // the wheel's top-left corner
    double width = 320, height = 160;
    std::vector<std::string> labels;  // one row each, top to bottom
    size_t startIndex = 0;
    double rowHeight = 32;
    double fontSize = 14;
    Color textColor{0, 0, 0, 1};
    Color backgroundColor{0.95, 0.95, 0.95, 1};
    Color bandColor{0, 0, 0, 0.06};
    double settleMs = 150;
};

class PickerWheel : public Group {
public:
    static std::shared_ptr<PickerWheel> make(Engine& engine, Group& parent,
                                             PickerWheelOptions options);

    // The row in the band, or nothing when the wheel has no rows. While the
    // rows settle it is the row they settle on.
    std::optional<size_t> selectedIndex() const;
    std::optional<std::string> selectedLabel() const;
    void selectIndex(size_t index, double timeMs = 0);

    double width() const override { return options_.width; }
    double height() const override { return options_.height; }
    Bounds localBox() const override { return {0, 0, options_.width, options_.height}; }

private:
    bool handle(const TouchEvent& event);
    // The offset of the rows that puts row `index` in the band.
    double offsetFor(size_t index) const;
    size_t nearestIndex() const;

    Engine* engine_ = nullptr;
    PickerWheelOptions options_;
    GroupPtr rows_;
    size_t selected_ = 0;
    TransitionHandle settling_;
    bool tracking_ = false;
    bool dragged_ = false;
    double dragOffset_ = 0;  // the rows' offset when the touch began
};

}  // namespace engine
