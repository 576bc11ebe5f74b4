#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../app/dictionaryHosts.h"
#include "lib/libWebView.h"
#include "lookup/headwords.h"
#include "lookup/searchHistory.h"
#include "support/harness.h"
#include "support/testScreen.h"

using testing_support::addTestScreen;
using testing_support::FakeTextInput;
using testing_support::Harness;
using json = nlohmann::json;

namespace {

namespace hosts = dictionary_hosts;

std::string historyOf(int n) {
    json list = json::array();
    for (int i = 1; i <= n; ++i) list.push_back("w" + std::to_string(i));
    return list.dump();
}

struct DicOnline : ::testing::Test {
    explicit DicOnline(std::optional<std::string> history = std::nullopt) : h(options(history)) {
        h.engine->scenes().gotoScene("level0");
        h.advance(10);
    }
    static testing_support::HarnessOptions options(const std::optional<std::string>& history) {
        auto o = hosts::options();
        if (history) o.documents["saveResultsOffline.json"] = *history;
        return o;
    }
    void open() {
        h.engine->scenes().removeScene("dicOnline");
        h.engine->scenes().gotoScene("dicOnline");
        h.advance(10);
        ASSERT_EQ(h.scene(), "dicOnline");
        field = h.lastTextInput();
        ASSERT_TRUE(field);
    }
    std::vector<std::string> history() const {
        auto text = h.document("saveResultsOffline.json");
        return text ? json::parse(*text).get<std::vector<std::string>>()
                    : std::vector<std::string>{};
    }
    std::string loaded() const {
        auto v = h.lastWebView();
        return v && !v->loaded.empty() ? v->loaded.back() : "";
    }
    size_t rows(const char* name) const { return h.findNamed(name).size(); }
    void closeOverlay() {
        h.backKey();
        h.advance(60);
    }

