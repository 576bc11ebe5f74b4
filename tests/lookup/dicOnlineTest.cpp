/*
 * Checks the online dictionary screen: typing lists headwords by their beginning, or book records
 * by their meaning when the text is Chinese, and a look-up opens a web page and may record the
 * word. The checks find rows by name and read the last address loaded and the history in
 * saveResultsOffline.json. DicOnline hands the documents to the harness before the app runs;
 * open() then builds the screen and takes hold of its input, so it has to come before any use of
 * field. Gathered starts with a long history, Meanings with books to search.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <tuple>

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

// w1 stands first, which is the place of the newest word in a stored history.
std::string historyOf(int n) {
    json list = json::array();
    for (int i = 1; i <= n; ++i) list.push_back("w" + std::to_string(i));
    return list.dump();
}

struct DicOnline : ::testing::Test {
    // `shape`: the device's width and height.
    explicit DicOnline(std::optional<std::string> history = std::nullopt,
                       std::map<std::string, std::string> documents = {},
                       std::pair<int, int> shape = {360, 640})
        : h(options(history, std::move(documents), shape)) {
        h.engine->scenes().gotoScene("level0");
        h.advance(10);
    }
    // Static, because it runs in the constructor's initializer list, before the harness exists.
    static testing_support::HarnessOptions options(const std::optional<std::string>& history,
                                                   std::map<std::string, std::string> documents,
                                                   std::pair<int, int> shape) {
        auto o = hosts::options();
        o.documents = std::move(documents);
        // Without a history the document is absent; the check that a refused submission writes
        // nothing relies on this.
        if (history) o.documents["saveResultsOffline.json"] = *history;
        std::tie(o.deviceWidth, o.deviceHeight) = shape;
        return o;
    }
    void open() {
        // The scene is removed first so that it is built anew, with an empty field and the rows of
        // the history as now stored. The input has to be fetched again, since the earlier one
        // belongs to the earlier scene.
        h.engine->scenes().removeScene("dicOnline");
        h.engine->scenes().gotoScene("dicOnline");
        h.advance(10);
        ASSERT_EQ(h.scene(), "dicOnline");
        field = h.lastTextInput();
        ASSERT_TRUE(field);
    }
    // An absent document reads as an empty history; a check that must tell the two apart looks at
    // the document itself.
    std::vector<std::string> history() const {
        auto text = h.document("saveResultsOffline.json");
        return text ? json::parse(*text).get<std::vector<std::string>>()
                    : std::vector<std::string>{};
    }
    // An empty string means that no web view has loaded anything yet.
    std::string loaded() const {
        auto v = h.lastWebView();
        return v && !v->loaded.empty() ? v->loaded.back() : "";
    }
    size_t rows(const char* name) const { return h.findNamed(name).size(); }
    // Time has to pass after the back key, because a tap while the overlay is closing does
    // nothing.
    void closeOverlay() {
        h.backKey();
        h.advance(60);
    }

    Harness h;
    std::shared_ptr<FakeTextInput> field;
};

// Twenty-five words are the most that a history grown by taps keeps.
struct Gathered : DicOnline {
    Gathered() : DicOnline(historyOf(25)) {}
};

// The class's books: the first listed has no file, so the pool's first book
// is "水果", with 27 records whose meaning holds "蘋果"; the next book's
// meanings would match too.
std::map<std::string, std::string> fruitBooks() {
    json fruit = json::array();
    for (int i = 1; i <= 27; ++i) {
        json r = {{"Unit", 1},
                  {"A", "fruit" + std::to_string(i)},
                  {"C", "(n.) 蘋果 " + std::to_string(i)}};
        fruit.push_back(r);
    }
    // These four replace fruit1 to fruit4. The asterisks are marks that the shown meaning drops,
    // the "." counts as no phonetics, the second "apple" shows that repeats stay, and the space in
    // "蘋果 派" is what a typed "%" has to match.
    fruit[0] = {{"Unit", 1}, {"A", "apple"}, {"B", "ˋæpḷ"}, {"C", "(n.) *蘋果*，一種水果"}};
    fruit[1] = {{"Unit", 1}, {"A", "pear"}, {"B", "."}, {"C", "(n.) 梨，不是蘋果"}};
    fruit[2] = {{"Unit", 1}, {"A", "apple"}, {"C", "(n.) 又一個蘋果"}};
    fruit[3] = {{"Unit", 1}, {"A", "apple pie"}, {"C", "(n.) 蘋果 派"}};
    // Inserted after the replacements, which go by position. "grape" lacks "蘋果" and stands between
    // records that have it, so the search has to step over it.
    fruit.insert(fruit.begin() + 2, json{{"Unit", 1}, {"A", "grape"}, {"C", "(n.) 葡萄"}});
    // The run of 40 spaces and the long sentence make a meaning too tall for its row at full size.
    fruit.push_back({{"Unit", 2},
                     {"A", "orchard"},
                     {"C", "(n.) 果園，" + std::string(40, ' ') +
                               "種植蘋果樹、梨樹與其他果樹的大片土地，秋天時滿園果實，"
                               "農人在園中採收、分揀、裝箱，再運往各地的市場販售。"}});
    json catalogue = json::array();
    // All three books carry "A1", the value of myClass below. The first title gets no document, so
    // the search has to go on to the second.
    for (const char* title : {"缺檔", "水果", "果園"})
        catalogue.push_back({{"檔名", std::string(title) + ".json"}, {"版本", 1}, {"權限", "A1"}});
    json orchard = json::array({{{"Unit", 1}, {"A", "cider"}, {"C", "(n.) 蘋果酒"}}});
    return {{"data/version.json", catalogue.dump()},
            {"myClass", "A1"},
            {"data/水果.json", fruit.dump()},
            {"data/果園.json", orchard.dump()}};
}

struct Meanings : DicOnline {
    explicit Meanings(std::pair<int, int> shape = {360, 640})
        : DicOnline(std::nullopt, fruitBooks(), shape) {}
    // The name has to belong to text objects, as the cast is not checked at run time.
    std::vector<std::string> texts(const char* name) const {
        std::vector<std::string> out;
        for (const auto& t : h.findNamed(name))
            out.push_back(std::static_pointer_cast<engine::Text>(t)->text());
        return out;
    }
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
        // The loop below takes 20 headwords by index, so "ab" must have at least that many.
        const auto expected = app::suggestHeadwords("ab");
        for (size_t i = 0; i < 20; ++i) {
            auto text = std::dynamic_pointer_cast<engine::Text>(beginnings[i]);
            // The red letters are cut from the headword and not from the typed text, so "AB" gives
            // the same rows as "ab".
            EXPECT_EQ(text->text(), std::string(expected[i].substr(0, 2))) << "its own letters";
        }
    }
    // The hint depends on the field being empty, not on the rows being absent.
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
    // The submission is recorded as typed, though it is a mere beginning of "abandon", and goes to
    // the front.
    EXPECT_EQ(history(), (std::vector<std::string>{"abando", "abandon"}));
    closeOverlay();

    open();
    EXPECT_EQ(field->value, "") << "the last query is not kept";
    EXPECT_EQ(rows("historyRow"), 2u);
    ASSERT_TRUE(h.tapText("abandon"));
    EXPECT_EQ(loaded(), hosts::kCambridgeTw + "abandon");
    // "abandon" was looked up last and still stands second: a tap in the history does not move the
    // word.
    EXPECT_EQ(history(), (std::vector<std::string>{"abando", "abandon"})) << "order unchanged";
}

TEST_F(DicOnline, SubmissionsKeepTwentyAndTapsTwentyFive) {
    // before is the length of the stored history, tap picks a suggestion instead of submitting,
    // and after is the length that results.
    struct Case {
        int before;
        bool tap;
        const char* word;
        size_t after;
    };
    // A submission that would leave more than 20 words drops one: 20 + 1 - 1 = 20 and 25 + 1 - 1 =
    // 25. A known word first leaves its old place, so "w3" gives 25 - 1 + 1 - 1 = 24 and "w10"
    // gives 10 - 1 + 1 = 10. A tap cuts at 25 instead. "W1" keeps its capital.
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
            // The first suggestion for "abandon" has to be that very word, as the front of the
            // history is compared with it.
            ASSERT_TRUE(h.tapNamed("suggestionRow"));
        } else {
            field->submit();
        }
        const auto after = history();
        ASSERT_EQ(after.size(), c.after);
        EXPECT_EQ(after.front(), c.word);
        // A word submitted again moves to the front and leaves no second copy behind.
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
        // Not even an empty history is written: the document is still absent.
        EXPECT_EQ(h.document("saveResultsOffline.json"), std::nullopt);
    }
}

TEST_F(Meanings, AChineseTextListsTheFirst25RecordsOfTheFirstBookWhoseMeaningHoldsIt) {
    open();
    field->type("蘋果");
    EXPECT_FALSE(h.shows("請輸入想搜尋的單字"));
    EXPECT_EQ(rows("suggestionRow"), 0u);
    // Four named records and fruit5 to fruit25 make 25. "grape" is passed over, and fruit26 and
    // fruit27 lie beyond the limit.
    std::vector<std::string> words = {"apple", "pear", "apple", "apple pie"};
    for (int i = 5; i <= 25; ++i) words.push_back("fruit" + std::to_string(i));
    EXPECT_EQ(texts("meaningWord"), words) << "record order, repeats kept, the other book unread";
    EXPECT_EQ(rows("meaningRow"), 25u);
    // Phonetics only where a record has them ("." is none); the red marks
    // of the meaning are gone.
    EXPECT_EQ(texts("meaningPhonetics"), std::vector<std::string>{"[ˋæpḷ]"});
    EXPECT_EQ(texts("meaningText").at(0), "(n.) 蘋果，一種水果");

    struct Case {
        const char* typed;
        std::vector<std::string> words;
    };
    // The search stays with the first book that has a document, whether or not it holds a match,
    // so "蘋果酒" lists nothing although the second book has it.
    const Case cases[] = {
        {"蘋果%派", {"apple pie"}},  // "%" stands for a space
        {"葡萄", {"grape"}},
        {"果園", {"orchard"}},
        {"蘋果酒", {}},  // only in the second book
        {"香蕉", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->type(c.typed);
        EXPECT_EQ(texts("meaningWord"), c.words);
        EXPECT_FALSE(h.shows("請輸入想搜尋的單字"));
    }
    field->type("");
    EXPECT_EQ(rows("meaningRow"), 0u);
    EXPECT_TRUE(h.shows("請輸入想搜尋的單字"));
}

TEST_F(Meanings, ALongMeaningShrinksToItsRow) {
    open();
    field->type("果園");
    auto rowsShown = h.findNamed("meaningRow");
    auto meaning = std::static_pointer_cast<engine::Text>(h.findNamed("meaningText").at(0));
    ASSERT_EQ(rowsShown.size(), 1u);
    // The meaning starts at size 15 and may take 0.6 of the row's height: the smaller size shows
    // that it shrank, the height that it shrank enough.
    EXPECT_LT(meaning->size(), 15);
    EXPECT_LE(meaning->height(), 0.6 * rowsShown[0]->height() + 1e-9);
    EXPECT_LE(meaning->contentBounds().yMax, rowsShown[0]->contentBounds().yMax + 1e-9);
}

// Row heights follow the aspect factor and font sizes do not: on every
// screen shape the headword, its phonetics and the meaning keep to their row.
struct MeaningsAtShape : Meanings, ::testing::WithParamInterface<std::pair<int, int>> {
    // GetParam is static and its value is set before the fixture is made, so the base can already
    // be built from it.
    MeaningsAtShape() : Meanings(GetParam()) {}
};

TEST_P(MeaningsAtShape, TheTextsOfARowKeepToIt) {
    open();
    // The first query gives 25 rows of mostly short meanings, the second a single row with the
    // long meaning and no phonetics.
    for (const char* query : {"蘋果", "果園"}) {
        field->type(query);
        const auto rowsShown = h.findNamed("meaningRow");
        ASSERT_FALSE(rowsShown.empty());
        for (const char* name : {"meaningWord", "meaningPhonetics", "meaningText"}) {
            for (const auto& found : h.findNamed(name)) {
                // A meaning still too tall after its 15 steps may pass its row.
                auto text = std::static_pointer_cast<engine::Text>(found);
                // 15 - 15 * 0.5 is 7.5, where the shrinking ends. Texts without a wrap width are
                // checked at any size.
                if (text->wrapWidth() > 0 && text->size() <= 15 - 15 * 0.5) continue;
                const engine::Bounds b = text->contentBounds();
                const double middle = (b.yMin + b.yMax) / 2;
                // The row is found by the middle of the text, so a text that sticks out still
                // meets its own row and fails against its edges. The upper edge counts as inside
                // and the lower one does not, so a middle on a shared border belongs to one row.
                auto row = std::find_if(rowsShown.begin(), rowsShown.end(), [&](const auto& r) {
                    return r->contentBounds().yMin <= middle && middle < r->contentBounds().yMax;
                });
                ASSERT_NE(row, rowsShown.end()) << query << " " << name;
                EXPECT_GE(b.yMin, (*row)->contentBounds().yMin - 1e-9) << query << " " << name;
                EXPECT_LE(b.yMax, (*row)->contentBounds().yMax + 1e-9) << query << " " << name;
            }
        }
    }
}

// Height over width runs from 1.33 (768 x 1024) to 2.22 (1440 x 3200).
INSTANTIATE_TEST_SUITE_P(Shapes, MeaningsAtShape,
                         ::testing::Values(std::pair{360, 640}, std::pair{768, 1024},
                                           std::pair{1080, 2340}, std::pair{1440, 3200}));

TEST_F(Meanings, AMeaningRowLooksUpItsHeadwordAsATappedSuggestion) {
    struct Case {
        int before;
        size_t after;
    };
    // A tap cuts at 25, so 25 + 1 comes back to 25 while 20 + 1 stays 21; a submission would have
    // cut that to 20.
    for (const Case& c : {Case{0, 1}, Case{25, 25}, Case{20, 21}}) {
        SCOPED_TRACE(c.before);
        h.writeDocument("saveResultsOffline.json", historyOf(c.before));
        open();
        field->type("葡萄");
        ASSERT_TRUE(h.tapNamed("meaningRow"));
        EXPECT_FALSE(field->focused);
        EXPECT_EQ(loaded(), hosts::kCambridgeTw + "grape");
        const auto after = history();
        EXPECT_EQ(after.size(), c.after);
        EXPECT_EQ(after.front(), "grape");
        closeOverlay();
    }
    // The submission of a Chinese text still looks nothing up.
    open();
    field->type("蘋果");
    field->submit();
    // Had the Chinese text been recorded, it would stand in front of "grape".
    EXPECT_EQ(history().front(), "grape");
}

TEST_F(DicOnline, AChineseTextWithoutBooksListsNothing) {
    open();
    field->type("蘋果");
    // The fixture is given no documents here, so there is no book to search; the hint stays away
    // because the field holds text.
    EXPECT_EQ(rows("meaningRow"), 0u);
    EXPECT_FALSE(h.shows("請輸入想搜尋的單字"));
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
    // After NO the button has to ask again; answer 1 is YES, which empties both the rows and the
    // stored history.
    ASSERT_TRUE(h.tapNamed("clearHistory"));
    h.alerts.answer(1);
    EXPECT_EQ(rows("historyRow"), 0u);
    EXPECT_TRUE(h.shows("請輸入想搜尋的單字"));
    EXPECT_EQ(history(), std::vector<std::string>{});
}

TEST_F(Gathered, AHeartTogglesTheOwnListAndOpensNothing) {
    open();
    // Index 2 is "w3", as rows stand in stored order. The heart lies on a row that looks its word
    // up, so an empty loaded() shows that the row did not act.
    ASSERT_TRUE(h.tapNamed("historyHeart", 2));
    EXPECT_EQ(loaded(), "");
    EXPECT_EQ(json::parse(*h.document("customWords.json"))[0]["A"], "w3");
    h.advance(40);
    ASSERT_TRUE(h.tapNamed("historyHeart", 2));
    // Taking the last word out leaves an empty array, not an absent document.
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
    // The overlay has begun to close but is not gone yet; the touches below fall into this span,
    // which the advance after them ends.
    ASSERT_TRUE(overlay.isWebClosing);
    const size_t views = h.webViews.size();
    auto row = h.findNamed("suggestionRow").at(0)->contentBounds();
    const double x = (row.xMin + row.xMax) / 2, y = (row.yMin + row.yMax) / 2;
    h.touch(engine::TouchEvent::Phase::Began, x, y);
    h.touch(engine::TouchEvent::Phase::Ended, x, y);
    EXPECT_EQ(h.webViews.size(), views) << "a tap while closing does nothing";
    EXPECT_EQ(history(), std::vector<std::string>{"abandon"});
    h.advance(60);
    // The focus returns once the closing is over, with the whole query selected so that typing
    // replaces it.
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
    // The screen's input is removed when the screen is left, so no call to bring up its keyboard
    // may stay behind in the shared state.
    EXPECT_EQ(h.app->state.shell.showKeyBoard, nullptr);
    EXPECT_TRUE(field->removed);
}

}  // namespace
