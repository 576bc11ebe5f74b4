/*
 * Checks the two variants of the web overlay, libWebViewCopy and libWebViewCopy2, where they
 * differ from libWebView: the extent of the page, the buttons on the bar, the chooser and an
 * additional web view under the chooser's title bar. Both put their group into libWebView's
 * overlay state, so the fixture reads them there and libWebView::remove closes them too. A test
 * notes the index of the page's view before opening an overlay, because the second copy may create
 * another view later.
 */
#include <gtest/gtest.h>

#include "dictionaryHosts.h"
#include "lib/libWebView.h"
#include "lib/libWebViewCopy.h"
#include "lib/libWebViewCopy2.h"
#include "support/harness.h"
#include "support/testScreen.h"

using testing_support::addTestScreen;
using testing_support::FakeWebView;
using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

using dictionary_hosts::kCambridgeTw;
using dictionary_hosts::kHaiciCn;
using dictionary_hosts::kOxford;
using dictionary_hosts::options;

// A screen whose back target the test chooses, with a counter of the
// touches that reach it.
struct OverlayVariants : ::testing::Test {
    // "card" is opened through open(), so it has the counting listener; "level0" is a plain screen
    // with no back target.
    OverlayVariants() : h(options()) {
        addTestScreen(h, "level0", std::nullopt);
        h.engine->scenes().gotoScene("level0");
        open("card", "level0");
        h.app->state.shell.showKeyBoard = [this] { ++keyboardCalls; };
    }
    // Registers the screen before going to it, then lets 10 ms pass. Screens opened this way share
    // the one counter below.
    void open(const std::string& name, const std::string& back) {
        addTestScreen(h, name, back, [this](engine::Scene& scene) {
            auto under = h.engine->newRect(scene.view(), 160, 240, 320, 480);
            under->setTouchListener([this](const engine::TouchEvent& e) {
                below += e.phase == engine::TouchEvent::Phase::Began;
                return true;
            });
        });
        h.engine->scenes().gotoScene(name);
        h.advance(10);
    }
    const app::AppState& state() { return h.app->state; }
    std::shared_ptr<engine::Group> group() {
        return app::libWebView::overlay(*h.app).webGroup.lock();
    }
    // The upper edge of the bar, which is 35 * a high and stands on the bottom inset. The copies'
    // pages end here.
    double barTop() { return 480 - state().layout.bottomHeight - 35 * state().layout.a; }
    double barY() { return barTop() + 35 * state().layout.a / 2; }
    // Found by index, not as the last view, since the second copy's chooser can add a view after
    // the page's. Throws if no overlay was opened at that index.
    std::shared_ptr<FakeWebView> page() { return h.webViews.at(pageIndex); }
    void openCopy2(const std::optional<std::string>& word = "apple") {
        // Taken before show, so it is the index that the page's view is about to get.
        pageIndex = h.webViews.size();
        app::libWebViewCopy2::show(*h.app, "https://start.test/", std::nullopt, word);
    }
    // Looks at the group's direct children in their drawing order and needs an open overlay, as
    // group() is null without one.
    std::vector<std::shared_ptr<engine::DisplayObject>> ofKind(engine::DisplayObject::Kind kind) {
        std::vector<std::shared_ptr<engine::DisplayObject>> out;
        for (const auto& child : group()->children())
            if (child->kind() == kind) out.push_back(child);
        return out;
    }
    // The cover is the first rectangle in the group; at(0) throws if there is none.
    double coverWidth() { return ofKind(engine::DisplayObject::Kind::Rect).at(0)->width(); }

    Harness h;
    size_t pageIndex = 0;
    int below = 0;
    int keyboardCalls = 0;
};

TEST_F(OverlayVariants, TheSecondCopysPageRunsFromTheTopOfTheScreenAboveFiveButtons) {
    openCopy2();
    auto v = page();
    EXPECT_EQ(v->loaded, std::vector<std::string>{"https://start.test/"});
    // The page starts at 0 and not below the status bar, so its centre is half of barTop: 212 for
    // a barTop of 424.
    EXPECT_DOUBLE_EQ(v->y, barTop() / 2) << "over the status-bar strip";
    EXPECT_DOUBLE_EQ(v->height, barTop());
    EXPECT_EQ(coverWidth(), 2000);
    EXPECT_EQ(h.findNamed("webOverlay").size(), 1u);
    EXPECT_TRUE(state().shell.webviewOpen);
    h.tap(160, 100);
    EXPECT_EQ(below, 0);
    h.tap(32, barY());
    EXPECT_EQ(v->backs, 1);
    // Button 3 counted from 0, at 224: five buttons of 64 units share the 320 of the bar.
    h.tap(32 + 64 * 3, barY());
    EXPECT_EQ(v->reloads, 1);
}

