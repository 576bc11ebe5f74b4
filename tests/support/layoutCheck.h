// What every settled screen must keep at any screen shape, checked on the
// display tree with the engine's own hit test:
//   - an object that takes touches can be touched over the whole of its
//     visible box (or there lies a touchable wholly inside it, or a modal
//     layer over it);
//   - every shown text and button lies on the content area, or in its
//     scroll view's content;
//   - no text lies under a touchable or opaque object drawn after it, other
//     than its own button or a modal layer;
//   - a text in a fixed clipping box shows whole lines;
//   - a shown text or picture differs in colour from what lies beneath it.
// Native fields and web views count: they lie above the canvas.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "support/standIns.h"

namespace testing_support {

struct LayoutViolation {
    enum class Rule { Untouchable, OffContent, TextCovered, CutLine, Unseen };
    Rule rule;
    // The objects concerned, each with its name, text and box.
    std::string objects;
};

std::string ruleName(LayoutViolation::Rule rule);

// The violations of the screen on show; `natives` holds its native fields,
// web views and alerts.
std::vector<LayoutViolation> checkLayout(engine::Engine& engine, const StandIns& natives);

}  // namespace testing_support
