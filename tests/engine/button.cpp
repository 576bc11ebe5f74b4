/*
 * Sends touches to an engine::Button and checks its look and how often it reports a press or a
 * release. The Buttons fixture builds a button whose box spans x 110 to 210 and y 220 to 260, with
 * callbacks that add to the fixture's counters. A press is counted when a touch begins on the
 * button, a release when that same touch also ends on it. Further cases narrow the touch area,
 * disable the button, let a listener take the touch over, or remove the button from its own
 * callback.
 */
#include "engine/widgets/button.h"

#include <gtest/gtest.h>

#include "fakes.h"

namespace engine_tests {
namespace {

using engine::Button;
using engine::ButtonOptions;
using engine::Color;
using Phase = engine::TouchEvent::Phase;

const Color kUp{1, 1, 1, 1}, kDown{0, 0, 1, 1}, kLabelUp{0, 0, 0, 1}, kLabelDown{1, 0, 0, 1};

// GoogleTest builds a new fixture object for each test, so both counters start at 0. The button's
// callbacks capture this fixture and must not outlive it.
class Buttons : public EngineTest {
protected:
    // A 100 x 40 button centred at (160, 240).
    std::shared_ptr<Button> makeButton(ButtonOptions o = {}) {
        // Position, size, colours, label, onPress and onRelease are overwritten here. What a test
        // sets for the shape, the image files or onEvent is kept.
        o.x = 160;
        o.y = 240;
        o.width = 100;
        o.height = 40;
        // expectLook reads the fill of the button's shape, so there has to be one.
        if (o.shape == ButtonOptions::Shape::None) o.shape = ButtonOptions::Shape::RoundedRect;
        o.fillDefault = kUp;
        o.fillOver = kDown;
        o.label = "OK";
        o.labelDefault = kLabelUp;
        o.labelOver = kLabelDown;
        o.onPress = [this](const engine::TouchEvent&) { ++presses; };
        o.onRelease = [this](const engine::TouchEvent&) { ++releases; };
        return Button::make(engine, layer(), o);
    }
    // Checks that the pressed state, the shape's colour and the label's colour agree. It
    // dereferences both fills, so the button needs a shape and a label.
    void expectLook(const Button& b, bool over) {
        EXPECT_EQ(b.pressed(), over);
        EXPECT_EQ(*b.shapeObject()->fill, over ? kDown : kUp);
        EXPECT_EQ(*b.labelText()->fill, over ? kLabelDown : kLabelUp);
    }
    int presses = 0, releases = 0;
};

TEST_F(Buttons, PressShowsTheOverLookWhileTheFingerIsOnIt) {
    auto b = makeButton();
    expectLook(*b, false);
    touch(Phase::Began, 160, 240);
    expectLook(*b, true);
    EXPECT_EQ(presses, 1);
    // y 300 is 40 below the lower edge. Leaving drops the over look but does not end the touch,
    // which is why coming back restores it and the release still counts.
    touch(Phase::Moved, 160, 300);  // slid off
    expectLook(*b, false);
    touch(Phase::Moved, 200, 250);  // and back
    expectLook(*b, true);
    touch(Phase::Ended, 200, 250);
    expectLook(*b, false);
    EXPECT_EQ(releases, 1);
}

TEST_F(Buttons, ImageButtonsSwapTheirImages) {
    ButtonOptions o;
    o.defaultFile = "image/up.png";
    o.overFile = "image/down.png";
    o.shape = ButtonOptions::Shape::Rect;
    auto b = makeButton(o);
    // Held in a local so that begin and end belong to the same container and the iterators found
    // stay valid.
    auto images = b->children();
    auto up = std::find_if(images.begin(), images.end(), [](const auto& c) {
        // The kind is tested first, because the cast to Image is valid for image children alone.
        return c->kind() == engine::DisplayObject::Kind::Image &&
               static_cast<engine::Image&>(*c).path == "image/up.png";
    });
    auto down = std::find_if(images.begin(), images.end(), [](const auto& c) {
        return c->kind() == engine::DisplayObject::Kind::Image &&
               static_cast<engine::Image&>(*c).path == "image/down.png";
    });
    // Fatal, since the iterators are dereferenced right after.
    ASSERT_NE(up, images.end());
    ASSERT_NE(down, images.end());
    EXPECT_TRUE((*up)->isVisible);
    EXPECT_FALSE((*down)->isVisible);
    touch(Phase::Began, 160, 240);
    EXPECT_FALSE((*up)->isVisible);
    EXPECT_TRUE((*down)->isVisible);
    touch(Phase::Ended, 160, 240);
    EXPECT_TRUE((*up)->isVisible);
}

struct ReleaseCase {
    const char* what;
    engine::Point begin, end;
    int presses, releases;
};

class Release : public Buttons, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(Release, CountsOnlyWhenTheTouchBeganAndEndedOnTheButton) {
    const ReleaseCase& c = GetParam();
    auto b = makeButton();
    drag(c.begin, c.end, 3);
    EXPECT_EQ(presses, c.presses) << c.what;
    EXPECT_EQ(releases, c.releases) << c.what;
    // Whatever way the touch went, the button must be back in its default look.
    expectLook(*b, false);
}

// "Ended outside" stops at y 300, past the edge at 260: the press counts, the release does not.
// The last two begin at y 400 and y 100, so neither counts, even though one ends on the button and
// the other passes over it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Release,
    ::testing::Values(ReleaseCase{"tap", {160, 240}, {160, 240}, 1, 1},
                      ReleaseCase{"moved within", {120, 230}, {200, 255}, 1, 1},
                      ReleaseCase{"ended outside", {160, 240}, {160, 300}, 1, 0},
                      ReleaseCase{"began elsewhere, ended on it", {160, 400}, {160, 240}, 0, 0},
                      ReleaseCase{"began elsewhere, crossed it", {160, 100}, {160, 400}, 0, 0}));

TEST_F(Buttons, ATouchThatBeganOnAListenerBeneathDoesNotReleaseIt) {
    std::vector<std::string> log;
    // Here the touch starts on an object that listens, not on empty space as in the cases above,
    // and still must not release the button.
    listeningRect(layer(), 160, 400, 320, 100, log, "strip", false);
    makeButton();
    drag({160, 400}, {160, 240});
    EXPECT_EQ(releases, 0);
}

TEST_F(Buttons, ATouchAreaTakesThePlaceOfTheBoxForPressAndRelease) {
    std::vector<std::string> log;
    listeningRect(layer(), 160, 240, 320, 100, log, "beneath");
    auto b = makeButton();                            // its box: y 220 to 260
    // The area is relative to the button's centre: 240 - 10 and 240 + 10 give the 230 to 250 noted
    // here.
    b->touchArea = engine::Bounds{-50, -10, 50, 10};  // y 230 to 250
    // y 255 is within the box but outside the area, so the touch goes to the rectangle beneath and
    // the button sees neither press nor release.
    tap(160, 255);
    EXPECT_EQ(log, (std::vector<std::string>{"beneath began", "beneath ended"}));
    EXPECT_EQ(presses, 0);
    tap(160, 245);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    drag({160, 240}, {160, 255});
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 1) << "ended on the box outside the area";
}

