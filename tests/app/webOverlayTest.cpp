/*
 * Drives the web page overlay as a user would: it opens pages through webDictionary,
 * webGoogleImage or libWebView::show, taps the bar and the chooser, and reads the results from a
 * fake web view, the stored documents and the shell flags. The Overlay fixture keeps a "card"
 * screen under the overlay, which counts touches that get through, and replaces the keyboard
 * callback with a counter. Much of the checking is about time: an action sets isHeartPress for 30
 * ms, and the close button hands the keyboard back after 50 ms. Tests that look inside those spans
 * send touches by hand, because h.tap lets time pass itself.
 */
#include <gtest/gtest.h>

#include "dictionaryHosts.h"
#include "lib/libWebView.h"
#include "lib/webDictionary.h"
#include "support/harness.h"
#include "support/testScreen.h"

using testing_support::addTestScreen;
using testing_support::FakeWebView;
using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

using dictionary_hosts::kCambridgeCn;
using dictionary_hosts::kCambridgeTw;
using dictionary_hosts::kOxford;
using dictionary_hosts::kTranslateCn;
using dictionary_hosts::kTranslateTw;
using dictionary_hosts::kYahoo;
using dictionary_hosts::options;

// The app on a screen with a back target, with a full-screen listener under
// everything that counts the touches reaching the screen.
struct Overlay : ::testing::Test {
    // Tests begin on "card", whose back target is "home". A back key that the overlay fails to
    // take therefore shows up as a change of scene.
    Overlay() : h(options()) {
        addTestScreen(h, "home", std::nullopt);
        addTestScreen(h, "card", "home", [this](engine::Scene& scene) {
            auto under = h.engine->newRect(scene.view(), 160, 240, 320, 480);
            under->setTouchListener([this](const engine::TouchEvent& e) {
                // Adds one for the Began phase alone, so a tap counts once although it also sends
                // an Ended.
                below += e.phase == engine::TouchEvent::Phase::Began;
                return true;
            });
        });
        h.engine->scenes().gotoScene("home");
        h.engine->scenes().gotoScene("card");
        h.app->state.shell.showKeyBoard = [this] { ++keyboardCalls; };
    }

    app::AppState& state() { return h.app->state; }
    app::libWebView::OverlayState& overlay() { return app::libWebView::overlay(*h.app); }
    // Null once the group has been destroyed, since the overlay state holds it weakly. Tests use
    // this to see whether an overlay is there.
    std::shared_ptr<engine::Group> group() { return overlay().webGroup.lock(); }
    // The bar is 35 * a high and stands on the bottom inset; this is its middle. With an inset of
    // 20 and a = 1 it gives 480 - 20 - 17.5 = 442.5.
    double barY() {
        const auto& s = state();
        return 480 - s.layout.bottomHeight - 35 * s.layout.a / 2;
    }
    // Buttons of the bar from the left: back, forward, dictionary, reload, close.
    void tapBar(int i) { h.tap(32 + 64 * i, barY()); }
    std::shared_ptr<FakeWebView> view() { return h.lastWebView(); }
    // Gives an empty string both when there is no web view and when the view has loaded nothing.
    std::string lastLoad() {
        auto v = view();
        return v && !v->loaded.empty() ? v->loaded.back() : "";
    }
    // The chooser lies one screen width to the right inside the group, so showing it moves the
    // group to -320. A failed ASSERT here leaves this helper but not the test that called it.
    void openChooser() {
        tapBar(2);
        ASSERT_TRUE(group());
        ASSERT_EQ(group()->x, -320);
    }
    // Taps a chooser row by its label, which lies 320 units right in the group.
    void tapRow(const std::string& label) {
        auto text = h.findText(label);
        ASSERT_TRUE(text);
        // Read after the chooser has slid in, so the bounds are where the row is on screen. The
        // tap lands 5 units inside the label's left edge, at half its height.
        engine::Bounds b = text->contentBounds();
        h.tap(b.xMin + 5, (b.yMin + b.yMax) / 2);
    }
    // The highlight band lies just beneath its row's label.
    double highlight(const std::string& label) {
        // Returns -1 when the label is missing or has nothing beneath it, which keeps that apart
        // from the alpha 0 of a row that is not chosen. The loop starts at 1 so that row[i - 1]
        // exists.
        auto text = h.findText(label);
        if (!text) return -1;
        const auto& row = text->parent()->children();
        for (size_t i = 1; i < row.size(); ++i)
            if (row[i] == text) return row[i - 1]->alpha;
        return -1;
    }
    // The labels stand in the order of the stored numbers 1 to 5, so {0, 0.15, 0, 0, 0} means that
    // dictionary 2 is marked.
    std::vector<double> highlights() {
        std::vector<double> out;
        for (const char* label : {"劍橋", "海辭", "Yahoo", "Oxford", "Google 翻譯"})
            out.push_back(highlight(label));
        return out;
    }
    size_t overlayGroups() {
        size_t n = 0;
        for (const auto& child : h.engine->stage().overlay()->children())
            n += child->name == "webOverlay";
        return n;
    }