TEST_F(OverlayVariants, TheSecondCopysChooserHoldsFiveButtonsThatLoadWhateverTheGuardAndStoreNothing) {
    // A value that neither choice below would store, so finding "4" at the end shows that the
    // chooser wrote nothing.
    h.app->saveRecord("selectDic", 4);
    openCopy2();
    h.tap(160, barY());  // the dictionary button
    ASSERT_EQ(group()->x, -320);
    const double a = state().layout.a;
    const char* labels[] = {"劍橋", "海辭", "Yahoo", "Oxford", "Google 翻譯"};
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        engine::Bounds b = h.findNamed("chooserButton" + std::to_string(n)).at(0)->contentBounds();
        EXPECT_DOUBLE_EQ((b.xMin + b.xMax) / 2, 160);
        // The middles lie 58 apart, at 118, 176, 234, 292 and 350.
        EXPECT_DOUBLE_EQ((b.yMin + b.yMax) / 2, 60 + 58 * n);
        EXPECT_DOUBLE_EQ(b.width(), 150);
        EXPECT_DOUBLE_EQ(b.height(), 40 * a);
        EXPECT_TRUE(h.shows(labels[n - 1]));
    }
    EXPECT_TRUE(h.shows("選擇字典"));

    h.tap(22.5, 24 + state().layout.topBgY / 2);  // where libWebView's back button lies
    EXPECT_EQ(group()->x, -320) << "no back button: only a choice leaves the chooser";

    h.app->state.shell.isHeartPress = true;  // an earlier action's guard still set
    h.app->saveRecord("language", 1);
    engine::Bounds second = h.findNamed("chooserButton2").at(0)->contentBounds();
    // The button loads although the guard is set, where libWebView's rows would ignore the touch.
    // The Cn address shows that the language is read at the touch.
    h.touch(engine::TouchEvent::Phase::Began, 160, (second.yMin + second.yMax) / 2);
    h.touch(engine::TouchEvent::Phase::Ended, 160, (second.yMin + second.yMax) / 2);
    EXPECT_EQ(page()->loaded.back(), kHaiciCn + "apple");
    EXPECT_EQ(group()->x, 0);
    EXPECT_EQ(h.document("selectDic"), "4") << "nothing stored";

    h.app->saveRecord("language", 0);
    // Lets the guard of the first choice run out before the chooser is opened again. The check
    // that it is clear proves that the guard seen after the next choice was set by that choice.
    h.advance(100);
    h.tap(160, barY());
    ASSERT_FALSE(state().shell.isHeartPress);
    engine::Bounds first = h.findNamed("chooserButton1").at(0)->contentBounds();
    h.touch(engine::TouchEvent::Phase::Began, 160, (first.yMin + first.yMax) / 2);
    h.touch(engine::TouchEvent::Phase::Ended, 160, (first.yMin + first.yMax) / 2);
    EXPECT_EQ(page()->loaded.back(), kCambridgeTw + "apple");
    EXPECT_TRUE(state().shell.isHeartPress) << "a choice arms the guard for 30 ms";
    h.advance(29);
    EXPECT_TRUE(state().shell.isHeartPress);
    h.advance(1);
    EXPECT_FALSE(state().shell.isHeartPress);
    EXPECT_EQ(h.findNamed("chooserButton1").size(), 1u) << "built once per overlay";
    EXPECT_EQ(below, 0);
}

TEST_F(OverlayVariants, WithoutALookUpWordTheSecondCopysButtonsOpenTheirDictionaryAlone) {
    // Passes no word in place of the default "apple", so button 4 opens the bare Oxford address.
    openCopy2(std::nullopt);
    h.tap(160, barY());
    ASSERT_TRUE(h.tapNamed("chooserButton4"));
    EXPECT_EQ(page()->loaded.back(), kOxford);
}

TEST_F(OverlayVariants, TheExtraViewUnderTheChooserTitleBarFollowsItAndGoesWithTheOverlay) {
    // One way for the overlay to go; the extra view must be removed with it in each of the three.
    struct Ending {
        const char* name;
        std::function<void()> end;
    };
    const std::vector<Ending> endings = {
        {"close button", [this] { h.tap(288, barY()); }},
        {"back key", [this] { h.backKey(); }},
        {"another overlay", [this] { app::libWebView::show(*h.app, "https://next.test/"); }},
    };
    open("home", "level0");  // a light screen whose back target is home
    const double a = state().layout.a;
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        openCopy2();
        // Counted after the page's view exists, so the chooser must add exactly one more.
        const size_t views = h.webViews.size();
        h.tap(160, barY());
        ASSERT_EQ(h.webViews.size(), views + 1);
        auto extra = h.webViews.back();
        EXPECT_TRUE(extra->loaded.empty()) << "it requests no page";
        EXPECT_DOUBLE_EQ(extra->x, 160);
        EXPECT_DOUBLE_EQ(extra->width, 320);
        EXPECT_DOUBLE_EQ(extra->height, 40 * a);
        // The centre of a strip 40 * a high, whose top edge lies one unit above the lower edge of
        // the title bar: 24 + topBgY - 1, plus half the height.
        EXPECT_DOUBLE_EQ(extra->y, 24 + state().layout.topBgY - 1 + 20 * a);
        // Only this round also makes a choice. It moves the view from 160 to 480, one screen width
        // out, and opening the chooser again brings the same view back.
        if (std::string(ending.name) == "close button") {
            ASSERT_TRUE(h.tapNamed("chooserButton3"));
            EXPECT_DOUBLE_EQ(extra->x, 480) << "out of view with the chooser";
            h.tap(160, barY());
            EXPECT_DOUBLE_EQ(extra->x, 160);
            ASSERT_TRUE(h.tapNamed("chooserButton3"));
        }
        ending.end();
        EXPECT_TRUE(extra->removed);
        // The last ending leaves libWebView's own overlay open, which this removes. The wait then
        // lets the 50 ms close step finish before the next round.
        app::libWebView::remove(*h.app);
        h.advance(100);
    }
}