TEST_F(Buttons, DisabledButtonsIgnoreTouchesAndLetThemThrough) {
    std::vector<std::string> log;
    listeningRect(layer(), 160, 240, 320, 480, log, "below");
    auto b = makeButton();
    b->setEnabled(false);
    tap(160, 240);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"below began", "below ended"}));
    b->setEnabled(true);
    tap(160, 240);
    EXPECT_EQ(releases, 1);
}

TEST_F(Buttons, DisablingMidTouchForgetsThatTouch) {
    auto b = makeButton();
    touch(Phase::Began, 160, 240);
    // Disabling must clear the memory of the touch that began on the button. If it stayed, the
    // later drag that merely ends there would be counted as a release.
    b->setEnabled(false);
    expectLook(*b, false);
    touch(Phase::Ended, 160, 240);
    b->setEnabled(true);
    // A later touch from elsewhere that ends on the button is not a release.
    drag({160, 400}, {160, 240});
    EXPECT_EQ(releases, 0);
}

TEST_F(Buttons, OnEventSeesEveryPhaseAndCanTakeTheTouchOver) {
    std::vector<Phase> seen;
    ButtonOptions o;
    o.onEvent = [&](const engine::TouchEvent& e) {
        // Recorded before the decision, so consumed events are listed too. Returning true takes
        // the touch away from the button: a move of 5 units does not, one of 15 does.
        seen.push_back(e.phase);
        return e.phase == Phase::Moved && std::abs(e.y - e.yStart) > 10;
    };
    auto b = makeButton(o);
    touch(Phase::Began, 160, 240);
    touch(Phase::Moved, 160, 245);
    expectLook(*b, true);
    touch(Phase::Moved, 160, 255);  // consumed: the button lets go
    expectLook(*b, false);
    // Ends on the button, but it has already let go, so no release follows. The listener still
    // gets this last phase.
    touch(Phase::Ended, 160, 240);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(seen, (std::vector<Phase>{Phase::Began, Phase::Moved, Phase::Moved, Phase::Ended}));
}

TEST_F(Buttons, AReleaseThatRemovesItsOwnButtonIsSafe) {
    // The close button of a dialog takes the dialog, and itself, away.
    auto dialog = engine.newGroup(layer());
    // Built without makeButton, which would replace onRelease with its own.
    ButtonOptions o{
        .x = 160, .y = 240, .width = 100, .height = 40, .shape = ButtonOptions::Shape::Rect};
    // The callback is held by a button inside the dialog. A shared pointer captured there would
    // form a cycle and keep the dialog alive.
    std::weak_ptr<engine::Group> weakDialog = dialog;
    o.onRelease = [&, weakDialog](const engine::TouchEvent&) {
        ++releases;
        if (auto d = weakDialog.lock()) d->removeSelf();
    };
    auto b = Button::make(engine, *dialog, o);
    // Gives up the test's own reference, so the dialog may be destroyed while its button's
    // callback runs. The pointer b keeps the button itself readable for the check below.
    dialog.reset();
    tap(160, 240);
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(b->removed());
    tap(160, 240);
    EXPECT_EQ(releases, 1);
}

TEST_F(Buttons, SetLabelRemeasuresTheText) {
    auto b = makeButton();
    b->setLabel("Cancel");
    // Six letters at 0.5 * 14 = 7 units each give 42; the former label "OK" would give 14.
    EXPECT_DOUBLE_EQ(b->labelText()->width(), 0.5 * 14 * 6);
}

}  // namespace
}  // namespace engine_tests