    Harness h;
    int below = 0;
    int keyboardCalls = 0;
};

TEST_F(Overlay, WebDictionaryBuildsTheAddressOfTheChosenDictionaryOrTheTranslationPage) {
    // One lookup: the word and the two stored settings going in, then the address expected and the
    // value "selectDic" must hold afterwards.
    struct Case {
        std::string word, selectDic, language;
        std::optional<std::string> url;  // absent: nothing opens
        std::string selectDicAfter;
    };
    // One trailing space is dropped and the rest is encoded: "go " asks for "go", while "go  "
    // asks for "go+". A stored 0 is replaced by 1, but other unusable values such as 7, 2.5 or abc
    // stay as they are and open nothing for a single word. A phrase still opens the translation
    // page with 7 stored, as that page does not depend on the choice. Language 1 picks the Cn
    // addresses; 0 and 2 give the Tw ones.
    const std::vector<Case> cases = {
        {"look up", "1", "0", kTranslateTw + "look+up", "1"},
        {"a lot", "1", "0", kCambridgeTw + "a+lot", "1"},
        {"an apple", "4", "0", kTranslateTw + "an+apple", "4"},
        {"go ", "4", "0", kOxford + "go", "4"},
        {"go  ", "4", "0", kOxford + "go+", "4"},
        {"word  ", "4", "0", kTranslateTw + "word+", "4"},
        {"it's", "3", "0", kYahoo + "it%27s", "3"},
        {"c++", "3", "0", kYahoo + "c%2B%2B", "3"},
        {"中文", "2", "0", "https://haici.test/big5/%E4%B8%AD%E6%96%87", "2"},
        {"中文", "2", "1", "https://haici.test/%E4%B8%AD%E6%96%87", "2"},
        {"ice\ncream", "3", "0", kYahoo + "ice%0D%0Acream", "3"},
        {"", "4", "0", kOxford, "4"},
        {"apple", "0", "0", kCambridgeTw + "apple", "1"},
        {"apple", "0", "1", kCambridgeCn + "apple", "1"},
        {"apple", "5", "2", kTranslateTw + "apple", "5"},
        {"look up", "1", "1", kTranslateCn + "look+up", "1"},
        {"apple", "7", "0", std::nullopt, "7"},
        {"apple", "2.5", "0", std::nullopt, "2.5"},
        {"apple", "abc", "0", std::nullopt, "abc"},
        {"look up", "7", "0", kTranslateTw + "look+up", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.word + "\" selectDic " + c.selectDic + " language " + c.language);
        // Clears the last row's overlay before the views are counted, so a new entry in webViews
        // can come only from this row's lookup.
        app::libWebView::remove(*h.app);
        h.app->saveRecord("selectDic", c.selectDic);
        h.app->saveRecord("language", c.language);
        size_t before = h.webViews.size();
        app::webDictionary(*h.app, c.word);
        if (c.url) {
            ASSERT_EQ(h.webViews.size(), before + 1);
            // Comparing the whole list also shows that the address was requested once.
            EXPECT_EQ(view()->loaded, std::vector<std::string>{*c.url});
            EXPECT_TRUE(state().shell.webviewOpen);
        } else {
            EXPECT_EQ(h.webViews.size(), before);
        }
        EXPECT_EQ(h.document("selectDic"), c.selectDicAfter);
    }
}

