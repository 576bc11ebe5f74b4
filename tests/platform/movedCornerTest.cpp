// A rect with a moved corner paints as its quadrilateral.
#include "renderFixture.h"

namespace platform_test {
namespace {

class MovedCornerTest : public RenderFixture {};

TEST_F(MovedCornerTest, TheRectPaintsItsQuadrilateral) {
    auto rect = engine.newRect(layer(), 160, 240, 40, 40);  // x 140..180, y 220..260
    rect->moveCorner(engine::Rect::TopRight, 20, 0);        // the top edge reaches x 200
    QImage image = paint(QSize(320, 480));
    EXPECT_EQ(image.pixel(150, 240), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(190, 222), qRgb(255, 255, 255)) << "under the longer top edge";
    EXPECT_EQ(image.pixel(186, 258), qRgb(0, 0, 0)) << "the bottom right corner stayed";
    QRect ink = inkBounds(image);
    EXPECT_NEAR(ink.right() + 1, 200, 1);
    EXPECT_NEAR(ink.top(), 220, 1);
}

}  // namespace
}  // namespace platform_test
