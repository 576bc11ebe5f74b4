/*
 * Walks through the menu of further functions: its row layout, where each row leads, the way back,
 * and how a drag differs from a tap. The fixture registers plain screens for three of the
 * destinations, starts on level0, and logs each build of those screens in `built` together with
 * the selectType seen at that moment. Tests enter the menu through open(), which needs another
 * scene to be current so that the menu is built anew.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/widgets/scrollView.h"
#include "support/harness.h"
#include "support/testScreen.h"

using testing_support::addTestScreen;
using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

// Listed in row order, since the layout test pairs each label with the row at the same index.
const char* kLabels[] = {"學測字彙題庫", "指考字彙題庫", "統測字彙題庫", "單字查詢",
                         "線上字典",     "意見回饋",     "設定顏色"};

// The menu, entered as the toolbar enters it, with stand-ins for the
// screens it leads to that no other part of the app builds here; each
// notes what `selectType` held when it was built.
struct More : ::testing::Test {
    // The scene name is captured as a pointer by value, which stays valid because it points at a
    // string literal.
    explicit More(HarnessOptions o = {}) : h(std::move(o)) {
        for (const char* scene : {"pastExam0", "dic", "dicOnline"}) {
            addTestScreen(h, scene, "level0", [this, scene](engine::Scene&) {
                built.push_back(std::string(scene) + " " +
                                std::to_string(h.app->state.exams.selectType));
            });
        }
        h.engine->scenes().gotoScene("level0");
        h.advance(10);
    }
    void open() {
        h.engine->scenes().gotoScene("more");
        h.advance(10);
        ASSERT_EQ(h.scene(), "more");
    }
    // The reference belongs to the current menu screen, so fetch it again after the menu has been
    // left and reopened.
    engine::ScrollView& list() {
        auto& view = h.engine->scenes().find("more")->view();
        for (const auto& child : view.children())
            if (auto l = std::dynamic_pointer_cast<engine::ScrollView>(child)) return *l;
        throw std::runtime_error("no list");
    }

    Harness h;
    std::vector<std::string> built;
};

TEST_F(More, SevenRowsUnderItsTitleBarWhoseLabelsStayDarkInDarkMode) {
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // Set before opening, so that the menu is built under this background.
        h.app->state.theme.mainBgColor = dark ? 0.095 : 1;
        open();
        EXPECT_EQ(h.app->state.shell.previousPage, "level0");
        EXPECT_EQ(h.engine->scenes().find("level0"), nullptr);
        EXPECT_TRUE(h.shows("其它功能"));
        const auto& s = h.app->state;
        const double top = s.layout.topBgY0 + s.layout.topBgY, rowHeight = 60 * s.layout.a;
        auto rows = h.findNamed("moreRow");
        ASSERT_EQ(rows.size(), 7u);
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(kLabels[i]);
            engine::Bounds b = rows[i]->contentBounds();
            // Rows follow each other without gaps: with a at 1, the row at index 2 starts 120
            // below the top.
            EXPECT_NEAR(b.yMin, top + i * rowHeight, 1e-9);
            EXPECT_NEAR(b.height(), rowHeight, 1e-9);
            EXPECT_EQ(b.width(), 320);
            EXPECT_EQ(rows[i]->alpha, 0.5);
            auto label = h.findText(kLabels[i]);
            ASSERT_TRUE(label);
            EXPECT_DOUBLE_EQ(label->contentBounds().xMin, 18);
            EXPECT_NEAR((label->contentBounds().yMin + label->contentBounds().yMax) / 2,
                        (b.yMin + b.yMax) / 2, 1e-9);
            EXPECT_EQ(label->size(), 16 * s.layout.ipadScale);
            // The same dark grey is expected in both passes, whatever the background.
            EXPECT_EQ(*label->fill, engine::Color::grey(0.1));
        }
        EXPECT_NEAR(list().height(), 480 - s.layout.bottomHeight - top, 1e-9);
        // Going home lets the second pass build the menu again instead of finding it already open.
        h.engine->scenes().gotoScene("level0");
        h.advance(10);
    }
}

TEST_F(More, EachRowGoesWhereItSaysAndOnlyTheFirstFivePlayTheSound) {
    struct Case {
        const char* label;
        const char* scene;
        int selectType;  // after the release; the first three set it
        bool sound;
    };
    // The order matters, because selectType carries over between rows. The dictionary rows set
    // nothing and so keep the number of the question bank before them: 1 after the first, 2 after
    // the second.
    const Case cases[] = {
        {"學測字彙題庫", "pastExam0", 1, true}, {"單字查詢", "dic", 1, true},
        {"指考字彙題庫", "pastExam0", 2, true}, {"線上字典", "dicOnline", 2, true},
        {"統測字彙題庫", "pastExam0", 3, true}, {"意見回饋", "forms", 3, false},
        {"設定顏色", "setting", 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        open();
        // Drops earlier entries, so the comparison below also proves that the screen was built
        // exactly once.
        built.clear();
        // Played sounds pile up over the loop, so each row is judged by the difference.
        const size_t sounds = h.sound.played.size();
        ASSERT_TRUE(h.tapText(c.label));
        EXPECT_EQ(h.scene(), c.scene);
        EXPECT_FALSE(h.engine->scenes().changing()) << "no transition effect";
        EXPECT_EQ(h.app->state.exams.selectType, c.selectType);
        if (std::string(c.scene) == "pastExam0") {
            EXPECT_EQ(built, std::vector<std::string>{"pastExam0 " + std::to_string(c.selectType)})
                << "set before the old question bank is built";
        }
        EXPECT_EQ(h.sound.played.size(), sounds + (c.sound ? 1 : 0));
        if (c.sound) {
            EXPECT_EQ(h.sound.played.back().path, "sound/btn.mp3");
        }
    }
}

TEST_F(More, TheScreensItOpensGoBackHomeAndSoDoesItsOwnArrow) {
    // The other two question banks are left out, as they open the same screen as the first.
    for (const char* label : {"學測字彙題庫", "單字查詢", "線上字典", "意見回饋", "設定顏色"}) {
        SCOPED_TRACE(label);
        open();
        ASSERT_TRUE(h.tapText(label));
        h.backKey();
        EXPECT_EQ(h.scene(), "level0");
    }
    open();
    ASSERT_TRUE(h.tapNamed("backBtn"));
    EXPECT_EQ(h.scene(), "level0");
    open();
    h.backKey();
    EXPECT_EQ(h.scene(), "level0");
}

struct WideMore : More {
    WideMore() : More(wide()) {}
    // Static so that it can supply the base constructor's argument before the object exists.
    static HarnessOptions wide() {
        HarnessOptions o;
        o.deviceWidth = 480;  // taller rows: the list scrolls
        o.deviceHeight = 640;
        return o;
    }
};

TEST_F(WideMore, ADragOverARowScrollsTheListAndOpensNothing) {
    open();
    // Without content taller than the view the drag would have nothing to scroll, and the test
    // would prove nothing.
    ASSERT_GT(list().contentHeight(), list().height());
    auto label = h.findText("意見回饋");
    engine::Bounds b = label->contentBounds();
    const double y = (b.yMin + b.yMax) / 2;
    // A drag of 60 upwards counts as scrolling, which shows as a negative content offset.
    h.drag({100, y}, {100, y - 60});
    EXPECT_EQ(h.scene(), "more");
    EXPECT_LT(list().contentOffsetY(), 0);
    EXPECT_TRUE(h.sound.played.empty());
    // The list has moved by now, so the row under this point is not fixed; the check is only that
    // some row opened.
    h.drag({100, y - 20}, {100, y - 12});  // 8 units: still a tap
    EXPECT_NE(h.scene(), "more");
}

}  // namespace
