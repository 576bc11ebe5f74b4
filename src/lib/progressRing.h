// A circular progress indicator: an arc that starts at twelve o'clock and
// runs clockwise over a fraction of a full turn, on a background disc, with
// an inner disc that makes the filled sector a ring, and a label in the
// middle. The arc is 361 thin segments, one a degree, clipped to the outer
// circle by a mask picture; it can move to a new fraction one segment a
// millisecond.
//
// The discs are drawn from the pictures ringSrc/circle_<class>.png, which
// every ring asks the platform to hold for the rest of the run; a new ring
// reads only its mask. Each ring's steps run under a tag of its own, so that
// pausing or stopping one ring leaves the others alone, and they end with the
// ring.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace app::progressRing {

inline constexpr int kSegments = 361;

struct Options {
    std::string label;
    engine::Font font = engine::Font::system();
    double fontSize = 40;
    // The label follows the arc while it moves ("50%").
    bool syncLabelToProgress = false;
    double radius = 200;
    // Inner diameter as a share of the outer one; up to 0.01 no inner disc.
    double ringDepth = 0;
    // The share of the turn the arc covers, 0 to 1.
    double position = 0;
    engine::Color ringColor{1, 1, 1, 1};
    engine::Color bgColor{0.5, 0.5, 0.5, 1};
    engine::Color foregroundColor{0.3, 0.3, 0.3, 1};
    std::optional<engine::Color> strokeColor;  // the background colour unless given
    // When given (0 included), a stroke disc this much wider lies under the
    // background disc.
    std::optional<double> strokeWidth;
};

struct ProgressOptions {
    double delay = 0;  // ms before the first step
    // Called once when the arc arrives.
    std::function<void()> onComplete;
};

// The segments lit for a share of the turn: the smallest whole number not
// below 361 x the share, the share first limited to 0 to 1.
int litCount(double position);
// Which pictures serve a diameter: 50, 100, 200, ... 800.
int sizeClass(double diameter);

// A display group that its caller places, scales and inserts. Its parts carry
// names: "ringStroke", "ringBackground", "ringSegments" (the masked group of
// the segments), "ringInner", "ringLabel". Once removed, every operation does
// nothing.
class Ring : public engine::Group {
public:
    Ring(engine::Engine& engine, Options options);

    // Moves the arc to the fraction, one segment a step (1 ms); nothing
    // happens when the arc is there already.
    void progress(double fraction, ProgressOptions options = {});
    void setSyncLabelToProgress(bool sync) { sync_ = sync; }
    void setLabel(const std::string& text);
    std::string getLabel() const;
    // The label's text, as getLabel() gives it.
    std::string getProgress() const { return getLabel(); }
    // Hold and release the steps and the delay under way.
    void pause();
    void resume();
    // Drops the steps and the delay under way; the arc stays where it is.
    void stop();
    // Stops and goes back to the arc and the label the ring was made with.
    void reset();

    int lit() const { return lit_; }
    const std::string& tag() const { return tag_; }
    double outerDiameter() const { return outer_; }
    double innerDiameter() const { return inner_; }

private:
    void build(const Options& options);
    void draw();
    void step();

    engine::Engine& engine_;
    std::string tag_;
    double outer_ = 0, inner_ = 0;
    bool sync_;
    int lit_ = 0, target_ = 0;
    int initialLit_ = 0;
    std::string initialLabel_;
    std::function<void()> onComplete_;
    engine::TimerHandle steps_;
    std::vector<std::shared_ptr<engine::Rect>> segments_;
    std::shared_ptr<engine::Text> label_;
};

// Makes a ring with its arc at its position; no animation starts.
std::shared_ptr<Ring> newRing(engine::Engine& engine, Options options = {});

}  // namespace app::progressRing
