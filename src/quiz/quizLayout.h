// Where the quiz screens place their bodies on a screen of any shape.
//
// Heights are multiplied by the aspect factor `a`, as everywhere, as long as
// a screen's body fits between the title bar and the buttons at its foot.
// On a screen too wide for that (3:2, 4:3) the body is laid out with the
// largest unit that fits instead, so nothing runs under those buttons. The
// four-choice quiz and the familiarity run never take a unit below that of
// 16:9, for which they were drawn, so that on a taller phone the question
// box still holds a question at its largest, and an option is always at
// least as high as two lines of its text.
#pragma once

#include <array>

#include "core/state/layout.h"

namespace app::quiz {

// The unit of a body that is `units` high in it plus `fixed` that does not
// scale: `a`, or the largest unit at which it fits into `room`.
double fittingUnit(double a, double room, double units, double fixed = 0);

// The four-choice quiz: the question box, four options stacked under it and
// the row of buttons at the foot ("結 束", "下一題", speaker, magnifier).
struct FourChoicePlaces {
    double unit;  // what the body's heights are multiplied by
    double boxTop, boxHeight;
    double optionHeight;
    std::array<double, 4> optionY;  // centres
    double rowY;                    // centre of the bottom row
};
// `twoLines`: the height of two lines of an option's text.
FourChoicePlaces fourChoicePlaces(const LayoutState& l, double twoLines);

// The familiarity run: the question box, the reveal button (an option of
// the four-choice quiz), the label "熟悉度" and the rating squares under it,
// and the row of buttons at the foot.
struct FamiliarityPlaces {
    double unit;
    double boxTop, boxHeight;
    double revealY, revealHeight;
    double ratingLabelY, ratingY, ratingHeight;
    double rowY;
};
FamiliarityPlaces familiarityPlaces(const LayoutState& l, double twoLines);

// The quiz menu: the unit of the panel, the count line, the note and the
// mode buttons, and the centre of "開 始".
struct MenuPlaces {
    double unit;
    double startY;
};
MenuPlaces menuPlaces(const LayoutState& l);

// The results screen: the unit of the accuracy block, and the centres of
// "錯誤複習" and "確 認". `cheerHeight`: the height of the cheer line, the
// block's last text.
struct ResultsPlaces {
    double unit;
    double reviewY, confirmY;
};
ResultsPlaces resultsPlaces(const LayoutState& l, double cheerHeight);

}  // namespace app::quiz
