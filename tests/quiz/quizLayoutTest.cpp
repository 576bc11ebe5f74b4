// Where the quiz screens place their bodies, over the five screen shapes:
// everything fits between the title bar and the buttons at the foot, options
// hold two lines, and 16:9 keeps its proportions.
#include "quiz/quizLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app::quiz {
namespace {

// Two lines of 16-unit text, as the offscreen fonts measure them.
const double kTwoLines = 46.3;

struct Shape {
    const char* name;
    int width, height;
    bool keepsA;  // the menu and results keep a (nothing to make room for)
};
const std::vector<Shape> kShapes = {{"16:9", 360, 640, true},
                                    {"3:2", 640, 960, true},
                                    {"4:3", 768, 1024, false},
                                    {"19.5:9", 1080, 2340, true},
                                    {"20:9", 1440, 3200, true}};

// The layout the start-up sets on Android with a status bar of `status`.
LayoutState layoutOf(const Shape& s, double status = 0) {
    LayoutState l;
    l.a = 1.5 * s.width / s.height;
    l.topBgY0 = status;
    l.topBgY = 40 * l.a;
    l.bottomHeight = 30 * l.a;
    return l;
}

double titleBottom(const LayoutState& l) {
    return l.topBgY0 + l.topBgY;
}
// Top of the 34 x a high buttons at the foot of a quiz screen.
double rowTop(const LayoutState& l, double rowY) {
    return rowY - 17 * l.a;
}

TEST(QuizLayout, FourChoiceOptionsFitUnderTheBoxAndAboveTheBottomRow) {
    for (const Shape& s : kShapes) {
        for (double status : {0.0, 24.0}) {
            SCOPED_TRACE(std::string(s.name) + " status " + std::to_string(status));
            const LayoutState l = layoutOf(s, status);
            const FourChoicePlaces p = fourChoicePlaces(l, kTwoLines);
            EXPECT_GE(p.boxTop, titleBottom(l));
            EXPECT_GE(p.optionHeight, kTwoLines + 2);
            double above = p.boxTop + p.boxHeight;
            for (double y : p.optionY) {
                EXPECT_GT(y - p.optionHeight / 2, above);
                above = y + p.optionHeight / 2;
            }
            EXPECT_LE(above, rowTop(l, p.rowY));
            EXPECT_DOUBLE_EQ(p.rowY, 480 - l.bottomHeight - 30 * l.a);
            // Never below the proportions of 16:9, where there is room.
            EXPECT_GE(p.boxHeight, status == 0 ? 110 * kPhoneAspect - 1e-9 : 0);
        }
    }
}

TEST(QuizLayout, FamiliarityRatingsFitAboveTheBottomRow) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        const LayoutState l = layoutOf(s);
        const FamiliarityPlaces p = familiarityPlaces(l, kTwoLines);
        EXPECT_GE(p.revealHeight, kTwoLines + 2);
        EXPECT_GT(p.revealY - p.revealHeight / 2, p.boxTop + p.boxHeight);
        EXPECT_GT(p.ratingLabelY, p.revealY + p.revealHeight / 2);
        EXPECT_GT(p.ratingY - p.ratingHeight / 2, p.ratingLabelY);
        EXPECT_LE(p.ratingY + p.ratingHeight / 2, rowTop(l, p.rowY));
    }
}

// At 16:9, the shape the screens were drawn on, every body keeps the
// heights of a; elsewhere the menu and the results keep them where they fit.
TEST(QuizLayout, UnitIsTheAspectFactorWhereTheBodyFits) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        const LayoutState l = layoutOf(s);
        if (std::string(s.name) == "16:9") {
            EXPECT_DOUBLE_EQ(fourChoicePlaces(l, kTwoLines).unit, l.a);
            EXPECT_DOUBLE_EQ(familiarityPlaces(l, kTwoLines).unit, l.a);
        }
        const MenuPlaces menu = menuPlaces(l);
        const ResultsPlaces results = resultsPlaces(l, 26);
        EXPECT_EQ(menu.unit == l.a, s.keepsA);
        EXPECT_EQ(results.unit == l.a, s.keepsA);
        // The lower mode row ends above "開 始"; the cheer line above
        // "錯誤複習", and "錯誤複習" above "確 認".
        EXPECT_LE(titleBottom(l) + 275 * menu.unit + 27 * l.a, menu.startY - 22 * l.a);
        EXPECT_LE(titleBottom(l) + 250 * results.unit + 13, results.reviewY - 22 * l.a);
        EXPECT_LE(results.reviewY + 22 * l.a, results.confirmY - 22 * l.a);
        EXPECT_LE(results.confirmY + 22 * l.a, 480 - l.bottomHeight);
    }
}

TEST(QuizLayout, FittingUnit) {
    struct Case {
        double a, room, units, fixed, unit;
    };
    for (Case c : {Case{0.8, 400, 400, 0, 0.8},  // fits: a
                   {1.2, 400, 400, 0, 1.0},      // too tall: the unit that fills the room
                   {1.2, 400, 300, 100, 1.0},    // the fixed part first
                   {1.0, 50, 100, 60, 0.0}}) {   // no room at all: nothing, not less
        SCOPED_TRACE(c.room);
        EXPECT_DOUBLE_EQ(fittingUnit(c.a, c.room, c.units, c.fixed), c.unit);
    }
}

}  // namespace
}  // namespace app::quiz
