// Marked-up English text laid out as justified lines of separate words,
// each a button that looks itself up in the online dictionary.
//
// The markup: "*" anywhere in a word shows it in red, and "*3." standing
// alone shows "(3)" in red (numbers 1 to 10, the numbered blanks of the exam
// passages); "^" shows the word in italics (and wins over "*"); each "_"
// shows as five underscores; a line feed starts a paragraph; "；" becomes
// "; " so that a line may wrap after it. Further spaces of a run are blank
// words one space wide.
#pragma once

#include <optional>
#include <string>

#include "core/app.h"
#include "engine/widgets/scrollView.h"

namespace app {

// Lays `text` out in `group`: the first line centred on `y`, lines starting
// at `left` - 2 (a paragraph's first line at `left` - 7) and justified to
// `width`; the last line of a paragraph keeps its natural spacing. A touch
// on a word that moves more than 10 units is handed to `scroller` (the
// scroll view that holds `group`). Each word takes touches only within its
// own line's band (lib/lineBands.h). `fontSize` defaults to 16 x ipadScale.
// Returns the centre y of the last line, which is also left in `nowYY`;
// without a text nothing is drawn and `y` is returned.
double showBtnWords2(App& app, const std::optional<std::string>& text, double left, double y,
                     double width, engine::Group& group, engine::ScrollView& scroller,
                     std::optional<double> fontSize = std::nullopt);

}  // namespace app
