/*
 * Checks the app's dialogs, toasts and buttons through a Harness, which supplies the stage, the
 * clock and the touches. A test opens a dialog or toast, moves time on with advance(), taps by
 * text or position, and then looks at the display tree and at what reached the system, such as log
 * lines and rating requests. Several tests turn on whether a dialog hangs on the stage or in a
 * screen's view, and on the native fields that must hide beneath it.
 */
#include <gtest/gtest.h>

#include "lib/alert.h"
#include "lib/btn.h"
#include "lib/libWebView.h"
#include "lib/mimi.h"
#include "support/harness.h"
#include "support/testScreen.h"

using testing_support::addTestScreen;
using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

// Passing nullptr as the group puts the dialog on the stage's overlay. Removing screen "one", over
// which it was opened, must therefore neither take it away nor leave its NO button dead.
TEST(RoundedAlert, OnTheStageItSurvivesAChangeOfScreen) {
    Harness h;
    addTestScreen(h, "one", std::nullopt);
    addTestScreen(h, "two", std::nullopt);
    h.engine->scenes().gotoScene("one");
    app::roundedAlert(*h.app, "提示", "訊息", nullptr, [] {});
    h.engine->scenes().gotoScene("two");
    h.engine->scenes().removeScene("one");
    h.advance(300);
    EXPECT_TRUE(h.shows("訊息"));
    ASSERT_TRUE(h.tapText("NO"));
    EXPECT_FALSE(h.shows("訊息"));
}

