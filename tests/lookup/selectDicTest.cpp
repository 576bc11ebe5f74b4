#include <gtest/gtest.h>

#include "../app/dictionaryHosts.h"
#include "engine/widgets/scrollView.h"
#include "lib/webDictionary.h"
#include "support/harness.h"
#include "support/testScreen.h"

using testing_support::addTestScreen;
using testing_support::Harness;

namespace {

namespace hosts = dictionary_hosts;

// The dictionary choice, entered from a stand-in of the online dictionary
// screen, as its gear enters it.
struct SelectDic : ::testing::Test {
    SelectDic() : h(hosts::options()) {
        addTestScreen(h, "dicOnline", "level0");
        h.engine->scenes().gotoScene("dicOnline");
        h.advance(10);
    }
    // The screens it leads to remove it once they show; stand-ins do not.
    void open() {
        h.engine->scenes().removeScene("selectDic");
        h.engine->scenes().gotoScene("selectDic");
        h.advance(10);
        ASSERT_EQ(h.scene(), "selectDic");
    }
    std::vector<bool> ticks() const {
        std::vector<bool> shown;
        // Hidden ticks too: the list's children, in row order.
        for (const auto& child : list().content().children())
            if (child->name == "selectDicTick") shown.push_back(child->isVisible);
        return shown;
    }
    engine::ScrollView& list() const {
        auto found = h.findNamed("selectDicList");
        // Throws, because gtest's ASSERT macros cannot be used in a function that returns a value.
        if (found.empty()) throw std::runtime_error("no list");
        return static_cast<engine::ScrollView&>(*found[0]);
    }
    bool autoFillTickShown() const {
        auto ticks = h.findNamed("autoFillTick");
        return !ticks.empty() && ticks[0]->isVisible;
    }
    std::string loaded() const {
        auto v = h.lastWebView();
        return v && !v->loaded.empty() ? v->loaded.back() : "";
    }

    Harness h;
};

TEST_F(SelectDic, AnUnsetChoiceBecomesCambridgeAndTheTickStandsThere) {
    open();
    EXPECT_TRUE(h.shows("切換字典"));
    EXPECT_EQ(h.app->state.shell.previousPage, "dicOnline");
    EXPECT_EQ(h.engine->scenes().find("dicOnline"), nullptr) << "built afresh on return";
    // Opening the screen is enough to store the default.
    EXPECT_EQ(h.app->loadRecord("selectDic"), "1");
    EXPECT_EQ(ticks(), (std::vector<bool>{true, false, false, false, false}));
    for (const char* label : {"劍橋", "海辭", "Yahoo", "Oxford", "Google 翻譯"})
        EXPECT_TRUE(h.shows(label)) << label;
}

TEST_F(SelectDic, AStoredNumberOutsideTheFiveShowsNoTickUntilARowRepairsIt) {
    // A stored value that is no valid choice is not treated as unset: no row is ticked until a tap
    // writes a good number.
    for (const char* stored : {"7", "2.5", "-1", "x"}) {
        SCOPED_TRACE(stored);
        h.app->saveRecord("selectDic", std::string(stored));
        open();
        EXPECT_EQ(ticks(), std::vector<bool>(5, false));
        ASSERT_TRUE(h.tapText("海辭"));
        EXPECT_EQ(h.app->loadRecord("selectDic"), "2");
        EXPECT_EQ(ticks(), (std::vector<bool>{false, true, false, false, false}));
        h.engine->scenes().gotoScene("dicOnline");
        h.advance(10);
    }
}

TEST_F(SelectDic, ChoosingOxfordSendsTheNextLookUpFromAnyScreenThere) {
    open();
    ASSERT_TRUE(h.tapText("Oxford"));
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, false, true, false}));
    ASSERT_TRUE(h.tapNamed("backBtn"));
    h.advance(10);
    EXPECT_EQ(h.scene(), "dicOnline");
    // The look-up is called directly and still goes to Oxford, so it follows the stored choice and
    // needs nothing from this screen.
    app::webDictionary(*h.app, "apple");
    EXPECT_EQ(loaded(), hosts::kOxford + "apple");
}

