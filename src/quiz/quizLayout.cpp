#include "quiz/quizLayout.h"

#include <algorithm>

namespace app::quiz {

namespace {

// Room above and below two lines of an option's text inside the option.
const double kOptionPadding = 1;

double titleBottom(const LayoutState& l) {
    return l.topBgY0 + l.topBgY;
}

// The row of buttons at the foot of a quiz screen, 34 x a high.
double rowY(const LayoutState& l) {
    return 480 - l.bottomHeight - 30 * l.a;
}
double rowTop(const LayoutState& l) {
    return rowY(l) - 17 * l.a;
}

// The unit of a body `units` high in it plus `count` options, each
// `optionUnits` in it but never lower than `optionMin`: that of the shape or
// of 16:9, whichever is larger, unless only a smaller one fits into `room`.
double optionBodyUnit(const LayoutState& l, double room, double units, int count,
                      double optionUnits, double optionMin) {
    const double wanted = std::max(l.a, kPhoneAspect);
    double unit = fittingUnit(wanted, room, units + count * optionUnits);
    if (unit * optionUnits < optionMin) unit = fittingUnit(wanted, room, units, count * optionMin);
    return unit;
}

}  // namespace

double fittingUnit(double a, double room, double units, double fixed) {
    return std::max(0.0, std::min(a, (room - fixed) / units));
}

FourChoicePlaces fourChoicePlaces(const LayoutState& l, double twoLines) {
    // Above the box 12, the box 110, to the options 14, four options of 58
    // with 10 between them, then 10 to the bottom row.
    const double minOption = twoLines + 2 * kOptionPadding;
    const double u =
        optionBodyUnit(l, rowTop(l) - titleBottom(l), 12 + 110 + 14 + 3 * 10 + 10, 4, 58, minOption);
    FourChoicePlaces p;
    p.unit = u;
    p.boxTop = titleBottom(l) + 12 * u;
    p.boxHeight = 110 * u;
    p.optionHeight = std::max(58 * u, minOption);
    const double first = p.boxTop + p.boxHeight + 14 * u + p.optionHeight / 2;
    for (int k = 0; k < 4; ++k) p.optionY[k] = first + k * (p.optionHeight + 10 * u);
    p.rowY = rowY(l);
    return p;
}

FamiliarityPlaces familiarityPlaces(const LayoutState& l, double twoLines) {
    // Above the box 12, the box 130, to the reveal button 14, the button 58;
    // from its foot 26 to the label's centre and 76 to the squares' centre,
    // squares of 60, then 10 to the bottom row.
    const double minReveal = twoLines + 2 * kOptionPadding;
    const double u = optionBodyUnit(l, rowTop(l) - titleBottom(l), 12 + 130 + 14 + 76 + 30 + 10,
                                    1, 58, minReveal);
    FamiliarityPlaces p;
    p.unit = u;
    p.boxTop = titleBottom(l) + 12 * u;
    p.boxHeight = 130 * u;
    p.revealHeight = std::max(58 * u, minReveal);
    p.revealY = p.boxTop + p.boxHeight + 14 * u + p.revealHeight / 2;
    const double revealFoot = p.revealY + p.revealHeight / 2;
    p.ratingLabelY = revealFoot + 26 * u;
    p.ratingY = revealFoot + 76 * u;
    p.ratingHeight = 60 * u;
    p.rowY = rowY(l);
    return p;
}

MenuPlaces menuPlaces(const LayoutState& l) {
    // The lower row of mode buttons, 54 x a high, stands 275 below the title
    // bar and keeps 10 clear of "開 始", 44 x a high.
    const double startY = 480 - l.bottomHeight - 35 * l.a;
    const double room = startY - 22 * l.a - titleBottom(l);
    return {fittingUnit(l.a, room, 275, 27 * l.a + 10), startY};
}

ResultsPlaces resultsPlaces(const LayoutState& l, double cheerHeight) {
    // The cheer line stands 250 below the title bar and keeps 6 clear of
    // "錯誤複習", 44 x a high.
    const double bottom = 480 - l.bottomHeight;
    const double reviewY = bottom - 95 * l.a;
    const double room = reviewY - 22 * l.a - titleBottom(l);
    return {fittingUnit(l.a, room, 250, cheerHeight / 2 + 6), reviewY, bottom - 40 * l.a};
}

}  // namespace app::quiz