TEST_F(Overlay, ImageSearchEncodesTheWordWithoutTrimming) {
    // The trailing space survives as the last "+" of the query, where webDictionary would have
    // dropped it.
    app::webGoogleImage(*h.app, "ice cream ");
    EXPECT_EQ(lastLoad(),
              "https://img.test/search?q=ice+cream+&source=lnms&tbm=isch&sa=X&biw=1920&bih=901");
}

TEST_F(Overlay, ThePageFillsTheScreenAboveTheBarAndTheBarDrivesIt) {
    app::webDictionary(*h.app, "apple");
    const auto& s = state();
    auto v = view();
    // Positions are centres, so a page from 24, below the status bar, down to barTop has its y
    // halfway between them. With barTop at 424 that is y 224 and height 400.
    const double barTop = 480 - s.layout.bottomHeight - 35 * s.layout.a;
    EXPECT_DOUBLE_EQ(v->x, 160);
    EXPECT_DOUBLE_EQ(v->width, 320);
    EXPECT_DOUBLE_EQ(v->y, (24 + barTop) / 2);
    EXPECT_DOUBLE_EQ(v->height, barTop - 24);
    ASSERT_TRUE(group());
    EXPECT_EQ(group()->parent(), h.engine->stage().overlay().get());

    std::shared_ptr<engine::DisplayObject> backIcon, forwardIcon;
    // Back and forward share one picture, and forward is the mirrored one, so the sign of xScale
    // is what tells them apart.
    for (const auto& child : group()->children())
        if (child->kind() == engine::DisplayObject::Kind::Image &&
            static_cast<engine::Image&>(*child).path == "lib/webView/webBack.png")
            (child->xScale < 0 ? forwardIcon : backIcon) = child;
    ASSERT_TRUE(backIcon && forwardIcon);
    EXPECT_LT(backIcon->x, forwardIcon->x);
    // A dimmed icon means there is no page in that direction; a fresh overlay has neither.
    EXPECT_EQ(backIcon->alpha, 0.3);
    EXPECT_EQ(forwardIcon->alpha, 0.3);
    // The values are the new address, whether the view can go back and whether it can go forward.
    v->navigate({"https://cam.test/next", true, false});
    EXPECT_EQ(backIcon->alpha, 1);
    EXPECT_EQ(forwardIcon->alpha, 0.3);
    v->navigate({"", false, true});
    EXPECT_EQ(backIcon->alpha, 1) << "an event without an address changes nothing";
    v->navigate({"https://cam.test/prev", false, true});
    EXPECT_EQ(backIcon->alpha, 0.3);
    EXPECT_EQ(forwardIcon->alpha, 1);

    // Touches are sent by hand because h.tap would use up the 30 ms that are measured here. After
    // 29 ms the guard still stands and one more clears it, which also readies it for the next
    // button.
    for (int i : {0, 1, 3}) {
        h.touch(engine::TouchEvent::Phase::Began, 32 + 64 * i, barY());
        h.touch(engine::TouchEvent::Phase::Ended, 32 + 64 * i, barY());
        EXPECT_TRUE(s.shell.isHeartPress) << "button " << i;
        h.advance(29);
        EXPECT_TRUE(s.shell.isHeartPress);
        h.advance(1);
        EXPECT_FALSE(s.shell.isHeartPress);
    }
    EXPECT_EQ(v->backs, 1);
    EXPECT_EQ(v->forwards, 1);
    EXPECT_EQ(v->reloads, 1);
    // Reload goes through the view's own reload and does not load the address a second time.
    EXPECT_EQ(v->loaded.size(), 1u);
}

