// The study settings page "設定" of the combined word list: its order, the
// buttons its rows carry, how the autoplay reads each word, the speech rate
// and dark mode. Every control writes its record the moment it changes;
// "確 認" returns to the list, which builds again with the new settings.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/scrollView.h"
#include "lib/screen.h"

namespace app {

class Page07 : public Screen {
public:
    explicit Page07(App& app);

    // The rate the knob's fraction (0 at the left end, 1 at the right)
    // stands for: 0.41 plus the fraction cut to hundredths.
    static double rateAt(double fraction);

private:
    struct Stepper {
        std::string key;
        double step, lo, hi, value;
        std::weak_ptr<engine::Text> text;
        std::weak_ptr<engine::DisplayObject> less, more;
    };

    void build() override;

    // A row of a section at `y`: its label, and where its control goes.
    void addLabel(engine::Group& g, const std::string& label, double y);
    // A section's panel behind rows from `firstY` to `lastY`.
    void addPanel(engine::Group& g, double firstY, double lastY, double extra = 0);
    // A check box at the row's right end; returns its tick.
    std::shared_ptr<engine::Image> addCheckBox(engine::Group& g, double y, bool ticked,
                                               std::function<void()> onPress,
                                               const std::string& name);
    void addStepper(engine::Group& g, double y, Stepper stepper);
    void stepBy(size_t index, double direction);
    void refreshStepper(const Stepper& stepper);
    // The speed slider on the row at `y`, rows `rowStep` apart.
    void addSlider(engine::Group& g, double y, double rowStep, double rate);
    void moveKnob(double x);
    void confirm();

    std::vector<std::weak_ptr<engine::Image>> orderTicks_;
    std::vector<Stepper> steppers_;
    std::weak_ptr<engine::Image> knob_;
    std::optional<double> draggedRate_;
    bool dragging_ = false;
};

}  // namespace app
