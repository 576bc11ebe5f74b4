/*
 * Checks what the Screen base class does around a scene change: setting the back target, removing
 * earlier screens, keeping scroll positions and clearing native controls. A small subclass
 * declares one of each resource in build, and the fixture registers it under several names with
 * different rules. Tests move between these names through the scene manager, then inspect the
 * shared app state, the stored documents and the harness's fake controls.
 */
#include <gtest/gtest.h>

#include "engine/widgets/scrollView.h"
#include "lib/screen.h"
#include "support/harness.h"

namespace {

using app::Back;
using app::Screen;
using testing_support::Harness;

// A screen made of what a test declares: its rules, a long scrolled list,
// a web view and two text fields (one removed, one moved away when left).
class Declared : public Screen {
public:
    Declared(app::App& app, app::ScreenRules rules, int& leavings)
        : Screen(app, std::move(rules)), leavings_(leavings) {}

    // Runs again on a rebuild. The text field that moves away is made last, so the harness's
    // lastTextInput returns that one and not the field that is removed.
    void build() override {
        auto list = engine::ScrollView::make(app_.engine, view(),
                                             {.left = 0, .top = 0, .width = 320, .height = 480});
        app_.engine.newRect(list->content(), 160, 1000, 320, 2000);
        keepScrollPosition(list, "list_" + name());
        list_ = list;
        ownWebView().load("https://example.test/");
        ownTextInput(false);
        ownTextInput(false, MoveAway{240, 30});
    }
    void leaving() override { ++leavings_; }

    std::shared_ptr<engine::ScrollView> list_;
    using Screen::goBack;

private:
    // A reference to the fixture's counter, because the screen may already be destroyed when the
    // test reads the count.
    int& leavings_;
};

struct ScreenBase : ::testing::Test {
    ScreenBase() {
        h.engine->scenes().gotoScene("loginPage");
        add("plain", {.back = Back::to("plain-back")});
        // The rule lists the screen's own name too, which must be passed over when the others are
        // removed.
        add("top", {.back = Back::unset(), .alsoRemove = {"stale", "top"}});
        add("keeper", {.back = Back::keep()});
        add("stale", {});
    }
    // The rules are captured by value, since the factory runs later than this call and again
    // whenever the scene is built anew.
    void add(const std::string& name, app::ScreenRules rules) {
        h.engine->scenes().add(
            name, [this, rules] { return std::make_unique<Declared>(*h.app, rules, leavings); });
    }
    void go(const std::string& name) { h.engine->scenes().gotoScene(name); }
    // The cast holds just for names registered with Declared. The result is null once the scene
    // has been removed.
    Declared* screen(const std::string& name) {
        return static_cast<Declared*>(h.engine->scenes().find(name));
    }
    const std::optional<std::string>& backTarget() { return h.app->state.shell.previousPage; }

    Harness h;
    int leavings = 0;
};

TEST_F(ScreenBase, EachScreenSetsUnsetsOrKeepsTheBackTargetAsItLoads) {
    go("plain");
    EXPECT_EQ(backTarget(), "plain-back");
    go("keeper");
    EXPECT_EQ(backTarget(), "plain-back");
    go("top");
    EXPECT_FALSE(backTarget().has_value());
}

TEST_F(ScreenBase, OnceShownItRemovesTheScreenBeforeAndWhatItDeclaresButNeverItself) {
    go("stale");
    go("plain");
    EXPECT_EQ(h.engine->scenes().find("stale"), nullptr) << "the screen it came from";
    go("stale");
    go("keeper");
    go("top");
    EXPECT_EQ(h.engine->scenes().find("keeper"), nullptr);
    EXPECT_EQ(h.engine->scenes().find("stale"), nullptr);
    EXPECT_EQ(h.scene(), "top");

    screen("top")->rebuild();
    EXPECT_EQ(h.scene(), "top") << "a rebuild finds its own name as the previous one";
    EXPECT_NE(h.engine->scenes().find("top"), nullptr);
}

TEST_F(ScreenBase, LeavingKeepsTheScrollPositionAndTakesAwayTheNativeControls) {
    // The position has to be stored before the visit, because the list takes it up while the
    // screen is built.
    h.writeDocument("list_plain", "-300");
    go("plain");
    EXPECT_EQ(screen("plain")->list_->contentOffsetY(), -300);
    // Both handles are fetched before leaving, so the controls can still be examined afterwards.
    auto web = h.lastWebView();
    auto moved = h.lastTextInput();

    screen("plain")->list_->setContentOffsetY(-420);
    go("keeper");
    EXPECT_EQ(h.document("list_plain"), "-420");
    EXPECT_EQ(leavings, 1);
    EXPECT_TRUE(web->removed);
    EXPECT_FALSE(moved->removed);
    EXPECT_EQ(moved->x, -600);
    EXPECT_EQ(moved->width, 240);
    EXPECT_FALSE(moved->focused);
}

TEST_F(ScreenBase, ARebuildLeavesTheScreenFirstSoItsListComesBackWhereItWas) {
    go("plain");
    screen("plain")->list_->setContentOffsetY(-250);
    // Leaving stores -250 and the new build reads it back; building first would restore an older
    // position.
    screen("plain")->rebuild();
    EXPECT_EQ(leavings, 1);
    EXPECT_EQ(screen("plain")->list_->contentOffsetY(), -250);
}

TEST_F(ScreenBase, GoBackGoesToTheTargetOrStaysWithoutOne) {
    go("plain");
    // The target is registered after "plain" has loaded, so its name is looked up when goBack
    // runs.
    h.engine->scenes().add("plain-back", [this] {
        return std::make_unique<Declared>(*h.app, app::ScreenRules{}, leavings);
    });
    screen("plain")->goBack();
    EXPECT_EQ(h.scene(), "plain-back");
    // This screen unsets the target, so the goBack below has nowhere to go.
    go("top");
    screen("top")->goBack();
    EXPECT_EQ(h.scene(), "top");
}

}  // namespace