TEST_F(Overlay, ASecondShowReplacesTheFirstWithoutClosingSteps) {
    app::webDictionary(*h.app, "apple");
    auto first = view();
    // Held weakly so the test does not keep the old group alive; expired() then shows that the
    // overlay really let go of it.
    std::weak_ptr<engine::Group> firstGroup = group();
    // The replacement happens with the group at -320, so the check for x 0 below shows that the
    // new overlay does not inherit the old one's shift.
    openChooser();
    app::libWebView::show(*h.app, "https://example.test/page");
    EXPECT_TRUE(first->removed);
    EXPECT_TRUE(firstGroup.expired());
    EXPECT_EQ(overlayGroups(), 1u);
    EXPECT_FALSE(h.shows("選擇字典")) << "the old chooser went with its overlay";
    EXPECT_EQ(group()->x, 0);
    EXPECT_EQ(lastLoad(), "https://example.test/page");
    EXPECT_FALSE(state().shell.isHeartPress);
    EXPECT_FALSE(overlay().isWebClosing);
    // Well past the 50 ms of a close step, so a keyboard call left behind by the replaced overlay
    // would have been counted.
    h.advance(100);
    EXPECT_EQ(keyboardCalls, 0);
}

TEST_F(Overlay, TheCloseButtonHandsTheKeyboardBackOnce50msLater) {
    app::webDictionary(*h.app, "apple");
    auto v = view();
    // 288 is 32 + 64 * 4, the middle of the close button. No time passes during these touches, so
    // the 49 + 1 ms below measure the delay exactly.
    h.touch(engine::TouchEvent::Phase::Began, 288, barY());
    h.touch(engine::TouchEvent::Phase::Ended, 288, barY());
    auto& s = state();
    EXPECT_TRUE(v->removed);
    EXPECT_EQ(overlay().webView, nullptr);
    EXPECT_TRUE(overlay().webGroup.expired());
    EXPECT_TRUE(s.shell.webviewOpen) << "the close button leaves the open flag alone";
    EXPECT_TRUE(s.shell.isHeartPress);
    EXPECT_TRUE(overlay().isWebClosing);
    h.advance(49);
    EXPECT_TRUE(s.shell.isHeartPress);
    EXPECT_TRUE(overlay().isWebClosing);
    EXPECT_EQ(keyboardCalls, 0);
    h.advance(1);
    EXPECT_FALSE(s.shell.isHeartPress);
    EXPECT_FALSE(overlay().isWebClosing);
    EXPECT_EQ(keyboardCalls, 1);
    // Shows that the step runs once and does not repeat.
    h.advance(500);
    EXPECT_EQ(keyboardCalls, 1);
    // A closed overlay no longer takes the back key, so the key reaches the scene and leads from
    // "card" to "home".
    h.backKey();
    EXPECT_EQ(h.scene(), "home") << "with the overlay gone the key goes back";
}

TEST_F(Overlay, TheBackKeyClosesPageOrChooserWithoutHandingTheKeyboardBack) {
    for (bool chooser : {false, true}) {
        SCOPED_TRACE(chooser ? "chooser" : "page");
        app::webDictionary(*h.app, "apple");
        if (chooser) openChooser();
        auto v = view();
        h.backKey();
        EXPECT_TRUE(v->removed);
        EXPECT_EQ(overlayGroups(), 0u);
        EXPECT_FALSE(state().shell.webviewOpen);
        EXPECT_TRUE(state().shell.isHeartPress);
        // The guard set by the back key lasts 30 ms, like that of the bar's buttons. The scene is
        // still "card" afterwards because the overlay used the key up.
        h.advance(30);
        EXPECT_FALSE(state().shell.isHeartPress);
        EXPECT_EQ(h.scene(), "card");
    }
    h.advance(500);
    EXPECT_EQ(keyboardCalls, 0);
}

