/*
 * Tests a two-faced flip on the virtual clock: the face that is up is squashed and faded out, then
 * the other grows and fades in. Each half takes 160 ms, so steps of 80 ms land in the middle or at
 * the end of a half. flipTo() starts the animation and show() sets its result at once; either one
 * replaces a flip under way.
 */
#include "engine/widgets/flipFaces.h"

#include <gtest/gtest.h>

#include "fakes.h"

namespace engine_tests {
namespace {

using engine::FlipFaces;
using Face = FlipFaces::Face;

class Flip : public EngineTest {
protected:
    Flip()
        : front(engine.newGroup(layer())),
          back(engine.newGroup(layer())),
          faces(engine, front, back) {
        faces.show(Face::Front);
    }
    // Declared before faces because members are initialised in declaration order and faces is
    // given both groups.
    engine::GroupPtr front, back;
    FlipFaces faces;
};

TEST_F(Flip, ShowingAFaceLeavesTheOtherTransparentAtFullHeight) {
    EXPECT_EQ(front->alpha, 1);
    EXPECT_EQ(back->alpha, 0);
    EXPECT_TRUE(faces.atFullHeight(Face::Front));
    EXPECT_TRUE(faces.atFullHeight(Face::Back));
}

TEST_F(Flip, AFlipHidesOneFaceThenBringsTheOtherUp) {
    faces.flipTo(Face::Back);
    engine.advanceBy(80);
    // Easing in: a quarter of the way after half the time.
    EXPECT_NEAR(front->yScale, 1 - 0.25 * (1 - FlipFaces::kSquashed), 1e-9);
    EXPECT_NEAR(front->alpha, 0.75, 1e-9);
    EXPECT_FALSE(faces.atFullHeight(Face::Front));
    EXPECT_EQ(back->alpha, 0);  // not begun
    engine.advanceBy(80);
    EXPECT_EQ(front->yScale, FlipFaces::kSquashed);
    EXPECT_EQ(front->alpha, 0);
    engine.advanceBy(80);
    // Now 80 ms into the second half, with the same easing: (80 / 160) squared is 0.25.
    EXPECT_NEAR(back->alpha, 0.25, 1e-9);
    engine.advanceBy(80);
    EXPECT_EQ(back->alpha, 1);
    EXPECT_TRUE(faces.atFullHeight(Face::Back));

    // Back again: the back face squashes, the front grows from a thousandth.
    faces.flipTo(Face::Front);
    // 160 ms for the back face to go down, then 80 ms of the front's rise.
    engine.advanceBy(240);
    EXPECT_EQ(back->yScale, FlipFaces::kSquashed);
    EXPECT_NEAR(front->yScale, FlipFaces::kSquashed + 0.25 * (1 - FlipFaces::kSquashed), 1e-9);
    engine.advanceBy(80);
    EXPECT_TRUE(faces.atFullHeight(Face::Front));
    EXPECT_FALSE(faces.atFullHeight(Face::Back));
}

TEST_F(Flip, AFlipToTheFaceThatIsUpChangesNothingVisible) {
    faces.flipTo(Face::Back);
    // Outlasts a whole flip of 320 ms, so the repeated call starts from a settled back face.
    engine.advanceBy(400);
    faces.flipTo(Face::Back);
    engine.advanceBy(400);
    EXPECT_EQ(back->alpha, 1);
    EXPECT_EQ(back->yScale, 1);
    EXPECT_EQ(front->alpha, 0);
}

TEST_F(Flip, ANewFlipDropsTheOneUnderWay) {
    faces.flipTo(Face::Back);
    engine.advanceBy(100);
    // At 100 ms the first half is still running, so the front is only partly squashed when the new
    // flip takes over.
    const double squashedTo = front->yScale;
    faces.flipTo(Face::Front);
    // The earlier flip's delayed rise of the back face never runs.
    engine.advanceBy(1000);
    EXPECT_EQ(back->alpha, 0);
    // The back face never became visible, yet it ends squashed, because it is the face that goes
    // down in the new flip.
    EXPECT_EQ(back->yScale, FlipFaces::kSquashed);
    EXPECT_EQ(front->alpha, 1);
    EXPECT_EQ(front->yScale, 1);
    EXPECT_LT(squashedTo, 1);

    // Showing a face at once drops a flip as well.
    faces.flipTo(Face::Back);
    engine.advanceBy(100);
    faces.show(Face::Front);
    engine.advanceBy(1000);
    EXPECT_EQ(front->alpha, 1);
    EXPECT_EQ(back->alpha, 0);
    EXPECT_TRUE(faces.atFullHeight(Face::Front));
}

TEST_F(Flip, RemovedFacesAreLeftAlone) {
    back->removeSelf();
    faces.flipTo(Face::Back);
    faces.show(Face::Back);
    engine.advanceBy(400);
    // With its target gone, the flip must not squash the front either, or no face would be left
    // showing.
    EXPECT_EQ(front->yScale, 1);
    EXPECT_FALSE(faces.atFullHeight(Face::Back));
    // Default-constructed, it has no faces at all: flipTo() has nothing to animate and
    // atFullHeight() answers false.
    FlipFaces none;
    none.flipTo(Face::Back);
    EXPECT_FALSE(none.atFullHeight(Face::Front));
}

}  // namespace
}  // namespace engine_tests