TEST_F(OverlayVariants, NoExtraViewInDarkModeOrOverAnotherBackTarget) {
    struct Case {
        const char* back;
        double mainBgColor;
    };
    // The extra view needs "level0" as back target and a light background. Each row breaks one of
    // the two; 0.5 itself still counts as dark.
    const Case cases[] = {{"level0", 0.08}, {"words", 1}, {"level0", 0.5}};
    int screen = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.back) + " " + std::to_string(c.mainBgColor));
        // The running number gives each case a scene name of its own, as each one registers a new
        // screen.
        open("screen" + std::to_string(++screen), c.back);
        h.app->state.theme.mainBgColor = c.mainBgColor;
        openCopy2();
        const size_t views = h.webViews.size();
        h.tap(160, barY());
        EXPECT_EQ(h.webViews.size(), views);
        EXPECT_EQ(group()->x, -320);
        h.backKey();
    }
}

TEST_F(OverlayVariants, TheFirstCopyHasFourButtonsNoChooserAndACoverOfTheScreenAlone) {
    pageIndex = h.webViews.size();
    app::libWebViewCopy::show(*h.app, "https://start.test/");
    auto v = page();
    EXPECT_DOUBLE_EQ(v->y, barTop() / 2);
    EXPECT_DOUBLE_EQ(v->height, barTop());
    // Exactly the screen's width, against the 2000 of the second copy.
    EXPECT_EQ(coverWidth(), 320);
    // Separators at 80, 160 and 240 below the line along the bar's top.
    std::vector<double> lines;
    // The first 0 is the line along the bar's top, which starts at the left edge.
    for (const auto& line : ofKind(engine::DisplayObject::Kind::Line))
        lines.push_back(line->contentBounds().xMin);
    EXPECT_EQ(lines, (std::vector<double>{0, 80, 160, 240}));
    std::vector<std::string> icons;
    for (const auto& image : ofKind(engine::DisplayObject::Kind::Image))
        icons.push_back(static_cast<engine::Image&>(*image).path);
    EXPECT_EQ(icons, (std::vector<std::string>{"lib/webView/webBack.png", "lib/webView/webBack.png",
                                               "lib/webView/webReflash.png",
                                               "lib/webView/webClose2.png"}));

    // Four buttons of 80 units have their middles at 40, 120, 200 and 280.
    h.tap(40, barY());
    h.tap(120, barY());
    h.tap(200, barY());
    EXPECT_EQ(v->backs, 1);
    EXPECT_EQ(v->forwards, 1);
    EXPECT_EQ(v->reloads, 1);
    EXPECT_TRUE(h.findNamed("webChooser").empty());
    EXPECT_EQ(below, 0);

    h.tap(280, barY());  // close
    EXPECT_TRUE(v->removed);
    EXPECT_FALSE(group());
    EXPECT_EQ(keyboardCalls, 0);
    h.advance(50);
    EXPECT_EQ(keyboardCalls, 1) << "the keyboard goes back 50 ms after the close";
}

TEST_F(OverlayVariants, AHiddenFirstCopyLoadsOutOfSightAndTheBackKeyRemovesIt) {
    pageIndex = h.webViews.size();
    app::libWebViewCopy::show(*h.app, "https://hidden.test/", "hide");
    EXPECT_EQ(group()->x, 500);
    // The page's usual centre 160 plus the group's shift of 500.
    EXPECT_DOUBLE_EQ(page()->x, 660);
    EXPECT_EQ(page()->loaded, std::vector<std::string>{"https://hidden.test/"});
    // The bar and cover moved out with the group, so the tap reaches the screen.
    h.tap(160, 240);
    EXPECT_EQ(below, 1) << "the screen stays usable";
    h.backKey();
    EXPECT_TRUE(page()->removed);
    EXPECT_FALSE(state().shell.webviewOpen);
    EXPECT_EQ(h.scene(), "card") << "the key only closed the overlay";
    EXPECT_EQ(keyboardCalls, 0);
}

}  // namespace