TEST(RoundedAlert, YesRemovesTheDialogThenCallsOnce) {
    Harness h;
    int calls = 0;
    // Starts as true so that the check below passes only if the callback ran and found the dialog
    // already gone.
    bool shownDuringCall = true;
    app::roundedAlert(*h.app, "提示", "確定?", nullptr, [&] {
        ++calls;
        shownDuringCall = h.shows("確定?");
    });
    h.advance(300);
    ASSERT_TRUE(h.tapText("YES"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(shownDuringCall);
    // Taps at a point worked out from the layout once the dialog is closed; a listener left behind
    // there could raise the count to 2.
    h.tap(247.5, 220 + 139.5 * h.app->state.layout.a / 2 - 25 * h.app->state.layout.a);
    EXPECT_EQ(calls, 1);
}

TEST(RoundedAlert, TheCoverSwallowsTouchesAndTheDialogFadesIn) {
    Harness h;
    int below = 0;
    // Centred on (160, 240) with a size of 320 by 480, this spans x from 0 to 320 and y from 0 to
    // 480, so a touch leaking through at one of the points tapped below is counted.
    auto under = h.engine->newRect(*h.engine->stage().sceneLayer(), 160, 240, 320, 480);
    under->setTouchListener([&](const engine::TouchEvent&) {
        ++below;
        return true;
    });
    app::roundedAlert(*h.app, "提示", "訊息", nullptr, [] {});
    auto group = h.engine->stage().overlay()->children().back();
    EXPECT_EQ(group->alpha, 0);
    h.advance(125);
    EXPECT_NEAR(group->alpha, 0.5, 0.15);
    h.advance(200);
    EXPECT_EQ(group->alpha, 1);
    for (auto [x, y] : {std::pair{10.0, 10.0}, {160.0, 470.0}, {160.0, 220.0}}) h.tap(x, y);
    EXPECT_EQ(below, 0);
    EXPECT_TRUE(h.shows("訊息"));
}

TEST(RoundedAlert, LongMessagesShrinkAndDarkModeTakesTheDarkLook) {
    HarnessOptions o;
    o.documents["page07_mode11"] = "0.905";
    Harness h(o);
    std::string longText;
    // Nine characters thirty times give 270, too many for size 15, so the text must shrink, but
    // not below 5.
    for (int i = 0; i < 30; ++i) longText += "這是一段很長的訊息";
    app::roundedAlert(*h.app, "提示", longText, nullptr, [] {});
    h.advance(300);
    auto message = h.findText(longText);
    ASSERT_NE(message, nullptr);
    EXPECT_LT(message->size(), 15);
    EXPECT_GE(message->size(), 5);
    EXPECT_NEAR(message->fill->r, 0.905, 1e-9);
    EXPECT_NEAR(message->fill->a, 0.6, 1e-9);
    auto group =
        std::static_pointer_cast<engine::Group>(h.engine->stage().overlay()->children().back());
    bool tinted = false;
    for (const auto& c : group->children())
        if (c->kind() == engine::DisplayObject::Kind::Image)
            tinted = static_cast<engine::Image&>(*c).tint == engine::Color::rgb255(29, 39, 52);
    EXPECT_TRUE(tinted);
}

// A screen on the app's base with two native fields, as the login screen has.
void addFieldScreen(Harness& h, const std::string& name) {
    testing_support::addTestAppScreen(h, name, std::nullopt, [](app::Screen& s) {
        s.ownTextInput(false).setFrame(160, 220, 240, 30);
        s.ownTextInput(false, app::Screen::MoveAway{240, 30}).setFrame(160, 260, 240, 30);
    });
}

// Reads the newest fields, in order of creation, because the list may begin with fields made
// earlier by other screens. It must hold at least as many entries as are asked for: the
// subtraction is unsigned and would wrap round.
std::vector<bool> fieldsShown(const Harness& h, size_t last) {
    std::vector<bool> shown;
    for (size_t i = h.textInputs.size() - last; i < h.textInputs.size(); ++i)
        shown.push_back(h.textInputs[i]->visible);
    return shown;
}

// Native fields lie above the canvas: left showing, they would cover a
// dialog drawn on it and take the touches meant for its buttons.
TEST(RoundedAlert, TheFieldsOfTheScreenBeneathHideUntilTheLastDialogOverThemCloses) {
    // Two dialogs are stacked so that hiding has to last as long as one is open: after the first
    // NO the fields are still covered, and the second NO brings them back. The rule must hold on
    // the stage and in the screen's own view.
    const std::vector<bool> hidden{false, false}, shown{true, true};
    struct Case {
        const char* what;
        bool onStage;
    };
    for (Case c : {Case{"above every screen", true}, Case{"in the screen's view", false}}) {
        SCOPED_TRACE(c.what);
        Harness h;
        addFieldScreen(h, "withFields");
        h.engine->scenes().gotoScene("withFields");
        engine::Group* group = c.onStage ? nullptr : &h.engine->scenes().current()->view();
        EXPECT_EQ(fieldsShown(h, 2), shown);
        app::roundedAlert(*h.app, "提示", "第一個?", group, [] {});
        app::roundedAlert(*h.app, "提示", "第二個?", group, [] {});
        h.advance(300);
        EXPECT_EQ(fieldsShown(h, 2), hidden);
        ASSERT_TRUE(h.tapText("NO"));
        EXPECT_EQ(fieldsShown(h, 2), hidden);
        ASSERT_TRUE(h.tapText("NO"));
        EXPECT_EQ(fieldsShown(h, 2), shown);
    }
}

// The dialog opens over a screen without fields, so hiding just what is visible at that moment
// would not do: the screen entered later has to take account of the open dialog.
TEST(RoundedAlert, OnTheStageItHidesTheFieldsOfAScreenShownWhileItIsOpen) {
    Harness h;
    addTestScreen(h, "plain", std::nullopt);
    addFieldScreen(h, "withFields");
    h.engine->scenes().gotoScene("plain");
    bool yes = false;
    app::roundedAlert(*h.app, "提示", "訊息", nullptr, [&] { yes = true; });
    h.engine->scenes().gotoScene("withFields");
    h.advance(300);
    EXPECT_EQ(fieldsShown(h, 2), (std::vector<bool>{false, false}));
    ASSERT_TRUE(h.tapText("YES"));
    EXPECT_TRUE(yes);
    EXPECT_EQ(fieldsShown(h, 2), (std::vector<bool>{true, true}));
}

// The first toast starts at 0 ms, fades from 200 and is gone at 1200; the second starts at 100 and
// is gone at 1300. So at 1250 just the second is left, and at 1400 neither. At 250 the first is a
// twentieth into its fade, and in-quad easing gives 1 - 0.05 * 0.05 = 0.9975.
TEST(Toast, ShowsTwoHundredMillisecondsThenFadesForOneSecond) {
    Harness h;
    app::alert2(*h.app, "目前沒有紀錄");
    h.advance(100);
    app::alert2(*h.app, "第二則");
    auto& overlay = *h.engine->stage().overlay();
    // Counted with both toasts present, so the first toast is the last child but one, and the
    // count without them is two less.
    size_t withToasts = overlay.numChildren();
    auto first = overlay.children()[withToasts - 2];
    EXPECT_EQ(first->alpha, 1);
    h.advance(150);  // 250 ms: fading
    EXPECT_LT(first->alpha, 1);
    EXPECT_GT(first->alpha, 0.9) << "in-quad easing starts slowly";
    h.advance(1000);  // 1250 ms: gone
    EXPECT_TRUE(first->removed());
    EXPECT_TRUE(h.shows("第二則")) << "each toast keeps its own schedule";
    h.advance(150);
    EXPECT_FALSE(h.shows("第二則"));
    EXPECT_EQ(overlay.numChildren(), withToasts - 2);
}

TEST(WebToast, BlackOnWhiteOnTheTitleBarAndFadingLikeTheToast) {
    HarnessOptions o;
    o.statusBar = 24;
    Harness h(o);
    const auto& s = h.app->state;
    addTestScreen(h, "one", std::nullopt);
    addTestScreen(h, "two", std::nullopt);
    h.engine->scenes().gotoScene("one");
    app::libWebView::alert2(*h.app, "已複製");
    auto& overlay = *h.engine->stage().overlay();
    auto toast = std::static_pointer_cast<engine::Group>(overlay.children().back());
    auto text = h.findText("已複製");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->font(), engine::Font{"Times-Bold"});
    EXPECT_EQ(text->size(), 16);
    EXPECT_EQ(*text->fill, (engine::Color{0, 0, 0, 0.95}));
    const double titleBarMiddle = s.layout.topBgY0 + s.layout.topBgY / 2;
    EXPECT_NEAR(text->y, titleBarMiddle, 1e-9);
    auto box = std::dynamic_pointer_cast<engine::Rect>(toast->children().front());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(*box->fill, (engine::Color{1, 1, 1, 1}));
    EXPECT_NEAR(box->y, titleBarMiddle, 1e-9);
    EXPECT_NEAR(box->width(), text->width() + 12, 1e-9);
    EXPECT_NEAR(box->height(), text->height() + 10 * s.layout.a, 1e-9);

    // On the stage: a change of screen leaves it; it fades on its own time.
    h.engine->scenes().gotoScene("two");
    // The steps add up to 190, 290 and 1240 ms: just before the fade begins at 200, inside it, and
    // past its end at 1200.
    h.advance(190);
    EXPECT_EQ(toast->alpha, 1);
    h.advance(100);
    EXPECT_LT(toast->alpha, 1);
    h.advance(950);
    EXPECT_TRUE(toast->removed());
    EXPECT_FALSE(h.shows("已複製"));
}

TEST(RateAlert, ConfirmAsksTheRatePopupForTheAppInTheSettingsAndCountsFiveHundred) {
    struct Case {
        const char* openTimes;
        const char* after;
    };
    // Starting from 7 tells adding 500 from setting 500: 7 becomes 507.
    for (const Case& c : {Case{"0", "500"}, Case{"7", "507"}}) {
        SCOPED_TRACE(c.openTimes);
        HarnessOptions o;
        o.settings["rateAndroidPackage"] = "com.example.sail";
        o.settings["rateIosAppId"] = "1234567890";
        o.documents["openTimes"] = c.openTimes;
        Harness h(o);
        auto group = h.engine->newGroup(*h.engine->stage().sceneLayer());
        app::rateAlert(*h.app, "評分", "ignored text", *group);
        h.advance(300);
        EXPECT_TRUE(h.shows("評分"));
        EXPECT_TRUE(h.shows("喜歡這個APP嗎?\n希望您可以給我們評分唷!"));
        EXPECT_FALSE(h.shows("ignored text"));
        ASSERT_TRUE(h.tapText("確 認"));
        EXPECT_EQ(
            h.system.ratePopups,
            (std::vector<std::pair<std::string, std::string>>{{"com.example.sail", "1234567890"}}));
        EXPECT_TRUE(h.system.openedUrls.empty()) << "no store page: the rating popup";
        EXPECT_EQ(h.document("openTimes"), c.after);
        EXPECT_FALSE(h.shows("評分"));
    }
}

TEST(RateAlert, CancelOnlyCloses) {
    Harness h;
    auto group = h.engine->newGroup(*h.engine->stage().sceneLayer());
    app::rateAlert(*h.app, "評分", "", *group);
    h.advance(300);
    ASSERT_TRUE(h.tapText("取 消"));
    EXPECT_FALSE(h.shows("評分"));
    EXPECT_TRUE(h.system.ratePopups.empty());
    // Cancelling leaves the count unwritten, not set to zero.
    EXPECT_FALSE(h.document("openTimes"));
}

TEST(Mimi, HoldsTheAlertModulesNumberAndLogger) {
    Harness h;
    EXPECT_EQ(app::mimi::hh, 2444);
    EXPECT_EQ(app::mimi::hh, app::hh);
    app::mimi::ssaaa(*h.app, "mimi 1");
    app::ssaaa(*h.app, "alert 2");
    // Starting the app may have logged lines already, so just the last two are compared; the
    // assertion keeps end() - 2 within the vector.
    ASSERT_GE(h.system.logLines.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(h.system.logLines.end() - 2, h.system.logLines.end()),
              (std::vector<std::string>{"mimi 1", "alert 2"}));
}

TEST(Buttons, StandardButtonAndBackArrowGeometry) {
    Harness h;
    auto group = h.engine->newGroup(*h.engine->stage().sceneLayer());
    int released = 0;
    auto b = app::btn1(
        *h.app, "確 認", 160, 300, 100, 31, [&](const engine::TouchEvent&) { ++released; }, *group);
    // The shape is lower than the height asked for: 31 * 27 / 32 = 26.15625.
    EXPECT_NEAR(b->shapeObject()->height(), 26.15625, 1e-9);
    EXPECT_NEAR(b->shapeObject()->fill->a, 0.8, 1e-9);
    h.touch(engine::TouchEvent::Phase::Began, 160, 300);
    EXPECT_NEAR(b->shapeObject()->fill->r, 0.153, 0.001);
    EXPECT_NEAR(b->shapeObject()->fill->g, 0.308, 0.001);
    EXPECT_NEAR(b->shapeObject()->fill->b, 0.413, 0.001);
    h.touch(engine::TouchEvent::Phase::Ended, 160, 300);
    EXPECT_EQ(released, 1);

    auto back = app::backBtn(
        *h.app, [&](const engine::TouchEvent&) { ++released; }, *group);
    // The content begins at x = -20 and is 80 wide, so it shows from 0 to 60, and a tap at x = 1
    // must count.
    engine::Bounds bb = back->contentBounds();
    EXPECT_NEAR(bb.width(), 80, 1e-9);
    EXPECT_NEAR(bb.xMin, -20, 1e-9);
    EXPECT_NEAR(bb.height(), h.app->state.layout.topBgY, 1e-9);
    h.tap(1, h.app->state.layout.topBgY / 2);
    EXPECT_EQ(released, 2) << "the visible part starts at the left edge";
}

TEST(Buttons, LabelGreyFollowsDarkMode) {
    HarnessOptions o;
    o.documents["page07_mode11"] = "0.905";
    Harness h(o);
    auto group = h.engine->newGroup(*h.engine->stage().sceneLayer());
    auto b = app::btn1(
        *h.app, "OK", 160, 300, 100, 31, [](const engine::TouchEvent&) {}, *group);
    // For the recorded 0.905 this is 1.76475 - 1 = 0.76475.
    EXPECT_NEAR(b->labelText()->fill->r, std::abs(0.905 * 1.95 - 1), 1e-9);
}

}  // namespace
