// The kind and section screen: the kind it starts with, the tabs, the
// sections of each kind and the last section remembered for each.
#include <gtest/gtest.h>

#include <algorithm>

#include "examScreens.h"

using namespace exam_screens;

namespace {

// The rows show a Chinese numeral before the section's name; the stored and handed-over names do
// not have it.
const std::vector<std::string> k學測Rows = {"一、詞彙題", "二、綜合測驗(克漏字)", "三、文意選填",
                                            "四、閱讀測驗"};

// The record is put in place before the harness is built, so the screen finds it on its first
// entry. The kind is stored as plain text, not as JSON.
testing_support::HarnessOptions storedKind(const std::string& kind) {
    testing_support::HarnessOptions o;
    o.documents["pastExamSelect0"] = kind;
    return o;
}

// The value of the tab drawn as chosen, "" when none is.
std::string chosenTab(const Harness& h) {
    // The mark has no kind of its own, so the chosen tab is the one that shares its x position.
    auto under = h.findNamed("chosenTab");
    if (under.empty()) return "";
    for (const char* kind : {"學測", "指考", "國中教育會考"}) {
        auto tab = h.findNamed(std::string("tab") + kind);
        if (!tab.empty() && tab.front()->x == under.front()->x) return kind;
    }
    // A mark that stands under none of the tabs differs from having no mark, so a misplaced one
    // fails the comparison.
    return "?";
}

}  // namespace

TEST(PastExamPage1, FirstEntryStoresTheDefaultKindAndListsItsSectionsUntinted) {
    Harness h;
    go(h, "pastExamPage1");
    EXPECT_EQ(h.document("pastExamSelect0"), "學測");
    EXPECT_EQ(chosenTab(h), "學測");
    EXPECT_EQ(labels(h), k學測Rows);
    EXPECT_TRUE(tintedRows(h).empty());
    EXPECT_TRUE(h.shows("考古題"));
    EXPECT_EQ(h.app->state.shell.previousPage, "level0");
}

TEST(PastExamPage1, ATabStoresItsKindAndListsThatKindsSections) {
    struct Case {
        const char* label;
        const char* stored;
        std::vector<std::string> rows;
    };
    // The stored value can differ from the label, as with "國中會考". The first tap meets the tab
    // already chosen, and the last leaves a kind other than the starting one, so that entering
    // again below proves that the record is read.
    const Case cases[] = {
        {"指 考",
         "指考",
         {"一、詞彙題", "二、綜合測驗(克漏字)", "三、文意選填", "四、篇章結構", "五、閱讀測驗"}},
        {"國中會考", "國中教育會考", {"一、詞彙題", "二、題組"}},
        {"學 測", "學測", k學測Rows},
    };
    Harness h(storedKind("指考"));
    go(h, "pastExamPage1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(h.tapText(c.label));
        EXPECT_EQ(h.document("pastExamSelect0"), c.stored);
        EXPECT_EQ(h.app->state.shell.previousPage, "level0");
        EXPECT_EQ(chosenTab(h), c.stored);
        EXPECT_EQ(labels(h), c.rows);
    }
    // Coming back reads the kind from the record.
    go(h, "pastExamPage1");
    EXPECT_EQ(chosenTab(h), "學測");
}