// A close step pending from the last overlay must not give a screen's text
// field the keyboard under the next overlay's web view.
TEST_F(Overlay, AnOverlayOpenedWithin50msOfACloseGetsNoPendingCloseStep) {
    app::webDictionary(*h.app, "apple");
    tapBar(4);  // the tap itself lets 35 ms pass after the release
    app::webDictionary(*h.app, "pear");
    auto& s = state();
    EXPECT_FALSE(overlay().isWebClosing);
    EXPECT_FALSE(s.shell.isHeartPress);
    // With 35 ms gone since the release, the first overlay's close step would fall due 15 ms into
    // this wait.
    h.advance(100);
    EXPECT_EQ(keyboardCalls, 0);
    EXPECT_TRUE(s.shell.webviewOpen && overlay().webView && !overlay().webGroup.expired());
    // Rows ignore touches while isHeartPress is set, so a row that loads here also shows that the
    // first close left no guard behind.
    openChooser();
    tapRow("Oxford");
    EXPECT_EQ(lastLoad(), kOxford + "pear") << "the new overlay's chooser works";
}

TEST_F(Overlay, WhileOpenNoTouchReachesTheScreenBelow) {
    const auto& s = state();
    // Without an inset the third point below would lie on the screen's lower edge and test
    // nothing.
    ASSERT_GT(s.layout.bottomHeight, 0);
    // Off the chooser's rows, which would act on a tap.
    const std::vector<std::pair<double, double>> points = {
        {160, 10},                               // status bar
        {5, barY()},                             // bar
        {160, 480 - s.layout.bottomHeight / 2},  // bottom inset below the bar
        {315, 478}};
    app::webDictionary(*h.app, "apple");
    h.tap(160, 200);  // page
    for (auto [x, y] : points) h.tap(x, y);
    openChooser();
    for (auto [x, y] : points) h.tap(x, y);
    EXPECT_EQ(group()->x, -320) << "taps outside the list leave the chooser in view";
    EXPECT_EQ(below, 0);
    h.backKey();
    h.advance(50);
    // The counterpart of the zero above: the same point does reach the screen once the overlay has
    // gone, so it was the overlay that held the touches back.
    h.tap(160, 200);
    EXPECT_EQ(below, 1);
}

TEST_F(Overlay, AHiddenOverlayLoadsOutOfSightAndLeavesTheScreenUsable) {
    app::webDictionary(*h.app, "apple", nullptr, "hide");
    EXPECT_EQ(lastLoad(), kCambridgeTw + "apple");
    EXPECT_EQ(group()->x, 500);
    // x is the centre, so this is the view's left edge, which must lie at or beyond the right edge
    // of the 320 wide screen.
    EXPECT_GE(view()->x - view()->width / 2, 320) << "the native view is off screen";
    h.tap(160, 200);
    h.tap(160, barY());
    EXPECT_EQ(below, 2);
    EXPECT_TRUE(state().shell.webviewOpen);
    // A hidden overlay still takes the back key: it is removed and the scene stays "card".
    h.backKey();
    EXPECT_TRUE(view()->removed);
    EXPECT_EQ(h.scene(), "card");
}

