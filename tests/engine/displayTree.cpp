/*
 * Tests how display objects live in groups: sibling order, moves between parents, removal, and the
 * boxes worked out from position, anchor, scale and rotation. The tests build small trees under
 * layer(), the scene layer of the fixture's engine, and read them back through children(),
 * parent() and the bounds calls. gtest makes a new fixture, and with it a new engine, for each
 * test, so nothing carries over from one to the next. Objects stay in local pointers, which is why
 * they can still be queried after they have left the tree.
 */
#include <gtest/gtest.h>

#include "fakes.h"

namespace engine_tests {
namespace {

using engine::Bounds;
using engine::Group;
using engine::ObjectPtr;

// Compared with a vector of pointers, the result checks both identity and order; the last entry is
// the topmost object.
std::vector<ObjectPtr> kids(const Group& g) {
    return g.children();
}

class DisplayTree : public EngineTest {};

TEST_F(DisplayTree, InsertOrderIsZOrderAndFrontBackReorder) {
    auto a = engine.newRect(layer(), 0, 0, 10, 10);
    auto b = engine.newRect(layer(), 0, 0, 10, 10);
    auto c = engine.newRect(layer(), 0, 0, 10, 10);
    EXPECT_EQ(kids(layer()), (std::vector<ObjectPtr>{a, b, c}));
    a->toFront();
    EXPECT_EQ(kids(layer()), (std::vector<ObjectPtr>{b, c, a}));
    a->toBack();
    EXPECT_EQ(kids(layer()), (std::vector<ObjectPtr>{a, b, c}));
    // Inserting an object already in the group moves it to the top.
    layer().insert(b);
    EXPECT_EQ(kids(layer()), (std::vector<ObjectPtr>{a, c, b}));
}

TEST_F(DisplayTree, InsertMovesAnObjectBetweenGroups) {
    auto g1 = engine.newGroup(layer());
    auto g2 = engine.newGroup(layer());
    auto r = engine.newRect(*g1, 0, 0, 10, 10);
    g2->insert(r);
    // One insert has to update three things: the old group's list, the new group's list and the
    // object's parent link.
    EXPECT_EQ(g1->numChildren(), 0u);
    EXPECT_EQ(kids(*g2), (std::vector<ObjectPtr>{r}));
    EXPECT_EQ(r->parent(), g2.get());
}

TEST_F(DisplayTree, RemoveSelfDetachesAndEndsTheWholeSubtree) {
    auto g = engine.newGroup(layer());
    auto inner = engine.newGroup(*g);
    auto leaf = engine.newRect(*inner, 0, 0, 10, 10);
    auto sibling = engine.newRect(layer(), 0, 0, 10, 10);
    // Gives removal something to clear: on a leaf that never had a listener, the touchListener()
    // check below would pass regardless.
    leaf->setTouchListener([](const engine::TouchEvent&) { return true; });

    g->removeSelf();
    EXPECT_EQ(kids(layer()), (std::vector<ObjectPtr>{sibling}));
    for (const ObjectPtr& o : std::vector<ObjectPtr>{g, inner, leaf}) {
        EXPECT_TRUE(o->removed());
        EXPECT_EQ(o->parent(), nullptr);
    }
    EXPECT_EQ(g->numChildren(), 0u);
    EXPECT_FALSE(leaf->touchListener());
    EXPECT_FALSE(sibling->removed());
}

TEST_F(DisplayTree, CallsOnARemovedObjectAreHarmless) {
    auto g = engine.newGroup(layer());
    auto r = engine.newRect(*g, 0, 0, 10, 10);
    auto other = engine.newRect(layer(), 0, 0, 10, 10);
    g->removeSelf();

    g->removeSelf();
    r->removeSelf();
    r->toFront();
    g->toBack();
    g->insert(other);  // a removed group takes nothing
    // Still under the scene layer: a refused insert must not detach the object from the parent it
    // has.
    EXPECT_EQ(other->parent(), &layer());
    layer().insert(r);  // a removed object is not brought back
    EXPECT_EQ(r->parent(), nullptr);
    EXPECT_EQ(kids(layer()), (std::vector<ObjectPtr>{other}));
    EXPECT_FALSE(r->visibleInTree());
    // The handle that to() returns locks to nothing here, and no transition is left running for
    // the removed object.
    EXPECT_FALSE(engine.to(r, {.x = 100.0}).lock());
    EXPECT_EQ(engine.transitions().running(), 0u);
}

TEST_F(DisplayTree, AGroupCannotBeInsertedIntoItsOwnSubtree) {
    auto outer = engine.newGroup(layer());
    auto inner = engine.newGroup(*outer);
    auto leaf = engine.newRect(*inner, 0, 0, 10, 10);

    inner->insert(outer);
    ASSERT_EQ(outer->parent(), &layer());
    EXPECT_EQ(inner->parent(), outer.get());
    // Neither loops: the world transform walks up to the root.
    outer->x = 5;
    // The leaf is 10 wide and centred on x 0, so it spans -5 to 5; moving outer by 5 brings its
    // left edge to 0.
    EXPECT_DOUBLE_EQ(leaf->contentBounds().xMin, 0);
    outer->insert(outer);
    EXPECT_EQ(outer->parent(), &layer());
}

struct BoundsCase {
    // Streamed into each check, since all cases share one test body and a failure would not
    // otherwise name its case in words.
    const char* what;
    double anchorX, anchorY, xScale, yScale, rotation;
    Bounds expected;
};

class BoxPlacement : public DisplayTree, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(BoxPlacement, ContentBoundsFollowAnchorsScaleAndParents) {
    const BoundsCase& c = GetParam();
    auto g = engine.newGroup(layer());
    g->x = 100;
    g->y = 50;
    // With the group at (100, 50), the rect's anchor point lands at (120, 60) in every case; only
    // the box around that point differs.
    auto r = engine.newRect(*g, 20, 10, 40, 20);
    r->anchorX = c.anchorX;
    r->anchorY = c.anchorY;
    r->xScale = c.xScale;
    r->yScale = c.yScale;
    r->rotation = c.rotation;
    Bounds b = r->contentBounds();
    EXPECT_NEAR(b.xMin, c.expected.xMin, 1e-9) << c.what;
    EXPECT_NEAR(b.yMin, c.expected.yMin, 1e-9) << c.what;
    EXPECT_NEAR(b.xMax, c.expected.xMax, 1e-9) << c.what;
    EXPECT_NEAR(b.yMax, c.expected.yMax, 1e-9) << c.what;
}

// The quarter turn swaps the half extents of the 40 by 20 box: 10 across and 20 down around (120,
// 60) give x 110 to 130 and y 40 to 80. The scaled case is 80 by 10 and grows right and down from
// its top-left anchor.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxPlacement,
    ::testing::Values(BoundsCase{"centre anchor", 0.5, 0.5, 1, 1, 0, {100, 50, 140, 70}},
                      BoundsCase{"top-left anchor", 0, 0, 1, 1, 0, {120, 60, 160, 80}},
                      BoundsCase{"bottom-right anchor", 1, 1, 1, 1, 0, {80, 40, 120, 60}},
                      BoundsCase{"scaled about the anchor", 0, 0, 2, 0.5, 0, {120, 60, 200, 70}},
                      BoundsCase{"quarter turn", 0.5, 0.5, 1, 1, 90, {110, 40, 130, 80}}));

TEST_F(DisplayTree, GroupBoxIsTheUnionOfItsChildren) {
    auto g = engine.newGroup(layer());
    g->x = 10;
    engine.newRect(*g, 0, 0, 20, 20);
    engine.newCircle(*g, 50, 30, 5);
    Bounds local = g->contentBox();
    // The rect spans -10 to 10 on both axes and the circle x 45 to 55, y 25 to 35. Their union is
    // in the group's own frame, so g->x = 10 counts only in contentBounds(), where -10 becomes 0.
    EXPECT_DOUBLE_EQ(local.xMin, -10);
    EXPECT_DOUBLE_EQ(local.yMin, -10);
    EXPECT_DOUBLE_EQ(local.xMax, 55);
    EXPECT_DOUBLE_EQ(local.yMax, 35);
    EXPECT_DOUBLE_EQ(g->width(), 65);
    EXPECT_DOUBLE_EQ(g->contentBounds().xMin, 0);
}

// The platform takes the picture of the whole stage, before the snapshot
// joins it, with the look asked for.
TEST_F(DisplayTree, SnapshotsAreTakenOfTheWholeStageByThePlatform) {
    // The fixture's platform() sets no captureScreen, so the object is made without a bitmap. It
    // goes into layer(), which keeps the overlay empty for the check inside the capture below.
    auto none = engine.newSnapshot(layer(), 160, 240, 320, 480, {});
    EXPECT_FALSE(none->bitmap) << "a platform without snapshots gives no pixels";

    struct Pixels : engine::Bitmap {};
    auto pixels = std::make_shared<Pixels>();
    std::vector<std::string> seen;
    engine.platform().captureScreen = [&](const Group& root, const engine::SnapshotLook& look) {
        seen.push_back(root.name + " " + std::to_string(root.numChildren()) + " " +
                       std::to_string(look.brightness) + " " + std::to_string(look.blur));
        EXPECT_EQ(engine.stage().overlay()->numChildren(), 0u);
        return pixels;
    };
    auto shot = engine.newSnapshot(*engine.stage().overlay(), 100, 200, 50, 60,
                                   {.brightness = 0.4, .blur = 2});
    // std::to_string prints a double with six decimals, hence 0.400000. The single entry also
    // shows that one snapshot captures once.
    EXPECT_EQ(seen, std::vector<std::string>{"stage 2 0.400000 2.000000"});
    EXPECT_EQ(shot->bitmap, pixels);
    EXPECT_EQ(shot->parent(), engine.stage().overlay().get());
    EXPECT_EQ(shot->contentBounds().xMin, 75);
    EXPECT_EQ(shot->contentBounds().yMax, 230);
}

}  // namespace
}  // namespace engine_tests
