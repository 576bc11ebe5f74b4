/*
 * Checks the colour arithmetic on its own first, then the picker built on it, driven by taps and
 * drags in a simulated app. The Picker fixture reads the state back from the drawn parts, as
 * fractions of the bar and the square, so the cases do not depend on where the panel lies. Colours
 * reported to the receiver collect in picked, and touches that get through to the screen beneath
 * are counted in below. One further test paints the picker at several device sizes and compares
 * its pixels with the computed hues.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "platform/qtBitmap.h"
#include "screenPixels.h"
#include "shell/colorPicker.h"
#include "shell/hsvColor.h"
#include "support/harness.h"
#include "support/testScreen.h"

using engine::Color;
using testing_support::addTestScreen;
using testing_support::Harness;
namespace colorPicker = app::colorPicker;
namespace hsvColor = app::hsvColor;

namespace {

// Side of the colour square in screen units. The panel measures 1.75 by 1.65 of it, which is 224
// by 211.2 before the vertical stretch.
constexpr double kUnit = 128;

// A tolerance of 0 asks for exactly the same numbers; the default leaves room for rounding in
// computed colours.
void expectColour(const Color& got, const Color& want, double tolerance = 1e-9) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
    EXPECT_NEAR(got.a, want.a, tolerance);
}

TEST(HsvColor, HueBarPositionsAndStartPlacements) {
    // t is the place on the hue bar, 0 at the top and 1 at the bottom, s and v are saturation and
    // value, and hue is the full colour at t. Down the bar the hues run red, magenta, blue, cyan,
    // green, yellow and back to red, one sixth apart.
    struct Case {
        Color start;
        double t, s, v;
        Color hue;
    };
    // In the second case blue is the largest part, 0.795, and red the smallest, 0.36, a spread of
    // 0.435. So v is 0.795 and s is 0.435 / 0.795, about 0.547. Green lies 0.186 above the
    // smallest, 0.428 of the way from blue at 2/6 to cyan at 3/6, which gives t of about 0.405.
    // Greys and black have no spread, hence s = 0 and the red at t = 0.
    const Case cases[] = {
        {{1, 0, 0, 1}, 0, 1, 1, {1, 0, 0, 1}},
        {{0.36, 0.546, 0.795, 1},
         (2 + 0.186 / 0.435) / 6,
         0.435 / 0.795,
         0.795,
         {0, 0.186 / 0.435, 1, 1}},
        {{1, 1, 0, 1}, 5.0 / 6, 1, 1, {1, 1, 0, 1}},
        {{0.5, 0.5, 0.5, 1}, 0, 0, 0.5, {1, 0, 0, 1}},
        {{0, 0, 0, 1}, 0, 0, 0, {1, 0, 0, 1}},
        {{0.2, 0.8, 0.4, 1}, (3 + 2.0 / 3) / 6, 0.75, 0.8, {0, 1, 1.0 / 3, 1}},
        {{1, 0, 1, 1}, 1.0 / 6, 1, 1, {1, 0, 1, 1}},            // magenta
        {{0, 1, 1, 1}, 3.0 / 6, 1, 1, {0, 1, 1, 1}},            // cyan
        {{0, 1, 0, 1}, 4.0 / 6, 1, 1, {0, 1, 0, 1}},            // green
        {{1, 0, 0.5, 1}, 0.5 / 6, 1, 1, {1, 0, 0.5, 1}},        // between red and magenta
        {{1, 0.5, 0, 1}, 5.5 / 6, 1, 1, {1, 0.5, 0, 1}},        // between yellow and red
        {{0.5, 0, 1, 1}, 1.5 / 6, 1, 1, {0.5, 0, 1, 1}},        // between magenta and blue
        {{0.4, 0.4, 0.2, 1}, 5.0 / 6, 0.5, 0.4, {1, 1, 0, 1}},  // ties go to red first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start.r) + " " + std::to_string(c.start.g) + " " +
                     std::to_string(c.start.b));
        const hsvColor::Placement p = hsvColor::placementOf(c.start);
        EXPECT_NEAR(p.t, c.t, 1e-9);
        EXPECT_NEAR(p.s, c.s, 1e-9);
        EXPECT_NEAR(p.v, c.v, 1e-9);
        expectColour(hsvColor::hueAt(p.t), c.hue);
        // The way back: the placement alone must give the start colour again.
        expectColour(hsvColor::squareColor(p.s, p.v, hsvColor::hueAt(p.t)), c.start);
    }
    // Red at 1.5 shows that positions are clamped and not wrapped, as wrapping would give the cyan
    // of 0.5.
    expectColour(hsvColor::hueAt(1), {1, 0, 0, 1});
    expectColour(hsvColor::hueAt(1.5), {1, 0, 0, 1});
    expectColour(hsvColor::hueAt(-1), {1, 0, 0, 1});
    // With v = 0 the result is black whatever s and the hue are; with s = 0 it is the grey of v.
    expectColour(hsvColor::squareColor(0.3, 0, {0, 1, 0, 1}), {0, 0, 0, 1});
    expectColour(hsvColor::squareColor(0, 0.6, {0, 1, 0, 1}), {0.6, 0.6, 0.6, 1});
}

// The picker opened over a white screen with a touch counter under it.
struct Picker : ::testing::Test {
    Picker() {
        // The white rectangle covers the whole screen and counts each touch event it receives, not
        // each tap, so one tap that gets through adds 2: its beginning and its end.
        addTestScreen(h, "screen", "level0", [this](engine::Scene& scene) {
            auto under = h.engine->newRect(scene.view(), 160, 240, 320, 480);
            under->setTouchListener([this](const engine::TouchEvent&) {
                ++below;
                return true;
            });
        });
        h.engine->scenes().gotoScene("screen");
        h.advance(10);
    }

    // The 600 ms let the picker finish sliding in, so positions read afterwards are final.
    void open(colorPicker::Start start = {}) {
        colorPicker::show(
            *h.app, owner, [this](const Color& c) { picked.push_back(c); }, start);
        h.advance(600);
    }
    engine::ObjectPtr part(const std::string& name) {
        auto found = h.findNamed(name);
        // Throwing stops the case with the name of the missing part, where front() on an empty
        // result would be undefined.
        if (found.empty()) throw std::runtime_error("no " + name);
        return found.front();
    }
    // A point of a part, given as fractions of its box from the top left.
    engine::Point at(const std::string& name, double fx, double fy) {
        // Fractions below 0 or above 1 are allowed and give points outside the part: 0.5, -0.3 on
        // the hue bar lies above its top end.
        engine::Bounds b = part(name)->contentBounds();
        return {b.xMin + fx * b.width(), b.yMin + fy * b.height()};
    }
    // Where the cursor stands as fractions of the square.
    engine::Point cursor() {
        // 0, 0 is the top left corner of the square and 1, 1 the bottom right. The ring's centre
        // is used, so its size does not matter.
        engine::Bounds square = part("colorPickerSquare")->contentBounds();
        engine::Bounds ring = part("colorPickerCursor")->contentBounds();
        return {((ring.xMin + ring.xMax) / 2 - square.xMin) / square.width(),
                ((ring.yMin + ring.yMax) / 2 - square.yMin) / square.height()};
    }
    // The knob's centre as a fraction of the bar.
    double knob() {
        engine::Bounds bar = part("colorPickerHueBar")->contentBounds();
        engine::Bounds k = part("colorPickerKnob")->contentBounds();
        return ((k.yMin + k.yMax) / 2 - bar.yMin) / bar.height();
    }
    void tapAt(engine::Point p) { h.tap(p.x, p.y); }
    // The panel is 224 wide around x 160 and so begins at x 48, which leaves this point outside
    // it.
    void dismiss() { h.tap(10, 10); }
    Color preview() { return *part("colorPickerPreview")->fill; }
    Color hue() {
        // The layer under the square runs from white to the hue.
        auto square = part("colorPickerSquare");
        const auto& kids = square->parent()->children();
        // Starts at 1 so that kids[i - 1], the sibling drawn just beneath the square, exists.
        for (size_t i = 1; i < kids.size(); ++i)
            if (kids[i] == square) return kids[i - 1]->gradient->to;
        throw std::runtime_error("no hue layer");
    }

    Harness h;
    engine::Lifetime owner;
    std::vector<Color> picked;
    int below = 0;
};

TEST_F(Picker, OpensOnTheStartColourAndReportsItExactlyWhenDismissedAtOnce) {
    struct Case {
        std::optional<colorPicker::Start> start;  // absent: no colour given
        Color reported;
        double knob;              // fraction of the bar
        double cursorX, cursorY;  // fractions of the square
    };
    // The knob is 0.03 of the bar high and stays wholly inside it, so its centre cannot go above
    // 0.015. A start hue at t = 0 therefore shows the knob at 0.015.
    const double halfKnob = 0.03 / 2;
    // The cursor stands at s across and 1 - v down. In the last case the spread is 0.2 and the
    // largest part 0.3, which gives 2/3 across and 0.7 down; green is halfway up the spread, so
    // the knob is at 2.5/6. The alpha of 0.4 must come back unchanged.
    const Case cases[] = {
        {std::nullopt, {1, 0, 0, 1}, halfKnob, 1, 0},
        {colorPicker::Start{.r = 0.36, .g = 0.546, .b = 0.795},
         {0.36, 0.546, 0.795, 1},
         (2 + 0.186 / 0.435) / 6,
         0.435 / 0.795,
         1 - 0.795},
        {colorPicker::Start{.r = 1, .g = 1, .b = 0}, {1, 1, 0, 1}, 5.0 / 6, 1, 0},
        {colorPicker::Start{.r = 0.5, .g = 0.5, .b = 0.5}, {0.5, 0.5, 0.5, 1}, halfKnob, 0, 0.5},
        {colorPicker::Start{.r = 0.1, .g = 0.2, .b = 0.3, .alpha = 0.4},
         {0.1, 0.2, 0.3, 0.4},
         (2 + 0.5) / 6,
         2.0 / 3,
         0.7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reported.r + c.reported.g * 10 + c.reported.b * 100);
        picked.clear();
        if (c.start)
            open(*c.start);
        else
            open();
        EXPECT_NEAR(knob(), c.knob, 1e-6);
        EXPECT_NEAR(cursor().x, c.cursorX, 1e-6);
        EXPECT_NEAR(cursor().y, c.cursorY, 1e-6);
        // Exact equality: an untouched start colour has to come through as given, without the
        // rounding of a trip through hue, saturation and value.
        expectColour(preview(), c.reported, 0);
        dismiss();
        ASSERT_EQ(picked.size(), 1u);
        expectColour(picked[0], c.reported, 0);
        h.advance(600);
        EXPECT_FALSE(colorPicker::isOpen(*h.app));
        EXPECT_TRUE(h.findNamed("colorPicker").empty());
        EXPECT_TRUE(h.findNamed("colorPickerBackdrop").empty());
    }
    // Covers the dismissing taps of all the rounds above.
    EXPECT_EQ(below, 0) << "no tap reached the screen";
}

TEST_F(Picker, SlidesUpIntoTheMiddleOfTheScreenOverADarkenedPictureOfIt) {
    // Time is not advanced yet, so the next checks see the first state of the slide: transparent
    // and below the screen.
    colorPicker::show(*h.app, owner, nullptr);
    auto group = part("colorPicker");
    auto backdrop = std::static_pointer_cast<engine::Snapshot>(part("colorPickerBackdrop"));
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(backdrop->alpha, 0);
    EXPECT_GT(part("colorPickerPanel")->contentBounds().yMin, 480) << "starts below the screen";
    h.advance(600);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(backdrop->alpha, 1);
    const double a = h.app->state.layout.a;
    engine::Bounds panel = part("colorPickerPanel")->contentBounds();
    EXPECT_NEAR((panel.xMin + panel.xMax) / 2, 160, 1e-9);
    EXPECT_NEAR((panel.yMin + panel.yMax) / 2, 240, 1e-9);
    EXPECT_NEAR(panel.width(), 1.75 * kUnit, 1e-9);
    EXPECT_NEAR(panel.height(), 1.65 * kUnit * a, 1e-9) << "stretched so the square is square";
    engine::Bounds square = part("colorPickerSquare")->contentBounds();
    EXPECT_NEAR(square.width(), kUnit, 1e-9);
    EXPECT_NEAR(square.height(), kUnit * a, 1e-9);
    EXPECT_EQ(backdrop->parent(), h.engine->stage().overlay().get());
    EXPECT_EQ(backdrop->contentBounds().width(), 320);

    // The picture is the screen beneath (white) at 40 % brightness.
    ASSERT_TRUE(backdrop->bitmap);
    const QImage& pixels = dynamic_cast<const platform::QtBitmap&>(*backdrop->bitmap).image();
    // 40 % of white is 0.4 * 255 = 102, with 1 allowed for rounding.
    EXPECT_NEAR(qRed(pixels.pixel(pixels.width() / 2, pixels.height() / 2)), 102, 1);
}

TEST_F(Picker, TheHueBarChangesOnlyTheHue) {
    open({.r = 0.2, .g = 0.8, .b = 0.4});
    EXPECT_NEAR(knob(), (3 + 2.0 / 3) / 6, 1e-6);
    const engine::Point cursorBefore = cursor();
    // The drag ends above the bar, so the hue is red, and s = 0.75 and v = 0.8 of the start stay.
    // The largest part is then 0.8 and the others 0.8 * (1 - 0.75) = 0.2, as the preview check
    // expects.
    h.drag(at("colorPickerHueBar", 0.5, 0.5), at("colorPickerHueBar", 0.5, -0.3));
    EXPECT_NEAR(knob(), 0.03 / 2, 1e-9) << "the knob stays inside the bar";
    EXPECT_NEAR(cursor().x, cursorBefore.x, 1e-9);
    EXPECT_NEAR(cursor().y, cursorBefore.y, 1e-9);
    expectColour(preview(), {0.8, 0.2, 0.2, 1});
    expectColour(hue(), {1, 0, 0, 1});

    h.drag(at("colorPickerHueBar", 0.5, 0.5), at("colorPickerHueBar", 0.5, 1.4));
    SCOPED_TRACE("the bottom end is red too");
    expectColour(hue(), {1, 0, 0, 1});
    expectColour(preview(), {0.8, 0.2, 0.2, 1});
    // Coming from the red of the bottom end, the middle of the bar still gives 0.8 and 0.2 as the
    // colour's largest and smallest parts, so no drag in between has worn down s or v.
    h.drag(at("colorPickerHueBar", 0.5, 0.1), at("colorPickerHueBar", 0.5, 0.5));
    expectColour(hue(), {0, 1, 1, 1});  // half way: cyan
    expectColour(preview(), {0.2, 0.8, 0.8, 1});
    dismiss();
    ASSERT_EQ(picked.size(), 1u);
    expectColour(picked[0], {0.2, 0.8, 0.8, 1});
}

// Each pixel row of the bar where two stretches meet shows the hue of that
// place, with nothing of the panel behind the bar showing through.
TEST(PickerShape, TheHueBarShowsNoSeamWhereItsStretchesJoin) {
    for (auto [width, height] : {std::pair{360, 640}, {768, 1024}, {1080, 2340}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Harness h({.deviceWidth = width, .deviceHeight = height});
        addTestScreen(h, "screen", "level0");
        h.engine->scenes().gotoScene("screen");
        h.advance(10);
        engine::Lifetime owner;
        colorPicker::show(*h.app, owner, nullptr);
        h.advance(600);
        const QImage screen = screen_pixels::painted(h);
        const engine::Bounds bar = h.findNamed("colorPickerHueBar").at(0)->contentBounds();
        // Screen units are 320 by 480 on every device; these factors turn them into device pixels.
        const double sx = width / 320.0, sy = height / 480.0;
        const int column = static_cast<int>((bar.xMin + bar.xMax) / 2 * sx);
        // Six stretches meet at five inner joins; the two ends of the bar are no joins.
        for (int k = 1; k < 6; ++k) {
            SCOPED_TRACE("join " + std::to_string(k));
            const double join = (bar.yMin + bar.height() * k / 6) * sy;
            const int row = static_cast<int>(std::floor(join));
            // A join may fall within a pixel row, so the rows on both sides are looked at as well.
            for (int y : {row - 1, row, row + 1}) {
                // Takes the middle of the pixel row back into screen units and then into a
                // fraction of the bar: at 640 pixels high, row 300 has its middle at 300.5 /
                // 1.3333 = 225.375 units.
                const double t = ((y + 0.5) / sy - bar.yMin) / bar.height();
                const Color hue = hsvColor::hueAt(t);
                const QRgb want = qRgb(static_cast<int>(std::lround(hue.r * 255)),
                                       static_cast<int>(std::lround(hue.g * 255)),
                                       static_cast<int>(std::lround(hue.b * 255)));
                EXPECT_LE(screen_pixels::channelDistance(screen.pixel(column, y), want), 12)
                    << "row " << y;
            }
        }
    }
}

TEST_F(Picker, AGreyStartStaysGreyWhileOnlyTheKnobMoves) {
    open({.r = 0.5, .g = 0.5, .b = 0.5});
    // With a saturation of 0 the hue has no share in the colour, so the knob moves to 0.7 and the
    // grey stays.
    h.drag(at("colorPickerHueBar", 0.5, 0.2), at("colorPickerHueBar", 0.5, 0.7));
    EXPECT_NEAR(knob(), 0.7, 1e-6);
    expectColour(preview(), {0.5, 0.5, 0.5, 1});
    dismiss();
    expectColour(picked.at(0), {0.5, 0.5, 0.5, 1});
}

TEST_F(Picker, TheSquareSetsSaturationAndValueAndKeepsATouchThatLeavesIt) {
    open({.r = 0, .g = 0, .b = 1});  // blue: hue at 2/6
    struct Case {
        double fx, fy;  // where the touch ends, as fractions of the square
        Color colour;
    };
    // The hue is blue throughout. At 0.5, 0.5 both s and v are 0.5, so blue is 0.5 and red and
    // green are 0.5 * (1 - 0.5) = 0.25. The point far beyond the top left is clamped to s = 0 and
    // v = 1, which is white.
    const Case cases[] = {
        {0.25, 0.0, {0.75, 0.75, 1, 1}}, {0.5, 0.5, {0.25, 0.25, 0.5, 1}},
        {0.3, 1.0, {0, 0, 0, 1}},        // the bottom edge is black
        {0.9, 1.6, {0, 0, 0, 1}},        // below the square: clamped to it
        {0.0, 0.4, {0.6, 0.6, 0.6, 1}},  // the left edge is the grey of the value
        {-2, -1, {1, 1, 1, 1}},          // far beyond the top left: white
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fx) + ", " + std::to_string(c.fy));
        // Each drag begins inside the square, so the square keeps the touch wherever it ends.
        h.drag(at("colorPickerSquare", 0.6, 0.6), at("colorPickerSquare", c.fx, c.fy));
        expectColour(preview(), c.colour);
        EXPECT_NEAR(cursor().x, std::clamp(c.fx, 0.0, 1.0), 1e-9);
        EXPECT_NEAR(cursor().y, std::clamp(c.fy, 0.0, 1.0), 1e-9);
    }

    // Sliding on over the bar steers the cursor, not the knob.
    const double knobBefore = knob();
    // The bar lies to the right of the square, which is why the cursor ends at its right edge.
    h.drag(at("colorPickerSquare", 0.5, 0.5), at("colorPickerHueBar", 0.5, 0.1));
    EXPECT_EQ(knob(), knobBefore);
    EXPECT_NEAR(cursor().x, 1, 1e-9);
    expectColour(hue(), {0, 0, 1, 1});
    // A touch that begins on the panel steers nothing when it slides on.
    const engine::Point cursorBefore = cursor();
    // Starts in the margin left of the square, which belongs to the panel.
    h.drag(at("colorPickerPanel", 0.05, 0.5), at("colorPickerSquare", 0.2, 0.2));
    EXPECT_EQ(cursor().x, cursorBefore.x);
    EXPECT_EQ(cursor().y, cursorBefore.y);
    // Steering alone reports nothing; the colour is handed over when the picker is dismissed.
    EXPECT_TRUE(picked.empty());
}

TEST_F(Picker, OnlyATapOutsideThePanelDismisses) {
    open();
    for (const char* name : {"colorPickerPanel", "colorPickerSquare", "colorPickerHueBar",
                             "colorPickerPreview", "colorPickerKnob", "colorPickerCursor"}) {
        SCOPED_TRACE(name);
        tapAt(at(name, 0.5, 0.5));
        EXPECT_TRUE(picked.empty());
        EXPECT_TRUE(colorPicker::isOpen(*h.app));
    }
    tapAt(at("colorPickerPanel", 0.02, 0.5));               // beside the square, on the panel
    // A touch that begins on the panel does not dismiss, even when it is let go outside.
    h.drag(at("colorPickerPanel", 0.5, 0.02), {160, 470});  // from the panel out
    h.drag({20, 20}, {20, 200});                            // a drag is no tap
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(below, 0);

    // The report must not wait for the slide out: it is checked before time moves on, while the
    // picker still counts as open.
    h.tap(300, 470);
    EXPECT_EQ(picked.size(), 1u) << "reported at the tap, while it slides away";
    EXPECT_TRUE(colorPicker::isOpen(*h.app));
    dismiss();  // a second tap while it closes reports nothing more
    h.advance(600);
    EXPECT_EQ(picked.size(), 1u);
    EXPECT_FALSE(colorPicker::isOpen(*h.app));
    // The taps that dismissed the picker, including the one made while it was closing, were kept
    // from the screen beneath.
    EXPECT_EQ(below, 0);
    h.tap(160, 240);
    EXPECT_EQ(below, 2) << "the screen takes touches again";
}

TEST_F(Picker, NoReportReachesAnOwnerThatHasEndedAndCloseReportsNothing) {
    open();
    // Ended before the tap, so the picker still has to close while its receiver is left alone.
    owner.end();
    dismiss();
    h.advance(600);
    EXPECT_TRUE(picked.empty());
    EXPECT_FALSE(colorPicker::isOpen(*h.app));

    // owner has ended for good, so the next openings need a lifetime of their own.
    engine::Lifetime second;
    colorPicker::show(*h.app, second, [this](const Color& c) { picked.push_back(c); });
    // Unlike a dismissing tap, close takes effect without any time passing: the checks that follow
    // come before any advance, and the tap at the centre already reaches the screen.
    colorPicker::close(*h.app);
    EXPECT_FALSE(colorPicker::isOpen(*h.app));
    EXPECT_TRUE(h.findNamed("colorPickerBackdrop").empty());
    h.tap(160, 240);
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(below, 2);

    // Without a receiver the picker closes quietly.
    colorPicker::show(*h.app, second, nullptr);
    h.advance(600);
    dismiss();
    h.advance(600);
    EXPECT_FALSE(colorPicker::isOpen(*h.app));
}

TEST_F(Picker, ANewOpeningReplacesTheOldOneAndStartsFromItsOwnColour) {
    open({.r = 0, .g = 1, .b = 0});
    // Leaves the first picker with a moved cursor and undismissed. The second must begin at its
    // own yellow, 1 across and 0 down, and the single entry in picked shows that the replaced
    // picker reported nothing.
    h.drag(at("colorPickerSquare", 0.5, 0.5), at("colorPickerSquare", 0.1, 0.9));
    open({.r = 1, .g = 1, .b = 0});
    EXPECT_EQ(h.findNamed("colorPicker").size(), 1u);
    EXPECT_EQ(h.findNamed("colorPickerBackdrop").size(), 1u);
    EXPECT_NEAR(cursor().x, 1, 1e-9);
    EXPECT_NEAR(cursor().y, 0, 1e-9);
    expectColour(hue(), {1, 1, 0, 1});
    dismiss();
    ASSERT_EQ(picked.size(), 1u);
    expectColour(picked[0], {1, 1, 0, 1});
}

}  // namespace