TEST_F(Overlay, TheChooserStoresAndHighlightsTheChoiceAndOpensItAtOnce) {
    // Stored as a number here and as text in other tests; the lookup and the chooser accept both.
    h.app->saveRecord("selectDic", 2);
    app::webDictionary(*h.app, "look up");
    EXPECT_EQ(lastLoad(), kTranslateTw + "look+up");
    openChooser();
    EXPECT_EQ(view()->x, 160 - 320) << "the native view leaves with the page";
    EXPECT_TRUE(h.shows("選擇字典"));
    EXPECT_EQ(highlights(), (std::vector<double>{0, 0.15, 0, 0, 0}))
        << "the stored dictionary, not the translation page that is showing";

    // Changed while the overlay is open. The row then loads the Cn address, so the language is
    // read at the tap and not when the overlay was built.
    h.app->saveRecord("language", 1);
    tapRow("劍橋");
    // The word is still the phrase "look up", but a row opens the dictionary itself where
    // webDictionary would have gone to the translation page.
    EXPECT_EQ(lastLoad(), kCambridgeCn + "look+up");
    EXPECT_EQ(h.document("selectDic"), "1");
    EXPECT_EQ(group()->x, 0);
    EXPECT_EQ(view()->x, 160);
    EXPECT_EQ(highlights(), (std::vector<double>{0.15, 0, 0, 0, 0}));
    EXPECT_EQ(view()->loaded.size(), 2u);

    openChooser();
    EXPECT_EQ(highlights(), (std::vector<double>{0.15, 0, 0, 0, 0})) << "built once per overlay";
    size_t choosers = 0;
    // Opening the chooser a second time shows the one already built; a rebuild would leave two
    // children of this name.
    for (const auto& child : group()->children()) choosers += child->name == "webChooser";
    EXPECT_EQ(choosers, 1u);

    h.app->saveRecord("language", 0);
    tapRow("Oxford");
    app::webDictionary(*h.app, "apple");
    EXPECT_EQ(lastLoad(), kOxford + "apple") << "the choice holds for later words";
    app::webDictionary(*h.app, "look up");
    EXPECT_EQ(lastLoad(), kTranslateTw + "look+up") << "phrases still translate";
}

TEST_F(Overlay, ChooserRowsIgnoreTouchesWhileTheGuardIsSet) {
    app::webDictionary(*h.app, "apple");
    openChooser();
    // Set by hand, so no timer clears it and the row stays blocked until the test resets the flag.
    state().shell.isHeartPress = true;
    tapRow("Yahoo");
    EXPECT_EQ(view()->loaded.size(), 1u);
    // The 1 comes from the lookup, which replaces a missing choice with the first dictionary; the
    // blocked tap on Yahoo would have stored 3.
    EXPECT_EQ(h.document("selectDic"), "1");
    EXPECT_EQ(group()->x, -320);
    EXPECT_EQ(highlights(), (std::vector<double>{0.15, 0, 0, 0, 0}));

    state().shell.isHeartPress = false;
    tapRow("Yahoo");
    EXPECT_EQ(lastLoad(), kYahoo + "apple");
    EXPECT_EQ(h.document("selectDic"), "3");
}

TEST_F(Overlay, TheChoosersBackButtonReturnsToThePageUnchanged) {
    app::webDictionary(*h.app, "apple");
    openChooser();
    const auto& s = state();
    // The button lies in the title bar, which starts at topBgY0 and is topBgY high, so this is
    // half way down it. Sending the touches by hand leaves the guard standing for the check below.
    h.touch(engine::TouchEvent::Phase::Began, 20, s.layout.topBgY0 + s.layout.topBgY / 2);
    h.touch(engine::TouchEvent::Phase::Ended, 20, s.layout.topBgY0 + s.layout.topBgY / 2);
    EXPECT_EQ(group()->x, 0);
    EXPECT_EQ(view()->x, 160);
    EXPECT_TRUE(s.shell.isHeartPress);
    h.advance(30);
    EXPECT_FALSE(s.shell.isHeartPress);
    EXPECT_EQ(view()->loaded.size(), 1u);
    EXPECT_EQ(h.document("selectDic"), "1");
}

TEST_F(Overlay, WithoutALookUpWordARowOpensItsDictionaryAlone) {
    // Opening through show passes no word and skips webDictionary, which would have stored a 1. So
    // no row is marked, and the chosen dictionary opens at its bare address.
    app::libWebView::show(*h.app, "https://tr.test/?hl=zh-TW#en/zh-TW/a+question");
    openChooser();
    EXPECT_EQ(highlights(), (std::vector<double>{0, 0, 0, 0, 0})) << "\"selectDic\" reads 0";
    tapRow("Yahoo");
    EXPECT_EQ(lastLoad(), kYahoo);
    EXPECT_EQ(h.document("selectDic"), "3");
    EXPECT_EQ(group()->x, 0);
}

}  // namespace
