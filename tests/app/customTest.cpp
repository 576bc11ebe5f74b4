/*
 * Opens the custom scene, where a range of units and two filters choose the words of a custom
 * unit, and checks its fields, count and saved selection. A unit holds 35 words, which is also the
 * most a selection may keep. The range and the filter settings are stored as they change, while
 * customWordsArray1.json is written only on confirming. RangePicker gives the tests a book, drives
 * the wheel and reads the screen back; two derived fixtures change only the size of the book.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "combinedFixture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/pickerWheel.h"
#include "study/combined/customRange.h"

using namespace combined_fixture;
using testing_support::HarnessOptions;

namespace {

const std::string kCount = "範圍內的單字: ";

struct RangePicker : ::testing::Test {
    // 80 words make three units, of 35, 35 and 10; many of the counts below follow from this.
    explicit RangePicker(int words = 80) : h(withBook(numberedBook(words))) { addStandIns(h); }

    void open() {
        auto& s = h.app->state;
        s.shell.level0topic = {"Book"};
        s.shell.levelSelect = 1;
        s.study.wordList = kList;
        // Without removing it, a second open() in the same test could meet the old scene instead
        // of one built from the changed documents.
        h.engine->scenes().removeScene("custom");
        h.engine->scenes().gotoScene("custom");
        h.advance(10);
        // A failed ASSERT leaves only this helper, and the test goes on after the call.
        ASSERT_EQ(h.scene(), "custom");
    }
    std::string field(const std::string& name) {
        auto button = std::dynamic_pointer_cast<engine::Button>(h.findNamed(name).at(0));
        return button->labelText()->text();
    }
    // The number behind the label as text, or an empty string when no visible text starts with the
    // label.
    std::string count() {
        for (const auto& t : h.visibleTexts())
            if (t->text().rfind(kCount, 0) == 0) return t->text().substr(kCount.size());
        return "";
    }
    bool noteShown() { return h.shows("將隨機挑選其中的35個單字"); }
    // Opens the wheel of a field, brings `unit` into its band and closes it
    // with a touch outside.
    void choose(const std::string& fieldName, int unit) {
        ASSERT_TRUE(h.tapNamed(fieldName));
        auto wheels = h.findNamed("unitWheel");
        ASSERT_EQ(wheels.size(), 1u);
        auto wheel = std::static_pointer_cast<engine::PickerWheel>(wheels[0]);
        // Units count from 1, the wheel's rows from 0.
        wheel->selectIndex(static_cast<size_t>(unit - 1));
        h.tap(160, 100);
        // The catcher has to go with the wheel, or it would keep taking touches.
        EXPECT_TRUE(h.findNamed("unitWheel").empty());
        EXPECT_TRUE(h.findNamed("wheelCatcher").empty());
    }
    // Keeps the order of the file, since some tests check the order as well as the numbers.
    std::vector<int> saved() {
        std::vector<int> out;
        for (const auto& n : fileJson(h, "customWordsArray1.json")) out.push_back(n.get<int>());
        return out;
    }
    Harness h;
};

TEST_F(RangePicker, FirstUseShowsTheWholeBookAndStoresItsRange) {
    open();
    EXPECT_TRUE(h.shows("範圍選擇"));
    EXPECT_EQ(field("firstUnit"), "1");
    EXPECT_EQ(field("lastUnit"), "3");
    // The field at full alpha is the active one; at first that is the first unit.
    EXPECT_EQ(h.findNamed("firstUnit").at(0)->alpha, 1);
    EXPECT_EQ(h.findNamed("lastUnit").at(0)->alpha, 0.6);
    EXPECT_TRUE(h.findNamed("customSaveTick").empty());
    EXPECT_TRUE(h.findNamed("customMemoryTick").empty());
    EXPECT_EQ(count(), "80");
    EXPECT_TRUE(noteShown());
    // Opening alone stores the range. In the key the first digit names the end of the range, the
    // second the book.
    EXPECT_EQ(h.document("customUnit1_1"), "1");
    EXPECT_EQ(h.document("customUnit2_1"), "3");
    EXPECT_EQ(h.app->state.shell.previousPage, kList);
}

TEST_F(RangePicker, UnitsBeyondAShortenedBookRestartAtItsEnds) {
    // Both units lie beyond the three the book has, so they fall back to 1 and 3.
    h.writeDocument("customUnit1_1", "5");
    h.writeDocument("customUnit2_1", "9");
    open();
    EXPECT_EQ(field("firstUnit"), "1");
    EXPECT_EQ(field("lastUnit"), "3");
    h.writeDocument("customUnit1_1", "2");
    h.writeDocument("customUnit2_1", "2");
    open();
    // Unit 2 alone has exactly 35 words, which is not too many, so the note about a random choice
    // stays away.
    EXPECT_EQ(count(), "35");
    EXPECT_FALSE(noteShown());
}

TEST_F(RangePicker, TheWheelPutsItsUnitIntoTheFieldAndKeepsTheRangeInOrder) {
    open();
    ASSERT_TRUE(h.tapNamed("lastUnit"));
    EXPECT_EQ(h.findNamed("lastUnit").at(0)->alpha, 1);
    EXPECT_EQ(h.findNamed("firstUnit").at(0)->alpha, 0.6);
    auto wheel = std::static_pointer_cast<engine::PickerWheel>(h.findNamed("unitWheel").at(0));
    EXPECT_EQ(wheel->selectedLabel(), "1");  // always from 1, whatever the field holds
    h.tap(160, 400 + 2 * 32);                // a tap on unit 3 brings it into the band
    // Gives the wheel time to come to rest before its label is read.
    h.advance(200);
    EXPECT_EQ(wheel->selectedLabel(), "3");
    // A touch outside closes it; the check box under the catcher never
    // gets the touch.
    engine::Bounds box = h.findNamed("customSave").at(0)->contentBounds();
    h.tap((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    EXPECT_EQ(field("lastUnit"), "3");
    EXPECT_EQ(h.document("customSave"), "0");
    EXPECT_TRUE(h.findNamed("customSaveTick").empty());

    choose("firstUnit", 3);
    EXPECT_EQ(field("firstUnit"), "3");
    EXPECT_EQ(field("lastUnit"), "3");
    // Unit 3 holds what is left: 80 - 2 * 35 = 10.
    EXPECT_EQ(count(), "10");
    choose("firstUnit", 2);
    // The last unit is now below the first, 2, so the first is pulled down to 1 and the range
    // stays in order.
    choose("lastUnit", 1);
    EXPECT_EQ(field("firstUnit"), "1");
    EXPECT_EQ(field("lastUnit"), "1");
    EXPECT_EQ(h.document("customUnit1_1"), "1");
    EXPECT_EQ(h.document("customUnit2_1"), "1");
}

TEST_F(RangePicker, TheWheelClosesWhenThePickerIsLeftByTheBackKey) {
    open();
    ASSERT_TRUE(h.tapNamed("firstUnit"));
    ASSERT_EQ(h.findNamed("unitWheel").size(), 1u);
    // Leaving by the back key must take the open wheel along, as it would otherwise lie over the
    // next scene.
    h.backKey();
    EXPECT_EQ(h.scene(), kList);
    EXPECT_TRUE(h.findNamed("unitWheel").empty());
    EXPECT_TRUE(h.findNamed("wheelCatcher").empty());
}

TEST_F(RangePicker, FiltersKeepBookmarksInTheirOrderOrOneFamiliarityClass) {
    // Unit 1 covers words 1 to 35, so 50 and 200 drop out and 3 and 12 remain in this order.
    h.writeDocument("saveWords1.json", "[50, 3, 200, 12]");
    // Four words of unit 1 have a class, two of them class 1; the other 31 have none.
    h.writeDocument("memory1.json", R"({"1": 1, "2": 2, "3": 3, "12": 1})");
    open();
    choose("lastUnit", 1);
    ASSERT_TRUE(h.tapNamed("customSave"));
    EXPECT_EQ(h.document("customSave"), "1");
    EXPECT_EQ(count(), "2");
    ASSERT_TRUE(h.tapNamed("confirmButton"));
    EXPECT_EQ(saved(), (std::vector<int>{3, 12}));
    EXPECT_EQ(h.scene(), kList);
    EXPECT_EQ(h.app->state.study.page05Mode, "custom");
    EXPECT_EQ(listed(h), words({3, 12}));

    struct Case {
        int presses;  // of the class dot, from "0"
        const char* stored;
        const char* count;
    };
    open();
    // The filter was stored by the first visit and is still on.
    ASSERT_TRUE(h.tapNamed("customSave"));  // off again
    ASSERT_TRUE(h.tapNamed("customMemory"));
    EXPECT_EQ(h.document("customMemory"), "1");
    EXPECT_EQ(count(), "2");  // class 1 while "0": words 1 and 12
    // Each press moves the dot on, and after 5 it returns to 1. Class 4 counts the words without
    // an entry, 35 - 4 = 31, and class 5 gives 34, all of the unit but one.
    for (Case c : {Case{1, "1", "2"}, Case{1, "2", "1"}, Case{1, "3", "1"}, Case{1, "4", "31"},
                   Case{1, "5", "34"}, Case{1, "1", "2"}}) {
        SCOPED_TRACE(c.stored);
        for (int i = 0; i < c.presses; ++i) ASSERT_TRUE(h.tapNamed("classDot"));
        EXPECT_EQ(h.document("customMemoryColor"), c.stored);
        EXPECT_EQ(count(), c.count);
    }
}

TEST_F(RangePicker, MoreThanThirtyFiveWordsAreCutAtRandomKeepingBookOrder) {
    open();
    ASSERT_TRUE(h.tapNamed("confirmButton"));
    std::vector<int> numbers = saved();
    ASSERT_EQ(numbers.size(), 35u);
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    // 35 different numbers from 1 up end at 35 only if they are exactly 1 to 35, which a random
    // cut of 80 practically never yields.
    EXPECT_GT(numbers.back(), 35);  // not simply the first unit

    // A fixed seed makes the direct calls below repeat exactly.
    std::mt19937 random(7);
    // 35 is the limit itself, where nothing may go; 36 loses one word and 80 loses 45.
    for (size_t n : {35u, 36u, 80u}) {
        std::vector<int> all(n);
        std::iota(all.begin(), all.end(), 1);
        std::vector<int> cut = all;
        app::randomCut(cut, 35, random);
        EXPECT_EQ(cut.size(), 35u);
        // std::includes needs both ranges sorted, and it also fails if the cut holds a number
        // twice.
        EXPECT_TRUE(std::includes(all.begin(), all.end(), cut.begin(), cut.end()));
    }
}

TEST_F(RangePicker, ReplacingACustomUnitIsAskedFirst) {
    h.writeDocument("customWordsArray1.json", "[4]");
    open();
    // Unit 1 alone is exactly 35 words, so no random cut applies and the saved list can be
    // foretold.
    choose("lastUnit", 1);
    ASSERT_TRUE(h.tapNamed("confirmButton"));
    ASSERT_TRUE(h.alerts.open());
    EXPECT_EQ(h.alerts.open()->request.title, "提示");
    EXPECT_EQ(h.alerts.open()->request.message, "是否建立新的自訂單元?\n將會覆蓋舊的資料");
    // The first button declines: the picker stays open and the old unit is untouched. Confirming
    // again asks again, and the second button replaces it.
    h.alerts.answer(0);
    EXPECT_EQ(h.scene(), "custom");
    EXPECT_EQ(saved(), (std::vector<int>{4}));
    ASSERT_TRUE(h.tapNamed("confirmButton"));
    ASSERT_TRUE(h.alerts.open());
    h.alerts.answer(1);
    std::vector<int> unit(35);
    std::iota(unit.begin(), unit.end(), 1);
    EXPECT_EQ(saved(), unit);
    EXPECT_EQ(h.scene(), kList);
}

TEST_F(RangePicker, TheBackArrowKeepsTheRangeButNotTheSelection) {
    h.writeDocument("customWordsArray1.json", "[4, 5]");
    open();
    choose("firstUnit", 2);
    ASSERT_TRUE(h.tapNamed("backBtn"));
    EXPECT_EQ(h.scene(), kList);
    EXPECT_EQ(saved(), (std::vector<int>{4, 5}));
    h.app->state.study.page05Mode = "custom";
    openList(h, "custom");
    // The title joins the new range with the old selection: units 2 to 3, but still the two words
    // 4 and 5, which lie outside it.
    EXPECT_TRUE(h.shows("Unit 2 ~ 3 (2)"));
}

// No words means no units, so the last unit is 0, below the first.
struct EmptyBook : RangePicker {
    EmptyBook() : RangePicker(0) {}
};

TEST_F(EmptyBook, ABookWithoutWordsHasNothingToSave) {
    open();
    EXPECT_EQ(field("firstUnit"), "1");
    EXPECT_EQ(field("lastUnit"), "0");
    EXPECT_EQ(count(), "0");
    ASSERT_TRUE(h.tapNamed("firstUnit"));
    auto wheel = std::static_pointer_cast<engine::PickerWheel>(h.findNamed("unitWheel").at(0));
    // The wheel has no rows, so nothing is selected and closing it must leave the field as it was.
    EXPECT_FALSE(wheel->selectedIndex());
    h.tap(160, 100);
    EXPECT_EQ(field("firstUnit"), "1");
    ASSERT_TRUE(h.tapNamed("confirmButton"));
    ASSERT_TRUE(h.alerts.open());
    EXPECT_EQ(h.alerts.open()->request.message, "目前範圍內沒有單字");
    EXPECT_EQ(h.alerts.open()->request.buttons, (std::vector<std::string>{"OK"}));
    h.alerts.answer(0);
    EXPECT_EQ(h.scene(), "custom");
    // An empty selection is refused before anything is written, so no file comes into being.
    EXPECT_FALSE(h.document("customWordsArray1.json"));
}

// 30 words fill less than one unit, which still counts as a unit.
struct OneUnitBook : RangePicker {
    OneUnitBook() : RangePicker(30) {}
};

TEST_F(OneUnitBook, ABookOfOneUnitIsTakenWhole) {
    open();
    EXPECT_EQ(field("firstUnit"), "1");
    EXPECT_EQ(field("lastUnit"), "1");
    EXPECT_EQ(count(), "30");
    EXPECT_FALSE(noteShown());
    ASSERT_TRUE(h.tapNamed("confirmButton"));
    // Below the limit nothing is cut, and with no earlier unit to replace the save happens without
    // a question.
    EXPECT_EQ(saved().size(), 30u);
}

}  // namespace
