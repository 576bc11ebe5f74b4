/*
 * Checks the feedback screen: a web view with the configured form above a full-width return
 * button. The fixture plays the part of the home screen and the side menu, open() enters "forms",
 * and the tests inspect the web view the harness recorded last. The home scene's build callback
 * notes whether that view was already removed, which ties the order of leaving to what the user
 * would see.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/harness.h"
#include "support/testScreen.h"

using testing_support::addTestScreen;
using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

const std::string kForm = "https://forms.test/feedback";

// The home screen's stand-in, entered from the side menu as the home screen
// does: menu open, then the feedback screen.
struct Forms : ::testing::Test {
    Forms() : h(withForm()) {
        // Runs whenever "level0" is built. On the first build, inside this constructor, there is
        // no form view yet and the flag stays false; after a visit it tells whether the view was
        // removed before home was built.
        addTestScreen(h, "level0", std::nullopt, [this](engine::Scene&) {
            auto view = h.lastWebView();
            formViewGoneAtHomeBuild = view && view->removed;
        });
        h.engine->scenes().gotoScene("level0");
        h.app->state.shell.menuMode = true;
    }
    // Static because it is called in the initialiser list, before the fixture's own members exist.
    static HarnessOptions withForm() {
        HarnessOptions o;
        o.settings = {{"feedbackFormUrl", kForm}};
        return o;
    }
    void open() {
        h.engine->scenes().gotoScene("forms");
        h.advance(10);
    }

    Harness h;
    bool formViewGoneAtHomeBuild = false;
};

TEST_F(Forms, ShowsTheFormAboveTheButtonAndRemovesTheHomeScreen) {
    open();
    ASSERT_EQ(h.scene(), "forms");
    EXPECT_EQ(h.engine->scenes().find("level0"), nullptr);
    EXPECT_EQ(h.app->state.shell.previousPage, "level0");
    auto view = h.lastWebView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->loaded, std::vector<std::string>{kForm});
    const auto& s = h.app->state;
    // The page fills what the button and bottom inset leave. With a scale of 1 and an inset of 50
    // it would be 480 - 30 - 50 = 400 high and centred at y = 200.
    const double buttonHeight = 30 * s.layout.a,
                 pageHeight = 480 - buttonHeight - s.layout.bottomHeight;
    EXPECT_DOUBLE_EQ(view->x, 160);
    EXPECT_DOUBLE_EQ(view->width, 320);
    EXPECT_DOUBLE_EQ(view->y, pageHeight / 2) << "from the top edge, over the status-bar strip";
    EXPECT_DOUBLE_EQ(view->height, pageHeight);
    auto label = h.findText("返 回");
    ASSERT_TRUE(label);
    engine::Bounds button = label->parent()->contentBounds();
    EXPECT_DOUBLE_EQ(button.width(), 320);
    EXPECT_DOUBLE_EQ(button.height(), buttonHeight + 2);
    EXPECT_DOUBLE_EQ(button.yMax, 480 - s.layout.bottomHeight) << "just above the bottom inset";
}

TEST_F(Forms, ReturnAndTheBackKeyGoHomeWithTheMenuOpenAndTakeTheFormAway) {
    // An ASSERT inside one of these lambdas returns from the lambda only, so the checks after
    // leave() still run.
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"返 回", [this] { ASSERT_TRUE(h.tapText("返 回")); }},
        {"back key", [this] { h.backKey(); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        open();
        auto view = h.lastWebView();
        ASSERT_TRUE(view && !view->removed);
        // Cleared on each pass; otherwise the true left by the first way out would hide a failure
        // of the second.
        formViewGoneAtHomeBuild = false;
        leave();
        EXPECT_EQ(h.scene(), "level0");
        EXPECT_TRUE(view->removed);
        EXPECT_TRUE(formViewGoneAtHomeBuild) << "the form must not float over the home screen";
        EXPECT_TRUE(h.app->state.shell.menuMode);
        h.engine->scenes().removeScene("forms");  // as the home screen does
    }
    EXPECT_EQ(h.webViews.size(), 2u) << "each visit loads the form afresh";
    EXPECT_EQ(h.webViews.back()->loaded, std::vector<std::string>{kForm});
}

}  // namespace
