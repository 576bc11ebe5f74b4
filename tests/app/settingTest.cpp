/*
 * Runs the settings screen inside a simulated app and checks what it draws, what it changes in the
 * app state and which documents it writes. The fixture owns one running app; a test opens the
 * screen, sends touches by object name or position, then reads the results back through the
 * fixture's lookups. Objects are looked up afresh in the view on show, so the screen has to be
 * open first, and leaving and returning gives a newly built one. Tests that depend on the screen
 * shape, the configured codes or documents present at start-up launch an app of their own with
 * other options.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "shell/colorPicker.h"
#include "support/atShape.h"
#include "support/harness.h"
#include "support/testScreen.h"

using engine::Color;
using testing_support::addTestScreen;
using testing_support::Harness;
using testing_support::HarnessOptions;
using json = nlohmann::json;

namespace {

// The theme colour of a freshly started app. The restart test relies on this too: a colour picked
// in an earlier run must give way to it.
const Color kStartUpColour = Color::rgb255(24, 97, 174);
const Color kDefaultColour{0.36, 0.546, 0.795, 1};
// These texts reach the app through its settings and are typed into the dialog by the tests, so
// both sides use the same constants.
const std::string kNoMarginCode = "40404", kMarginCode = "50505";

// The status bar height of 24 set here is the 24 in the title's expected centre, 24 + topBgY / 2;
// change both together.
HarnessOptions options() {
    HarnessOptions o;
    o.statusBar = 24;
    o.settings = {{"layoutCodeWithoutMargin", kNoMarginCode},
                  {"layoutCodeWithMargin", kMarginCode}};
    return o;
}

// Compares channel by channel, so a failure shows which channel is off. The default tolerance only
// absorbs floating-point rounding.
void expectColour(const Color& got, const Color& want, double tolerance = 1e-9) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
    EXPECT_NEAR(got.a, want.a, tolerance);
}

engine::Point centre(const engine::Bounds& b) {
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

// Matches a whole log line exactly; a line that merely contains the text does not count.
bool logged(const Harness& h, const std::string& line) {
    const auto& lines = h.system.logLines;
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

struct Setting : ::testing::Test {
    // Taking the options as a parameter lets a derived fixture start the app differently, as
    // WithoutCodes does. The app is already running when a test body begins, so documents written
    // there come after start-up.
    explicit Setting(HarnessOptions o = options()) : h(std::move(o)) {}

    // A failed ASSERT in a helper returns from the helper alone; the calling test carries on with
    // its next line.
    void open() {
        h.engine->scenes().gotoScene("setting");
        h.advance(10);
        ASSERT_EQ(h.scene(), "setting");
    }
    // Leaves for the home screen's place and comes back, as a new visit.
    void visitAgain() {
        // Going elsewhere first is what makes the return a new build, with the gesture's tap
        // counts at 0 and the records read again.
        h.engine->scenes().gotoScene("level0");
        h.advance(10);
        open();
    }
    const app::AppState& state() { return h.app->state; }
    double a() { return state().layout.a; }
    // The lower edge of the title bar: its top offset plus its height. The expected row positions
    // are measured down from here, so they follow the bar on any screen shape.
    double barBottom() { return state().layout.topBgY0 + state().layout.topBgY; }
    // The centre of the swatch, not its top; the rows below it are placed relative to this value.
    double swatchY() { return barBottom() + 115 * a(); }
    // Returns the first match and throws when there is none, so callers can dereference the result
    // directly. GoogleTest reports the exception as a failure of the running test.
    engine::ObjectPtr named(const std::string& name) {
        auto found = h.findNamed(name);
        if (found.empty()) throw std::runtime_error("no " + name);
        return found.front();
    }
    std::shared_ptr<engine::Text> text(const std::string& t) {
        auto found = h.findText(t);
        if (!found) throw std::runtime_error("not shown: " + t);
        return found;
    }
    engine::Group& view() { return h.engine->scenes().find("setting")->view(); }
    // The title bar: the screen's first object.
    engine::DisplayObject& bar() { return *view().children().front(); }
    // Finds the drawn rectangle by geometry: the first rounded rectangle with a stroke that
    // contains the centre of the named touch area. A change that drops the stroke or moves the
    // rectangle into a subgroup makes this throw.
    Color swatch() {
        // The swatch's own rect lies under its touch area.
        engine::Point p = centre(named("colorSwatch")->contentBounds());
        for (const auto& child : view().children())
            if (child->kind() == engine::DisplayObject::Kind::RoundedRect && child->stroke &&
                child->containsContentPoint(p))
                return *child->fill;
        throw std::runtime_error("no swatch");
    }
    // Relies on the tick being the last child of the box group. The casts are unchecked, so
    // another object added after the tick would be misread as an image.
    std::shared_ptr<engine::Image> darkTick() {
        auto box = std::static_pointer_cast<engine::Group>(named("darkModeBox"));
        return std::static_pointer_cast<engine::Image>(box->children().back());
    }
    // Press and release are separate helpers because the mode changes at the press; a test can
    // look at the record while the finger is still down.
    void pressDarkMode() {
        engine::Point p = centre(named("darkModeBox")->contentBounds());
        h.touch(engine::TouchEvent::Phase::Began, p.x, p.y);
    }
    void releaseDarkMode() {
        engine::Point p = centre(named("darkModeBox")->contentBounds());
        h.touch(engine::TouchEvent::Phase::Ended, p.x, p.y);
    }
    // The chosen button is fully opaque and the other one almost transparent, so an alpha of
    // exactly 1 marks the choice.
    bool selected(const std::string& language) { return named("language" + language)->alpha == 1; }
    // Gives nothing when the document does not exist, which lets a test tell "never saved" from a
    // saved value. Malformed content throws in the parser.
    std::optional<json> rgbs() {
        auto saved = h.document("rgbs.json");
        return saved ? std::optional(json::parse(*saved)) : std::nullopt;
    }
    // Takes fractions of the square, from 0 at its left or top edge to 1 at the opposite one. The
    // first wait lets the picker open before the square is measured. The tap outside the panel is
    // needed as well: dismissing the picker reports the colour, while leaving the screen with it
    // open does not.
    void pickAt(double fx, double fy) {
        ASSERT_TRUE(h.tapNamed("colorSwatch"));
        h.advance(600);
        engine::Bounds square = named("colorPickerSquare")->contentBounds();
        h.tap(square.xMin + fx * square.width(), square.yMin + fy * square.height());
        h.tap(10, 470);  // outside the panel
        h.advance(600);
    }
    bool dialogOpen() { return !h.findNamed("layoutCodeDialog").empty(); }
    // Sends one tap per character: 'L' is the left corner and any other character the right one.
    void corners(const std::string& taps) {
        for (char c : taps) h.tapNamed(c == 'L' ? "settingLeftCorner" : "settingRightCorner");
    }

    Harness h;
};

TEST_F(Setting, LaysOutItsRowsBelowItsOwnTitleBar) {
    // The visit to the home screen gives the settings screen a known predecessor, which the
    // previousPage check and the removal check below both need.
    h.engine->scenes().gotoScene("level0");
    h.advance(10);
    open();
    EXPECT_EQ(state().shell.previousPage, "level0");
    EXPECT_EQ(h.engine->scenes().find("level0"), nullptr) << "the screen it came from goes";
    EXPECT_TRUE(logged(h, "Scene : setting"));

    EXPECT_EQ(bar().contentBounds().yMin, 0);
    EXPECT_DOUBLE_EQ(bar().contentBounds().yMax, barBottom());
    EXPECT_EQ(bar().contentBounds().width(), 320);
    expectColour(*bar().fill, kStartUpColour);
    auto title = text("其它設定");
    EXPECT_EQ(title->size(), 18);
    EXPECT_EQ(title->font(), engine::Font::systemBold());
    EXPECT_DOUBLE_EQ(centre(title->contentBounds()).y, 24 + state().layout.topBgY / 2);

    // Holds the expected centre and size, not a corner: x and y are compared with the middle of
    // the measured box.
    struct Place {
        engine::Bounds box;
        double x, y, width, height;
    };
    // The two corner areas are 110 wide around 55 and 265, so they cover 0 to 110 and 210 to 320
    // and leave the middle 100 free. With a height of 30 around 465 - bottomHeight, they end at
    // 480 - bottomHeight.
    const Place places[] = {
        {text("預設顏色")->parent()->contentBounds(), 160, barBottom() + 55 * a(), 100, 31 * a()},
        {named("colorSwatch")->contentBounds(), 160, swatchY(), 100, 31 * a()},
        {named("darkModeBox")->contentBounds(), 278, swatchY() + 77.5 * a(), 29.5, 29.5 * a()},
        {named("language简体")->contentBounds(), 216, swatchY() + 130 * a(), 50, 25 * a()},
        {named("language繁體")->contentBounds(), 276, swatchY() + 130 * a(), 50, 25 * a()},
        {named("settingLeftCorner")->contentBounds(), 55, 465 - state().layout.bottomHeight, 110,
         30},
        {named("settingRightCorner")->contentBounds(), 265, 465 - state().layout.bottomHeight, 110,
         30},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.x + p.y);
        EXPECT_NEAR(centre(p.box).x, p.x, 1e-9);
        EXPECT_NEAR(centre(p.box).y, p.y, 1e-9);
        EXPECT_NEAR(p.box.width(), p.width, 1e-9);
        EXPECT_NEAR(p.box.height(), p.height, 1e-9);
    }
    expectColour(swatch(), kStartUpColour);
    EXPECT_DOUBLE_EQ(text("黑底模式")->contentBounds().xMin, 30);
    EXPECT_DOUBLE_EQ(centre(text("黑底模式")->contentBounds()).y, swatchY() + 77.5 * a());
    EXPECT_DOUBLE_EQ(centre(text("(重新打開APP即可生效)")->contentBounds()).y,
                     swatchY() + 154 * a());
    EXPECT_FALSE(h.findText("狀態列")) << "the status-bar row is laid out unseen";
    expectColour(*text("黑底模式")->fill, Color::grey(0.2));
    expectColour(*text("簡繁轉換")->fill, Color::grey(0.2));
    expectColour(*text("(重新打開APP即可生效)")->fill, Color::grey(0.42));

    // An empty record store: no ticks, "繁體" chosen.
    EXPECT_FALSE(darkTick()->isVisible);
    EXPECT_TRUE(selected("繁體"));
    EXPECT_FALSE(selected("简体"));
    EXPECT_EQ(named("language简体")->alpha, 0.01) << "the other one still takes touches";
    expectColour(*text("繁體")->fill, Color::grey(1));
    expectColour(*text("简体")->fill, Color::grey(0.2));
    // The tick's tint is the fourth root of each theme channel, which lifts dark channels most: 24
    // / 255 is about 0.094 and becomes about 0.554, while 174 / 255 is about 0.682 and becomes
    // about 0.909.
    expectColour(*darkTick()->tint, {std::pow(24 / 255.0, 0.25), std::pow(97 / 255.0, 0.25),
                                     std::pow(174 / 255.0, 0.25), 1});
    EXPECT_EQ(darkTick()->alpha, 0.8);

    // The back arrow goes home.
    ASSERT_TRUE(h.tapNamed("backBtn"));
    EXPECT_EQ(h.scene(), "level0");
}

// "目前顏色" is the swatch's own label: where it is higher than the swatch
// (31 x a on a 20:9 screen), a tap on any of it still opens the picker.
TEST(SettingLayout, ATapAnywhereOnTheSwatchsLabelOpensThePicker) {
    using AtShape = testing_support::AtShape<Setting>;
    // The shapes run from 16:9 through 19.5:9 to 20:9, so the label is tried both on a short
    // screen and on the tall one where it outgrows the swatch.
    for (auto [width, height] : {std::pair{360, 640}, {1080, 2340}, {1440, 3200}}) {
        // The label is measured in an app that ends with the lambda, so the apps that get the taps
        // have had no other input.
        const engine::Bounds label = [&] {
            AtShape s(options(), width, height);
            s.open();
            return s.text("目前顏色")->contentBounds();
        }();
        // Probes just inside the label's top and bottom edges, the places a touch area that is too
        // low would miss.
        for (double y : {label.yMin + 0.3, label.yMax - 0.3}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " at y " +
                         std::to_string(y));
            // A new app for each tap: a picker still open from the previous tap would otherwise
            // make this check pass.
            AtShape s(options(), width, height);
            s.open();
            s.h.tap(160, y);
            s.h.advance(600);
            EXPECT_TRUE(app::colorPicker::isOpen(*s.h.app));
        }
    }
}

TEST_F(Setting, DarkModeTogglesAtThePressWithoutARebuild) {
    open();
    // Kept for the comparison at the end: the same view after both presses means the objects were
    // recoloured in place, not built again.
    auto builtView = h.engine->scenes().find("setting")->viewPtr();
    struct Step {
        std::string record;
        double background, labels, note;
        bool tick;
    };
    // The record is 1 - background in dark mode and "0" in light mode. The labels are |1 -
    // background - 0.2|: 0.72 at 0.08 and 0.2 at 1. The note after a press is |1 - background -
    // 0.4|, so 0.52 and 0.4. A newly built screen uses 0.42 for the note instead, which is why
    // other tests expect 0.5 and 0.42 for the same two modes.
    const Step steps[] = {{"0.92", 0.08, 0.72, 0.52, true}, {"0", 1, 0.2, 0.4, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.record);
        pressDarkMode();
        EXPECT_EQ(h.document("page07_mode11"), step.record) << "at the press";
        releaseDarkMode();
        EXPECT_NEAR(state().theme.mainBgColor, step.background, 1e-9);
        EXPECT_NEAR(h.system.backgroundGrey, step.background, 1e-9);
        EXPECT_EQ(darkTick()->isVisible, step.tick);
        expectColour(*text("黑底模式")->fill, Color::grey(step.labels));
        expectColour(*text("簡繁轉換")->fill, Color::grey(step.labels));
        expectColour(*text("(重新打開APP即可生效)")->fill, Color::grey(step.note));
    }
    EXPECT_EQ(h.engine->scenes().find("setting")->viewPtr(), builtView);
}

TEST_F(Setting, DarkModeSetByTheHomeScreenShowsTheTickAndOnePressEndsIt) {
    // The app is already running when this record is written, so the matching background, 1 -
    // 0.905 = 0.095, is put into the state by hand. The value differs from the 0.92 this screen
    // stores, which shows that the tick does not depend on that exact number.
    h.writeDocument("page07_mode11", "0.905");
    h.app->state.theme.mainBgColor = 0.095;
    open();
    EXPECT_TRUE(darkTick()->isVisible);
    // The build formula for the note gives |1 - 0.095 - 0.42| = 0.485, and the one for the labels
    // |1 - 0.095 - 0.2| = 0.705.
    expectColour(*text("(重新打開APP即可生效)")->fill, Color::grey(std::abs(1 - 0.095 - 0.42)));
    expectColour(*text("黑底模式")->fill, Color::grey(0.705));
    pressDarkMode();
    releaseDarkMode();
    EXPECT_EQ(h.document("page07_mode11"), "0");
    EXPECT_EQ(state().theme.mainBgColor, 1);

    pressDarkMode();  // on, then a new visit builds in dark mode
    releaseDarkMode();
    visitAgain();
    EXPECT_TRUE(darkTick()->isVisible);
    expectColour(*text("(重新打開APP即可生效)")->fill, Color::grey(0.5), 1e-9);
}

TEST_F(Setting, TheStatusBarRowFollowsItsRecordUnseen) {
    h.writeDocument("page07_mode12", "1");
    open();
    auto statusRow = view().children();
    // Its box group is the first of the two: transparent, with the tick set.
    std::vector<std::shared_ptr<engine::Group>> boxes;
    // The row's box has no name to look it up by, so it is recognised as a group with neither name
    // nor touch listener. The dark mode box has a name and drops out here; naming the status-bar
    // box would break this search.
    for (const auto& child : statusRow)
        if (child->kind() == engine::DisplayObject::Kind::Group && !child->touchListener() &&
            child->name.empty())
            boxes.push_back(std::static_pointer_cast<engine::Group>(child));
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front()->alpha, 0);
    // The record drives the tick's own visibility, while the alpha of 0 on the surrounding group
    // is what keeps it unseen.
    EXPECT_TRUE(boxes.front()->children().back()->isVisible);
    auto box = boxes.front()->contentBounds();
    // 278 is the horizontal centre of the dark mode box, so this is where a finger would land if
    // the hidden row had a working box.
    h.tap(278, centre(box).y);
    EXPECT_EQ(h.document("page07_mode12"), "1");
    // The test does not write this document; the "0" in it comes from the app.
    EXPECT_EQ(h.document("page07_mode11"), "0") << "the row takes no touch";
    EXPECT_FALSE(darkTick()->isVisible);
}

TEST_F(Setting, TheLanguageButtonsStoreTheirNumberEachTimeTheyAreReleased) {
    h.writeDocument("language", "1");
    open();
    EXPECT_TRUE(selected("简体"));
    EXPECT_FALSE(selected("繁體"));
    ASSERT_TRUE(h.tapNamed("language繁體"));
    EXPECT_EQ(h.document("language"), "2");
    EXPECT_TRUE(selected("繁體"));
    expectColour(*text("繁體")->fill, Color::grey(1));
    // Changes the record without the screen knowing. Without this the record would still be "2"
    // from the first tap, and the test could not tell whether the second tap stored anything.
    h.writeDocument("language", "7");
    ASSERT_TRUE(h.tapNamed("language繁體"));
    EXPECT_EQ(h.document("language"), "2") << "the chosen button stores its number again";
    ASSERT_TRUE(h.tapNamed("language简体"));
    EXPECT_EQ(h.document("language"), "1");
    visitAgain();
    EXPECT_TRUE(selected("简体"));
    h.writeDocument("language", "abc");
    visitAgain();
    EXPECT_TRUE(selected("繁體")) << "any value but 1 selects 繁體";
}

TEST_F(Setting, TheDefaultColourRepaintsTheBarAndSwatchAndIsWhereThePickerOpens) {
    open();
    ASSERT_TRUE(h.tapText("預設顏色"));
    expectColour(state().theme.color(), kDefaultColour);
    expectColour(*bar().fill, kDefaultColour);
    expectColour(swatch(), kDefaultColour);
    // Three channels are saved, without alpha, and the comparison is exact: the stored numbers
    // must come back from JSON unchanged.
    EXPECT_EQ(rgbs(), json::array({0.36, 0.546, 0.795}));
    ASSERT_TRUE(h.tapNamed("colorSwatch"));
    h.advance(600);
    ASSERT_TRUE(app::colorPicker::isOpen(*h.app));
    // Dismisses the picker without choosing. Had it opened at another colour and reported that
    // one, the saved numbers would differ now.
    h.tap(10, 470);
    EXPECT_EQ(rgbs(), json::array({0.36, 0.546, 0.795})) << "opened at the default blue";
}

TEST_F(Setting, APickedColourIsTheThemeForTheRunButNotAfterARestart) {
    open();
    pickAt(0.5, 0.5);  // half saturation, half value of the start-up hue
    const Color picked = state().theme.color();
    // The value of a colour in the hue, saturation and value model is its largest channel, so half
    // value means a maximum of 0.5 whatever the hue is.
    EXPECT_NEAR(std::max({picked.r, picked.g, picked.b}), 0.5, 1e-9);
    expectColour(*bar().fill, picked);
    expectColour(swatch(), picked);
    ASSERT_TRUE(rgbs());
    EXPECT_EQ(*rgbs(), json::array({picked.r, picked.g, picked.b}));
    // The strip behind the status bar does not follow the pick: it keeps the start-up colour while
    // the bar and swatch change.
    expectColour(*h.findNamed("statusBarStrip").at(0)->fill, kStartUpColour);

    // The next opening starts from it: dismissing at once keeps it.
    ASSERT_TRUE(h.tapNamed("colorSwatch"));
    h.advance(600);
    h.tap(10, 470);
    h.advance(600);
    expectColour(state().theme.color(), picked);

    visitAgain();
    expectColour(*bar().fill, picked);
    expectColour(swatch(), picked);
    h.engine->scenes().gotoScene("level0");
    h.advance(10);
    // The home screen's title bar lies just beneath its title.
    auto homeTitle = h.findText("嵐岳英文");
    ASSERT_TRUE(homeTitle);
    const auto& homeParts = homeTitle->parent()->children();
    auto titleAt = std::find(homeParts.begin(), homeParts.end(), homeTitle);
    // The bar is read from the child just before the title, so a title in first place must stop
    // the test before the iterator steps back past the beginning.
    ASSERT_NE(titleAt, homeParts.begin());
    expectColour(*(*(titleAt - 1))->fill, picked);

    HarnessOptions again = options();
    // Sharing the documents folder is what turns the second app into a restart: it finds the saved
    // rgbs.json and still starts with the original colour.
    again.documentsDir = h.documentsDir();
    Harness restarted(again);
    expectColour(restarted.app->state.theme.color(), kStartUpColour);
    EXPECT_TRUE(restarted.document("rgbs.json")) << "saved, but nothing reads it";
}

TEST_F(Setting, LeavingWithThePickerOpenClosesItWithoutAReport) {
    open();
    ASSERT_TRUE(h.tapNamed("colorSwatch"));
    h.advance(600);
    engine::Bounds square = named("colorPickerSquare")->contentBounds();
    // Picks a colour near the lower left corner without dismissing the picker, so there is a
    // pending choice that leaving must discard.
    h.tap(square.xMin + 10, square.yMax - 10);
    h.backKey();
    EXPECT_EQ(h.scene(), "level0");
    EXPECT_FALSE(app::colorPicker::isOpen(*h.app));
    EXPECT_TRUE(h.findNamed("colorPickerBackdrop").empty());
    expectColour(state().theme.color(), kStartUpColour);
    EXPECT_FALSE(rgbs());
    // Lets time pass on the home screen, so that a delayed report or closing step left behind by
    // the picker would have its chance to disturb it.
    h.advance(1000);
    EXPECT_TRUE(h.shows("嵐岳英文"));
}

TEST_F(Setting, TheHiddenGestureOpensTheDialogAfterThreeTapsOnEachSide) {
    struct Case {
        std::string taps;
        size_t opensAt;  // 1-based tap that opens it; 0: none does
    };
    // The cases fit two different conditions. A left tap opens the dialog once both sides have at
    // least three taps: "LLLLRRRL" opens at its fifth left tap and "RRRRLLL" at its third. A right
    // tap opens it at three taps on each side, but not when the left already has four, so
    // "LLLLRRR" stays shut.
    const Case cases[] = {
        {"LLLRRR", 6}, {"RRRLLL", 6},  {"LLLLRRR", 0}, {"LLLLRRRL", 8},
        {"LLRRRL", 6}, {"RRRRLLL", 7}, {"LRLRLR", 6},  {"LLLRRRR", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taps);
        visitAgain();  // the counts start at 0 with each build
        size_t openedAt = 0;
        // Stops at the tap that opens the dialog, so later taps of the case are not sent into its
        // cover; the last R of "LLLRRRR" is never tapped.
        for (size_t i = 0; i < c.taps.size() && !openedAt; ++i) {
            corners(c.taps.substr(i, 1));
            if (dialogOpen()) openedAt = i + 1;
        }
        EXPECT_EQ(openedAt, c.opensAt);
    }
    // Opening sets both counts to 0: the same taps open it again.
    visitAgain();
    corners("LLLRRR");
    ASSERT_TRUE(dialogOpen());
    h.tap(160, 20);  // the cover closes it
    // If the counts had stayed at three and three, the first left tap here would already open the
    // dialog.
    corners("LLLRR");
    EXPECT_FALSE(dialogOpen());
    corners("R");
    EXPECT_TRUE(dialogOpen());
}

TEST_F(Setting, TheDialogStoresTheMarginItsCodeNamesAndStaysOpen) {
    open();
    corners("LLLRRR");
    ASSERT_TRUE(dialogOpen());
    auto field = h.lastTextInput();
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->focused);
    // Positions are measured only after the slide has finished; before that the panel is still on
    // its way to them.
    h.advance(100);  // the slide up
    auto title = text("提示");
    EXPECT_NEAR(centre(title->contentBounds()).y, 100 - 60 * a(), 1e-9);
    auto prompt = text("請輸入密碼");
    EXPECT_NEAR(prompt->contentBounds().yMin, 100 - 39 * a(), 1e-9);
    EXPECT_EQ(field->x, 140);
    EXPECT_EQ(field->width, 169);
    EXPECT_NEAR(field->height, 35 * a(), 1e-9);
    EXPECT_NEAR(field->y, prompt->contentBounds().yMax + 35 * a(), 1e-9);
    // The submit button is centred on the field's y, so the two have to move together.
    EXPECT_NEAR(centre(named("layoutCodeSubmit")->contentBounds()).y, field->y, 1e-9);

    struct Entry {
        std::string typed;
        std::optional<std::string> alertTitle;  // absent: nothing happens
        std::optional<double> stored;
    };
    // The order matters: the entries go through one open dialog, and each starts from the record
    // the one before left. Entering the margin code twice shows that it sets the margin and does
    // not toggle it. The leading space shows that the code must match exactly, and entries that
    // match nothing leave the record alone.
    const Entry entries[] = {
        {kMarginCode, "已開啟底部增長模式", 44 * a()},
        {kMarginCode, "已開啟底部增長模式", 44 * a()},
        {"12345", std::nullopt, 44 * a()},
        {" " + kNoMarginCode, std::nullopt, 44 * a()},
        {kNoMarginCode, "已關閉底部增長模式", 0},
        {"", std::nullopt, 0},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE("'" + entry.typed + "'");
        const size_t alerts = h.alerts.shown.size();
        field->type(entry.typed);
        ASSERT_TRUE(h.tapNamed("layoutCodeSubmit"));
        if (entry.alertTitle) {
            ASSERT_EQ(h.alerts.shown.size(), alerts + 1);
            const auto& shown = h.alerts.shown.back().request;
            EXPECT_EQ(shown.title, *entry.alertTitle);
            EXPECT_EQ(shown.message, "請重新啟動APP");
            EXPECT_EQ(shown.buttons, std::vector<std::string>{"確定"});
            h.alerts.answer(0);
        } else {
            EXPECT_EQ(h.alerts.shown.size(), alerts);
        }
        // The fallback of -1 equals none of the expected values, so a missing record fails here
        // instead of passing as 0.
        EXPECT_NEAR(h.app->records.number("additionalBottomHeight").value_or(-1), *entry.stored,
                    1e-9);
        EXPECT_TRUE(dialogOpen());
        EXPECT_FALSE(field->removed);
    }
}

TEST_F(Setting, ATouchOnTheCoverOrPanelClosesTheDialogWithItsField) {
    open();
    // The first point lies on the cover above the panel, the second on the panel itself once it
    // has slid up, hence the wait before each touch.
    for (engine::Point p : {engine::Point{160, 20}, engine::Point{160, 100}}) {
        corners("LLLRRR");
        h.advance(100);
        auto field = h.lastTextInput();
        ASSERT_TRUE(dialogOpen());
        h.touch(engine::TouchEvent::Phase::Began, p.x, p.y);
        EXPECT_TRUE(dialogOpen()) << "until the touch ends";
        h.touch(engine::TouchEvent::Phase::Ended, p.x, p.y);
        EXPECT_FALSE(dialogOpen());
        EXPECT_TRUE(field->removed);
    }
    EXPECT_FALSE(darkTick()->isVisible) << "the cover kept the touches from the screen";
}

TEST_F(Setting, LeavingTheScreenTakesTheDialogAndItsFieldAway) {
    open();
    corners("LLLRRR");
    // Taken before leaving, so that its removal can still be read when the dialog is gone.
    auto field = h.lastTextInput();
    h.backKey();
    EXPECT_EQ(h.scene(), "level0");
    EXPECT_FALSE(dialogOpen());
    EXPECT_TRUE(field->removed);
}

// Starts the app from default options, which configure neither of the two layout codes.
struct WithoutCodes : Setting {
    WithoutCodes() : Setting(HarnessOptions{}) {}
};

TEST_F(WithoutCodes, ADeploymentWithoutCodesTakesNoText) {
    open();
    // A value that neither code would store: if an entry were accepted without configured codes,
    // this record would be overwritten.
    h.writeDocument("additionalBottomHeight", "7");
    corners("LLLRRR");
    for (const char* typed : {"", "00000"}) {
        h.lastTextInput()->type(typed);
        h.tapNamed("layoutCodeSubmit");
    }
    EXPECT_TRUE(h.alerts.shown.empty());
    EXPECT_EQ(h.document("additionalBottomHeight"), "7");
}

// The margin a layout code stored is added to the bottom inset at the next
// start; a value no margin can be is ignored.
TEST(SettingMargin, TheStartUpAddsTheStoredMarginToTheBottomInset) {
    struct Case {
        std::string record;
        bool android;
        double margin;  // in units of the aspect factor's 44
    };
    // The aspect factor for the harness's default shape. With it, 44 x a is 37.125 and the Android
    // inset of 30 x a is 25.3125.
    const double a = 0.84375;
    // The first row therefore expects 25.3125 + 37.125 = 62.4375 and the second 20 + 37.125 =
    // 57.125. In the rest the margin counts as 0: a stored zero, a negative number, one that is
    // too large, one beyond the range of a double, and text that is no number.
    const Case cases[] = {
        {std::to_string(44 * a), true, 44 * a},
        {std::to_string(44 * a), false, 44 * a},
        {"0", true, 0},
        {"-10", true, 0},
        {"500", true, 0},
        {"1e400", true, 0},
        {"wide", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        HarnessOptions o;
        o.android = c.android;
        o.statusBar = 20;
        o.safeArea = 440;
        // Has to be in the options before the app is constructed, because the margin is read at
        // start-up.
        o.documents["additionalBottomHeight"] = c.record;
        Harness h(o);
        const double inset = c.android ? 30 * a : 20;
        EXPECT_NEAR(h.app->state.layout.bottomHeight, inset + c.margin, 1e-4);
        h.advance(6100);  // the three recomputations keep it
        EXPECT_NEAR(h.app->state.layout.bottomHeight, inset + c.margin, 1e-4);
    }
}

}  // namespace