TEST(PastExamPage1, AStoredKindWithoutATabListsItsSectionsAndAnUnknownOneReadsAsTheDefault) {
    struct Case {
        const char* stored;
        const char* tab;
        std::vector<std::string> rows;
    };
    // The first two kinds are valid but have no tab, so no tab is marked. The last two are an
    // unknown kind and an empty record, and both fall back to 學測.
    const Case cases[] = {
        {"高普考",
         "",
         {"一、高考 - 詞彙題", "二、高考 - 題組", "三、普考 - 詞彙題", "四、普考 - 題組"}},
        {"統測", "", {"一、詞彙題", "二、對話題", "三、綜合測驗(克漏字)", "四、閱讀測驗"}},
        {"托福", "學測", k學測Rows},
        {"", "學測", k學測Rows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Harness h(storedKind(c.stored));
        go(h, "pastExamPage1");
        EXPECT_EQ(chosenTab(h), c.tab);
        EXPECT_EQ(labels(h), c.rows);
        // Falling back does not rewrite the record: "托福" stays stored although the sections of 學測
        // are listed.
        EXPECT_EQ(h.document("pastExamSelect0"), c.stored);
        ASSERT_TRUE(h.tapText(c.rows[1]));
        EXPECT_EQ(h.scene(), "pastExamPage2");
        // The second row begins with "二、" in each case. The prefix is cut off by its length in
        // bytes, six in UTF-8, which leaves the bare section name.
        EXPECT_EQ(app::exams::examState(*h.app).select1,
                  c.rows[1].substr(std::string("二、").size()));
    }
}

TEST(PastExamPage1, EachKindRemembersItsLastSection) {
    Harness h;
    go(h, "pastExamPage1");
    auto& es = app::exams::examState(*h.app);
    ASSERT_TRUE(h.tapText("三、文意選填"));
    EXPECT_EQ(h.scene(), "pastExamPage2");
    EXPECT_EQ(es.select0, "學測");
    EXPECT_EQ(es.select1, "文意選填");
    // The choice goes both into the shared state for the paper list and into a map with one entry
    // per kind.
    EXPECT_EQ(json::parse(h.document("pastExamSelect1.json").value()),
              json({{"學測", "文意選填"}}));

    h.backKey();
    h.advance(10);
    ASSERT_EQ(h.scene(), "pastExamPage1");
    // Rows are counted from 0, so 2 is the third row, "三、文意選填".
    EXPECT_EQ(tintedRows(h), std::vector<size_t>{2});
    ASSERT_TRUE(h.tapText("指 考"));
    // Nothing has been chosen for 指考 yet, and the choice made for 學測 must not tint its list.
    EXPECT_TRUE(tintedRows(h).empty());
    ASSERT_TRUE(h.tapText("四、篇章結構"));
    EXPECT_EQ(json::parse(h.document("pastExamSelect1.json").value()),
              json({{"學測", "文意選填"}, {"指考", "篇章結構"}}));

    h.backKey();
    h.advance(10);
    EXPECT_EQ(tintedRows(h), std::vector<size_t>{3});
    ASSERT_TRUE(h.tapText("學 測"));
    // Switching tabs alone brings back the section of the other kind, without entering the screen
    // again.
    EXPECT_EQ(tintedRows(h), std::vector<size_t>{2});
}

TEST(PastExamPage1, AnUnreadableSectionMapTintsNothingAndTheNextChoiceStartsAFreshOne) {
    testing_support::HarnessOptions o;
    // The text is cut off inside a string. Entering the screen already moves it aside; the tap
    // then writes a map that holds nothing but the new choice.
    o.documents["pastExamSelect1.json"] = R"({"學測": "文意)";
    Harness h(o);
    go(h, "pastExamPage1");
    EXPECT_TRUE(tintedRows(h).empty());
    EXPECT_EQ(h.document("pastExamSelect1.json.bad"), R"({"學測": "文意)");
    ASSERT_TRUE(h.tapText("一、詞彙題"));
    EXPECT_EQ(json::parse(h.document("pastExamSelect1.json").value()), json({{"學測", "詞彙題"}}));
}

TEST(PastExamPage1, ATouchThatSlidesSidewaysOffATabChoosesNothing) {
    Harness h;
    go(h, "pastExamPage1");
    auto tab = h.findNamed("tab指考").at(0);
    const double x = tab->x, y = tab->contentBounds().yMin + 5;
    // A slide of 12 sideways cancels the touch, while the 9 below still counts as a tap. The limit
    // lies between the two, and the record is checked as well as the mark.
    h.drag({x, y}, {x + 12, y});
    EXPECT_EQ(chosenTab(h), "學測");
    EXPECT_EQ(h.document("pastExamSelect0"), "學測");
    h.drag({x, y}, {x + 9, y});
    EXPECT_EQ(chosenTab(h), "指考");
}

TEST(PastExamPage1, TheSettingsGearLiesUnderTheBackArrow) {
    Harness h;
    go(h, "pastExamPage1");
    auto gear = h.findNamed("btnSetting");
    ASSERT_EQ(gear.size(), 1u);
    const engine::Bounds b = gear.front()->contentBounds();
    EXPECT_EQ(b.width(), 44);

    // Its own release opens the settings screen.
    engine::TouchEvent touch{engine::TouchEvent::Phase::Began, (b.xMin + b.xMax) / 2,
                             (b.yMin + b.yMax) / 2};
    // The start equals the present point, so the touch does not look like a slide.
    touch.xStart = touch.x, touch.yStart = touch.y;
    const auto& listener = gear.front()->touchListener();
    listener(touch);
    touch.phase = engine::TouchEvent::Phase::Ended;
    listener(touch);
    h.advance(10);
    EXPECT_EQ(h.scene(), "setting");

    // A person's tap there meets the back arrow first.
    go(h, "pastExamPage1");
    testing_support::addTestScreen(h, "level0", std::nullopt);
    h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    EXPECT_EQ(h.scene(), "level0");
}