TEST_F(SelectDic, APreviewOpensThatDictionaryForPreviewAndKeepsTheChoice) {
    struct Case {
        int row;
        const char* language;
        std::string page;
    };
    // Rows 0, 1 and 4 are tried with both language settings, as each setting leads to another page
    // there.
    const Case cases[] = {
        {0, "2", hosts::kCambridgeTw + "preview"}, {0, "1", hosts::kCambridgeCn + "preview"},
        {1, "1", hosts::kHaiciCn + "preview"},     {1, "2", "https://haici.test/big5/preview"},
        {2, "2", hosts::kYahoo + "preview"},       {3, "2", hosts::kOxford + "preview"},
        {4, "2", hosts::kTranslateTw + "preview"}, {4, "1", hosts::kTranslateCn + "preview"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        h.app->saveRecord("language", std::string(c.language));
        open();
        ASSERT_TRUE(h.tapNamed("selectDicPreview", c.row));
        EXPECT_EQ(loaded(), c.page) << "the scheme of the setting, https too";
        EXPECT_TRUE(h.app->state.shell.webviewOpen);
        // The 1 is the default stored by the first opening; a preview of another row must not
        // replace it.
        EXPECT_EQ(h.app->loadRecord("selectDic"), "1");
        EXPECT_EQ(ticks(), (std::vector<bool>{true, false, false, false, false}));
        h.backKey();  // closes the overlay
        EXPECT_FALSE(h.app->state.shell.webviewOpen);
        EXPECT_EQ(h.scene(), "selectDic");
    }
}

TEST_F(SelectDic, TheAutoFillBoxTurnsAsATouchBegins) {
    open();
    EXPECT_TRUE(autoFillTickShown()) << "unset means on";
    auto box = h.findNamed("autoFillBox");
    ASSERT_EQ(box.size(), 1u);
    const engine::Bounds b = box[0]->contentBounds();
    const double x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
    // Unset means on, so the first touch stores "1", which is off, and "0" is on. The checks
    // before and after the release show that one touch turns the box just once.
    for (const char* stored : {"1", "0", "1"}) {
        h.touch(engine::TouchEvent::Phase::Began, x, y);
        EXPECT_EQ(h.app->loadRecord("autoInputMyWords"), stored) << "before the release";
        EXPECT_EQ(autoFillTickShown(), std::string(stored) == "0");
        h.touch(engine::TouchEvent::Phase::Ended, x, y);
        EXPECT_EQ(h.app->loadRecord("autoInputMyWords"), stored);
    }
    // Three turns leave it off, and a newly built screen must read that back.
    h.engine->scenes().gotoScene("dicOnline");
    h.advance(10);
    open();
    EXPECT_FALSE(autoFillTickShown());
}

TEST_F(SelectDic, AVerticalDragOverTheRowsChoosesNothing) {
    open();
    auto rows = h.findNamed("selectDicRow");
    ASSERT_EQ(rows.size(), 5u);
    const engine::Bounds b = rows[3]->contentBounds();
    // The drag starts on the Oxford row and moves up by 80, so a tap wrongly taken from it would
    // store "4". The long wait lets any scrolling settle.
    h.drag({100, (b.yMin + b.yMax) / 2}, {100, (b.yMin + b.yMax) / 2 - 80});
    h.advance(1000);
    EXPECT_EQ(h.app->loadRecord("selectDic"), "1");
    EXPECT_EQ(ticks(), (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(SelectDic, AChoiceOfTheOverlaysOwnChooserShowsAsTheTickedRow) {
    h.app->saveRecord("selectDic", 5);
    open();
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, false, false, true}));
}

TEST_F(SelectDic, TheBackArrowReturnsToTheScreenShownBefore) {
    addTestScreen(h, "elsewhere", "level0");
    h.engine->scenes().gotoScene("elsewhere");
    h.advance(10);
    open();
    ASSERT_TRUE(h.tapNamed("backBtn"));
    EXPECT_EQ(h.scene(), "elsewhere");
    // Opened from "elsewhere" once more, yet the back key does not follow the previous page as the
    // arrow does.
    open();
    h.backKey();
    EXPECT_EQ(h.scene(), "dicOnline") << "the back key goes to the back target";
}

}  // namespace
