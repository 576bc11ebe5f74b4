/*
 * Checks the toolbar of four tabs: its place and look, the scene a tap leads to, and its size on a
 * wide screen. The fixture registers plain screens for the tabs to open, and host() shows a
 * further screen that carries the toolbar. host() has to run before tab() or a tap, since those
 * find the tabs by name on the screen.
 */
#include <gtest/gtest.h>

#include "engine/widgets/button.h"
#include "lib/toolbar.h"
#include "support/harness.h"
#include "support/testScreen.h"

using testing_support::addTestScreen;
using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

// Both arrays start at 0 while tabs and `selected` count from 1, hence the n - 1 in the tests.
const char* kTabScenes[] = {"level0", "more", "dic", "dicOnline"};
const char* kLabels[] = {"單字", "考古題", "搜尋", "測驗"};

// A screen that places the toolbar with tab `selected` marked, among
// stand-ins for the screens the tabs lead to.
struct Toolbar : ::testing::Test {
    explicit Toolbar(HarnessOptions o = {}) : h(std::move(o)) {
        for (const char* scene : kTabScenes) addTestScreen(h, scene, "level0");
    }
    void host(int selected) {
        const std::string name = "host" + std::to_string(selected);
        addTestScreen(h, name, "level0", [this, selected](engine::Scene& scene) {
            app::addToolbar(*h.app, selected, scene.view());
        });
        h.engine->scenes().gotoScene(name);
        h.advance(10);
    }
    engine::Bounds tab(int n) {
        return h.findNamed("toolbarTab" + std::to_string(n)).at(0)->contentBounds();
    }

    Harness h;
};

TEST_F(Toolbar, FourThemeColouredTabsAcrossTheFootOfTheScreen) {
    host(2);
    const auto& s = h.app->state;
    const double height = 30 * s.layout.ipadScale + 10;
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        engine::Bounds b = tab(n);
        EXPECT_DOUBLE_EQ(b.xMin, 80 * (n - 1));
        EXPECT_DOUBLE_EQ(b.width(), 80);
        EXPECT_DOUBLE_EQ(b.height(), height);
        // The tab reaches 10 past the line where the bottom inset begins, which is the extra 10 in
        // its height. The label is raised by half of that, 5, to sit in the middle of the part
        // above the line.
        EXPECT_DOUBLE_EQ(b.yMax, 480 - s.layout.bottomHeight + 10);
        auto button = std::static_pointer_cast<engine::Button>(
            h.findNamed("toolbarTab" + std::to_string(n)).at(0));
        EXPECT_EQ(*button->shapeObject()->fill, s.theme.color());
        auto label = button->labelText();
        EXPECT_EQ(label->text(), kLabels[n - 1]);
        EXPECT_EQ(label->size(), 15);
        EXPECT_EQ(*label->fill, engine::Color::grey(1));
        EXPECT_DOUBLE_EQ((label->contentBounds().yMin + label->contentBounds().yMax) / 2,
                         (b.yMin + b.yMax) / 2 - 5);
    }
    // The marked tab lies under a white veil 79 wide.
    auto& view = h.engine->scenes().current()->view();
    int veils = 0;
    for (const auto& child : view.children()) {
        if (child->kind() != engine::DisplayObject::Kind::Rect) continue;
        ++veils;
        EXPECT_EQ(*child->fill, engine::Color::grey(1, 0.4));
        EXPECT_DOUBLE_EQ(child->contentBounds().width(), 79);
        // x is the centre of tab 2, which spans 80 to 160, so a veil 79 wide runs from 80.5 to
        // 159.5.
        EXPECT_DOUBLE_EQ(child->x, 120);
        EXPECT_DOUBLE_EQ(child->contentBounds().height(), 30 * s.layout.ipadScale + 10);
    }
    EXPECT_EQ(veils, 1);
}

TEST_F(Toolbar, EachTabButTheMarkedOneGoesToItsSceneAtOnce) {
    for (int selected = 1; selected <= 4; ++selected) {
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(std::to_string(selected) + " -> " + std::to_string(n));
            // A tap on an unmarked tab leaves the host screen, so it is shown again before the
            // next tap.
            host(selected);
            const std::string before = h.scene();
            ASSERT_TRUE(h.tapNamed("toolbarTab" + std::to_string(n)));
            EXPECT_EQ(h.scene(), n == selected ? before : kTabScenes[n - 1]);
            EXPECT_FALSE(h.engine->scenes().changing()) << "no transition effect";
        }
    }
}

struct WideToolbar : Toolbar {
    // wide() must be static because it runs before the base class is constructed.
    WideToolbar() : Toolbar(wide()) {}
    static HarnessOptions wide() {
        HarnessOptions o;
        o.deviceWidth = 480;
        o.deviceHeight = 640;
        o.android = false;
        o.safeArea = 450;
        return o;
    }
};

TEST_F(WideToolbar, TabsShrinkWithTheFontsAndSitOnTheBottomInset) {
    host(1);
    const auto& s = h.app->state;
    EXPECT_DOUBLE_EQ(s.layout.bottomHeight, 30);
    // Here a is 1.5 x 480 / 640 = 1.125, so the height is 30 / 1.125 + 10, about 36.67, and the
    // foot lies at 480 - 30 + 10 = 460.
    EXPECT_NEAR(tab(1).height(), 30 / 1.125 + 10, 1e-9);
    EXPECT_NEAR(tab(4).yMax, 460, 1e-9);
}

}  // namespace
