/*
 * Checks what a release of the back key does in each state of the app: ask to quit, go to the
 * screen's back target, do nothing, or close an open web overlay. Each test builds its own
 * `Harness` with bare test screens, whose last argument is the back target: none, a scene name or
 * "no". Time moves only through `advance`, so fades and guards are stepped over explicitly.
 */
#include <gtest/gtest.h>

#include "lib/alert.h"
#include "lib/libWebView.h"
#include "shell/backKey.h"
#include "support/harness.h"
#include "support/testScreen.h"

using testing_support::addTestScreen;
using testing_support::Harness;

namespace {

// Prompts on screen once their fade-in has run.
size_t promptCount(Harness& h) {
    // Moves the clock on as a side effect, so each count also lets a prompt that is fading in or
    // out finish.
    h.advance(300);
    size_t n = 0;
    for (const auto& t : h.visibleTexts()) n += t->text() == "是否要結束程式?";
    return n;
}

// Opens an overlay the way the dictionary does: a group on the stage and a
// native view, flagged open.
void openOverlay(Harness& h) {
    auto& s = h.app->state;
    auto group = h.engine->newGroup(*h.engine->stage().overlay());
    h.engine->newRect(*group, 160, 240, 320, 480);
    // The overlay record holds the group weakly, as the later `expired` check shows; the stage is
    // what keeps it alive after this function returns.
    app::libWebView::overlay(*h.app).webGroup = group;
    app::libWebView::overlay(*h.app).webView = h.engine->platform().createWebView();
    s.shell.webviewOpen = true;
}

TEST(BackKey, OnTheTopsItAsksToQuitAndEachPromptNeedsItsOwnAnswer) {
    Harness h;
    addTestScreen(h, "home", std::nullopt);
    h.engine->scenes().gotoScene("home");
    h.backKey();
    // The second press comes before any answer and must stack a second prompt instead of being
    // swallowed.
    h.backKey();
    EXPECT_EQ(promptCount(h), 2u);
    ASSERT_TRUE(h.tapText("NO"));
    h.advance(300);
    // "NO" closes one prompt and leaves the other, without a quit request.
    EXPECT_EQ(promptCount(h), 1u);
    EXPECT_EQ(h.system.quitRequests, 0);
    ASSERT_TRUE(h.tapText("YES"));
    EXPECT_EQ(promptCount(h), 0u);
    EXPECT_EQ(h.system.quitRequests, 1);
}

TEST(BackKey, OnlyTheReleaseIsHandled) {
    Harness h;
    // A press, or the release of another key, must be reported as not handled so that the platform
    // can still act on it.
    EXPECT_FALSE(h.engine->dispatchKey({"back", engine::KeyEvent::Phase::Down}));
    EXPECT_FALSE(h.engine->dispatchKey({"volumeUp", engine::KeyEvent::Phase::Up}));
    EXPECT_EQ(promptCount(h), 0u);
    EXPECT_TRUE(h.engine->dispatchKey({"back", engine::KeyEvent::Phase::Up}));
    EXPECT_EQ(promptCount(h), 1u);
}

TEST(BackKey, GoesToTheBackTargetAndTakesTheScreensDialogAlong) {
    Harness h;
    addTestScreen(h, "home", std::nullopt);
    engine::Group* screenGroup = nullptr;
    addTestScreen(h, "level", "home", [&](engine::Scene& s) { screenGroup = &s.view(); });
    h.engine->scenes().gotoScene("home");
    h.engine->scenes().gotoScene("level");
    // The dialog is given the screen's own group, which ties its life to the screen; the last
    // check relies on that.
    app::roundedAlert(*h.app, "提示", "是否要結束測驗?", screenGroup, [] {});
    h.advance(300);
    EXPECT_TRUE(h.shows("是否要結束測驗?"));
    h.engine->scenes().removeScene("home");
    h.backKey();
    EXPECT_EQ(h.scene(), "home");
    h.engine->scenes().removeScene("level");
    EXPECT_FALSE(h.shows("是否要結束測驗?"));
}

TEST(BackKey, NoAsBackTargetIgnoresTheKey) {
    Harness h;
    // "no" differs from having no target: the key is consumed, yet neither a scene change nor the
    // quit prompt follows.
    addTestScreen(h, "busy", "no");
    h.engine->scenes().gotoScene("busy");
    EXPECT_TRUE(h.engine->dispatchKey({"back", engine::KeyEvent::Phase::Up}));
    EXPECT_EQ(h.scene(), "busy");
    EXPECT_EQ(promptCount(h), 0u);
    for (const auto& line : h.system.logLines)
        EXPECT_EQ(line.rfind("gotoScene", 0), std::string::npos);
}

TEST(BackKey, ClosesAnOpenOverlayWithAThirtyMillisecondGuard) {
    Harness h;
    addTestScreen(h, "home", std::nullopt);
    addTestScreen(h, "card", "home");
    h.engine->scenes().gotoScene("home");
    h.engine->scenes().gotoScene("card");
    int keyboardCalls = 0;
    h.app->state.shell.showKeyBoard = [&] { ++keyboardCalls; };
    openOverlay(h);
    auto view = h.lastWebView();
    h.backKey();
    auto& s = h.app->state;
    EXPECT_EQ(h.scene(), "card") << "only the overlay closes";
    EXPECT_FALSE(s.shell.webviewOpen);
    EXPECT_EQ(app::libWebView::overlay(*h.app).webView, nullptr);
    EXPECT_TRUE(app::libWebView::overlay(*h.app).webGroup.expired());
    EXPECT_TRUE(view->removed);
    EXPECT_TRUE(s.shell.isHeartPress);
    // Steps of 25 and 10 ms put the two checks at 25 and 35 ms, on either side of the 30 ms guard.
    h.advance(25);
    EXPECT_TRUE(s.shell.isHeartPress);
    h.advance(10);
    EXPECT_FALSE(s.shell.isHeartPress);
    EXPECT_EQ(keyboardCalls, 0) << "the back key does not hand the keyboard back";
    // With the overlay gone, the same key now reaches the screen's back target.
    h.backKey();
    EXPECT_EQ(h.scene(), "home");
}

// The missing back target decides before the overlay is looked at, so the overlay stays open under
// the prompt.
TEST(BackKey, WithoutBackTargetTheOverlayStaysAndThePromptOpens) {
    Harness h;
    addTestScreen(h, "home", std::nullopt);
    h.engine->scenes().gotoScene("home");
    openOverlay(h);
    h.backKey();
    EXPECT_TRUE(h.app->state.shell.webviewOpen);
    EXPECT_EQ(promptCount(h), 1u);
}

}  // namespace