    Harness h;
    std::shared_ptr<FakeTextInput> field;
};

struct Gathered : DicOnline {
    Gathered() : DicOnline(historyOf(25)) {}
};

TEST_F(DicOnline, TypingListsTheFirstTwentyHeadwordsWithTheTypedBeginningInRed) {
    open();
    EXPECT_EQ(h.app->state.shell.previousPage, "level0");
    EXPECT_TRUE(field->focused) << "the field has the keyboard at once";
    EXPECT_TRUE(h.shows("請輸入想搜尋的單字"));
    for (const char* typed : {"ab", "AB"}) {
        SCOPED_TRACE(typed);
        field->type(typed);
        EXPECT_FALSE(h.shows("請輸入想搜尋的單字"));
        ASSERT_EQ(rows("suggestionRow"), 20u);
        auto beginnings = h.findNamed("suggestionBeginning");
        ASSERT_EQ(beginnings.size(), 20u);
        const auto expected = app::suggestHeadwords("ab");
        for (size_t i = 0; i < 20; ++i) {
            auto text = std::dynamic_pointer_cast<engine::Text>(beginnings[i]);
            EXPECT_EQ(text->text(), std::string(expected[i].substr(0, 2))) << "its own letters";
        }
    }
    field->type("qqqz");
    EXPECT_EQ(rows("suggestionRow"), 0u);
    EXPECT_FALSE(h.shows("請輸入想搜尋的單字")) << "no rows and no hint";
    field->type("");
    EXPECT_TRUE(h.shows("請輸入想搜尋的單字"));
}

TEST_F(DicOnline, ASuggestionTapLooksUpAndRecordsAndAHistoryTapOnlyLooksUp) {
    open();
    field->type("abando");
    ASSERT_TRUE(h.tapText("n"));  // the rest of "abandon"
    EXPECT_FALSE(field->focused);
    EXPECT_EQ(loaded(), hosts::kCambridgeTw + "abandon");
    EXPECT_EQ(history(), std::vector<std::string>{"abandon"});
    closeOverlay();

    h.app->saveRecord("autoInputMyWords", 1);
    field->submit();  // "abando", as typed
    EXPECT_EQ(loaded(), hosts::kCambridgeTw + "abando");
    EXPECT_EQ(history(), (std::vector<std::string>{"abando", "abandon"}));
    closeOverlay();

    open();
    EXPECT_EQ(field->value, "") << "the last query is not kept";
    EXPECT_EQ(rows("historyRow"), 2u);
    ASSERT_TRUE(h.tapText("abandon"));
    EXPECT_EQ(loaded(), hosts::kCambridgeTw + "abandon");
    EXPECT_EQ(history(), (std::vector<std::string>{"abando", "abandon"})) << "order unchanged";
}

TEST_F(DicOnline, SubmissionsKeepTwentyAndTapsTwentyFive) {
    struct Case {
        int before;
        bool tap;
        const char* word;
        size_t after;
    };
    const Case cases[] = {
        {20, false, "new", 20},    {25, false, "new", 25}, {25, false, "w3", 24},
        {25, true, "abandon", 25}, {10, false, "w10", 10}, {0, false, "W1", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " " + c.word);
        h.writeDocument("saveResultsOffline.json", historyOf(c.before));
        open();
        field->type(c.word);
        if (c.tap) {
            ASSERT_TRUE(h.tapNamed("suggestionRow"));
        } else {
            field->submit();
        }
        const auto after = history();
        ASSERT_EQ(after.size(), c.after);
        EXPECT_EQ(after.front(), c.word);
        EXPECT_EQ(std::count(after.begin(), after.end(), c.word), 1);
        closeOverlay();
    }
}

TEST_F(DicOnline, ASubmissionThatBeginsWithChineseOrIsEmptyOnlyHidesTheKeyboard) {
    open();
    for (const char* text : {"蘋果", ""}) {
        field->type(text);
        field->submit();
        EXPECT_FALSE(field->focused);
        EXPECT_EQ(loaded(), "");
        EXPECT_EQ(h.document("saveResultsOffline.json"), std::nullopt);
    }
}

TEST_F(Gathered, ClearAsksAndOnlyYesEmptiesTheHistory) {
    open();
    EXPECT_EQ(rows("historyRow"), 25u);
    EXPECT_TRUE(h.shows("搜尋紀錄"));
    ASSERT_TRUE(h.tapNamed("clearHistory"));
    ASSERT_EQ(h.alerts.shown.size(), 1u);
    EXPECT_EQ(h.alerts.shown[0].request.message, "是否刪除搜尋紀錄?");
    EXPECT_EQ(h.alerts.shown[0].request.buttons, (std::vector<std::string>{"NO", "YES"}));
    h.alerts.answer(0);
    EXPECT_EQ(rows("historyRow"), 25u);
    ASSERT_TRUE(h.tapNamed("clearHistory"));
    h.alerts.answer(1);
    EXPECT_EQ(rows("historyRow"), 0u);
    EXPECT_TRUE(h.shows("請輸入想搜尋的單字"));
    EXPECT_EQ(history(), std::vector<std::string>{});
}

TEST_F(Gathered, AHeartTogglesTheOwnListAndOpensNothing) {
    open();
    ASSERT_TRUE(h.tapNamed("historyHeart", 2));
    EXPECT_EQ(loaded(), "");
    EXPECT_EQ(json::parse(*h.document("customWords.json"))[0]["A"], "w3");
    h.advance(40);
    ASSERT_TRUE(h.tapNamed("historyHeart", 2));
    EXPECT_EQ(*h.document("customWords.json"), "[]");
}

TEST_F(DicOnline, TheOverlaysCloseButtonGivesTheKeyboardBackWithTheTextSelected) {
    open();
    field->type("abando");
    ASSERT_TRUE(h.tapText("n"));
    EXPECT_FALSE(field->focused);
    auto& overlay = app::libWebView::overlay(*h.app);
    ASSERT_TRUE(overlay.webView);
    // The close button is the bar's right-most one.
    const auto& s = h.app->state;
    h.tap(320 - 32, 480 - s.layout.bottomHeight - 35 * s.layout.a / 2);
    ASSERT_TRUE(overlay.isWebClosing);
    const size_t views = h.webViews.size();
    auto row = h.findNamed("suggestionRow").at(0)->contentBounds();
    const double x = (row.xMin + row.xMax) / 2, y = (row.yMin + row.yMax) / 2;
    h.touch(engine::TouchEvent::Phase::Began, x, y);
    h.touch(engine::TouchEvent::Phase::Ended, x, y);
    EXPECT_EQ(h.webViews.size(), views) << "a tap while closing does nothing";
    EXPECT_EQ(history(), std::vector<std::string>{"abandon"});
    h.advance(60);
    EXPECT_TRUE(field->focused);
    EXPECT_EQ(field->selected, "abando");
}

TEST_F(DicOnline, ItsButtonsLeadToTheChoiceAndTheOwnList) {
    open();
    ASSERT_TRUE(h.tapNamed("dicOnlineGear"));
    EXPECT_EQ(h.scene(), "selectDic");
    h.backKey();
    EXPECT_EQ(h.scene(), "dicOnline");
    ASSERT_TRUE(h.tapNamed("toCustomWords"));
    EXPECT_EQ(h.scene(), "customWords");
    EXPECT_EQ(h.app->state.shell.showKeyBoard, nullptr);
    EXPECT_TRUE(field->removed);
}

}  // namespace
