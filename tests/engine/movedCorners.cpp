// A rect with a moved corner is a quadrilateral: its box, its touch area
// and its outline follow the corner, in the rect's own frame.
#include <gtest/gtest.h>

#include "fakes.h"

namespace engine_tests {
namespace {

using engine::Rect;

class MovedCorners : public EngineTest {};

TEST_F(MovedCorners, TheOutlineAndBoxFollowTheCorner) {
    auto r = engine.newRect(layer(), 100, 100, 10, 40);  // x 95..105, y 80..120
    EXPECT_FALSE(r->cornersMoved());
    r->moveCorner(Rect::TopRight, 5, 5);
    EXPECT_TRUE(r->cornersMoved());
    auto corners = r->outline();
    EXPECT_DOUBLE_EQ(corners[Rect::TopLeft].x, -5);
    EXPECT_DOUBLE_EQ(corners[Rect::TopRight].x, 10);
    EXPECT_DOUBLE_EQ(corners[Rect::TopRight].y, -15);
    EXPECT_DOUBLE_EQ(corners[Rect::BottomRight].y, 20);
    engine::Bounds box = r->contentBounds();
    EXPECT_DOUBLE_EQ(box.xMax, 110);
    EXPECT_DOUBLE_EQ(box.yMin, 80);
    EXPECT_DOUBLE_EQ(r->width(), 10) << "the size stays the box's";

    r->moveCorner(Rect::TopRight, 0, 0);
    EXPECT_FALSE(r->cornersMoved());
    EXPECT_DOUBLE_EQ(r->contentBounds().xMax, 105);
}

TEST_F(MovedCorners, TouchesLandInsideTheQuadrilateralOnly) {
    std::vector<std::string> log;
    auto r = listeningRect(layer(), 100, 100, 20, 20, log, "quad");  // x 90..110, y 90..110
    r->moveCorner(Rect::TopRight, 10, 0);                            // the top edge reaches x 120
    r->moveCorner(Rect::BottomLeft, 0, -20);  // the bottom left folds up to the top left
    tap(115, 91);                             // under the stretched top edge
    tap(92, 108);                             // cut off with the bottom left corner
    tap(100, 95);
    EXPECT_EQ(log,
              (std::vector<std::string>{"quad began", "quad ended", "quad began", "quad ended"}));
}

// The moved corner is measured in the rect's own frame: turned with it.
TEST_F(MovedCorners, TheCornerTurnsWithTheRect) {
    auto r = engine.newRect(layer(), 0, 0, 5, 100);
    r->anchorY = 1;    // the inner end at the centre, as a ring's segment
    r->rotation = 90;  // pointing right
    r->moveCorner(Rect::TopRight, 5, 5);
    engine::Bounds box = r->contentBounds();
    EXPECT_NEAR(box.yMax, 7.5, 1e-9);  // the corner leans clockwise: down the screen
    EXPECT_NEAR(box.xMax, 100, 1e-9);
}

}  // namespace
}  // namespace engine_tests
