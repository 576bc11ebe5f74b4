#include <gtest/gtest.h>

#include <cmath>

#include "literalScan.h"
#include "lookup/dicState.h"
#include "lookup/lookupIndex.h"
#include "lookupFixture.h"

using namespace lookup_fixture;
using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

// The fixture class A1 sees every fixture book; a book of class B2 that the
// catalogue lists between them, full of words that would match, it does not.
json catalogue() {
    json entries = json::array();
    std::vector<std::string> listed = titles();
    listed.insert(listed.begin() + 1, "別班");
    for (const std::string& title : listed) {
        json entry = {{"檔名", title + ".json"}, {"版本", 1}};
        entry["權限"] = title == "別班" ? "B2" : "A1,B2";
        entries.push_back(entry);
    }
    entries.push_back({{"檔名", "parts_of_speech.json"}, {"版本", 1}});
    return entries;
}

HarnessOptions classA1() {
    HarnessOptions o;
    o.documents["data/version.json"] = catalogue().dump();
    o.documents["myClass"] = "A1";
    return o;
}

struct Dic : ::testing::Test {
    explicit Dic(HarnessOptions o = classA1()) : h(std::move(o)) {
        writeBooks(h);
        h.writeDocument("data/別班.json",
                        bookOf({word("apple", "(n.) 別班的蘋果"), word("stand", "(v.) 別班"),
                                word("read", "(v.) 別班")}));
        open();
    }
    void open() {
        h.engine->scenes().gotoScene("dic");
        h.advance(10);
        ASSERT_EQ(h.scene(), "dic");
    }
    void type(const std::string& query) {
        h.lastTextInput()->type(query);
        h.advance(10);
    }
    // Each row as shown: the red part, a bar, the rest.
    std::vector<std::string> rows() const {
        auto typed = h.findNamed("dicTyped"), rest = h.findNamed("dicRest");
        EXPECT_EQ(typed.size(), rest.size());
        std::vector<std::string> out;
        for (size_t i = 0; i < typed.size() && i < rest.size(); ++i)
            out.push_back(std::static_pointer_cast<engine::Text>(typed[i])->text() + "|" +
                          std::static_pointer_cast<engine::Text>(rest[i])->text());
        return out;
    }
    // What the rows of the full scan of the class's books would show.
    std::vector<std::string> scanned(const std::string& query) {
        std::vector<std::string> out;
        for (const app::LookupRow& r : literal::scan(literal::bookPool(*h.app, titles()), query))
            out.push_back(r.word->A.substr(0, r.redBytes) + "|" + r.word->A.substr(r.redBytes));
        return out;
    }
    Harness h;
};

}  // namespace

TEST_F(Dic, ListsWhatTheFullScanOfTheClassBooksListsForEachQuery) {
    EXPECT_EQ(h.app->state.shell.previousPage, "level0");
    const struct {
        const char* query;
        size_t rows;  // as the cap and the repeats leave them
    } cases[] = {
        {"st", 18},    // 12 of the first book (one repeat), 8 of the second (one repeat)
        {"re", 19},    // the first 20 matches are of the first book; "read" repeats
        {"RE", 19},    // the case of the query does not matter
        {"App", 5},    // "apple", "Apple", "APPLE pie", "applied", "apply"
        {"can'", 2},   // the apostrophe as typed: "can't" and "can''t"
        {"can''", 1},  // two in a row find only the headword that holds two
        {"look%", 1},  // "%" stands for a space
        {"zo", 3},     // "Zoë", "ZOË", then the second book's "zoo"
        {"qqq", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        type(c.query);
        EXPECT_EQ(rows(), scanned(c.query));
        EXPECT_EQ(rows().size(), c.rows);
    }
    // The class B2 book, listed second, would put its "stand" first.
    type("st");
    EXPECT_EQ(rows().front(), "st|and");
    EXPECT_EQ(h.findNamed("dicRow").size(), 18u);
}

TEST_F(Dic, RedPartKeepsTheHeadwordsCaseInTheThemesRed) {
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        h.app->state.theme.mainBgColor = dark ? 0.095 : 1;
        open();
        type("aPP");
        ASSERT_EQ(rows(), (std::vector<std::string>{"app|le", "App|le", "APP|LE pie", "app|lied",
                                                    "app|ly"}));
        auto typed = std::static_pointer_cast<engine::Text>(h.findNamed("dicTyped")[1]);
        auto rest = std::static_pointer_cast<engine::Text>(h.findNamed("dicRest")[1]);
        EXPECT_EQ(*typed->fill, (engine::Color{dark ? 0.8 : 0.7, 0.2, 0.2, 0.85}));
        EXPECT_EQ(*rest->fill, engine::Color::grey(std::abs(1 - (dark ? 0.095 : 1) - 0.2)));
        // The rest begins where the red part ends.
        EXPECT_NEAR(rest->contentBounds().xMin, typed->contentBounds().xMax, 1e-6);
    }
}

TEST_F(Dic, HintAndClearButtonFollowTheQuery) {
    auto clear = h.findNamed("dicClear");
    ASSERT_EQ(clear.size(), 1u);
    EXPECT_EQ(clear[0]->alpha, 0) << "hidden while the query is empty";
    EXPECT_TRUE(h.shows("請輸入想搜尋的單字"));
    EXPECT_TRUE(h.lastTextInput()->focused);

    type("ap");
    EXPECT_EQ(clear[0]->alpha, 1);
    EXPECT_FALSE(h.shows("請輸入想搜尋的單字"));
    EXPECT_FALSE(rows().empty());
    type("");  // the last character deleted
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(h.shows("請輸入想搜尋的單字"));
    EXPECT_EQ(clear[0]->alpha, 0);

    type("ap");
    h.lastTextInput()->focused = false;
    ASSERT_TRUE(h.tapNamed("dicClear"));
    h.advance(10);
    EXPECT_EQ(h.lastTextInput()->value, "");
    EXPECT_TRUE(h.lastTextInput()->focused);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(h.shows("請輸入想搜尋的單字"));
    EXPECT_EQ(clear[0]->alpha, 0);

    type("ap");
    h.lastTextInput()->submit();
    EXPECT_FALSE(h.lastTextInput()->focused) << "return hides the keyboard";
}

TEST_F(Dic, CardOfARowHoldsThatRecordAloneAndBackRestoresTheQuery) {
    type("Re");
    const std::vector<std::string> before = rows();
    ASSERT_GE(before.size(), 3u);
    ASSERT_TRUE(h.tapNamed("dicRow", 2));
    h.advance(10);
    ASSERT_EQ(h.scene(), "words1");
    const app::StudyState& st = h.app->state.study;
    ASSERT_EQ(st.showWords.size(), 1u);
    EXPECT_EQ(st.showWords[0]->A, "react");
    EXPECT_EQ(st.showWords[0]->C, "(v.) 字首 re");
    EXPECT_EQ(st.levelSelect2, 1);
    EXPECT_EQ(h.app->state.shell.previousPage, "dic");
    EXPECT_EQ(h.app->moduleState<app::DicState>().lastSearch, "Re");
    EXPECT_TRUE(h.lastTextInput()->removed);
    EXPECT_TRUE(h.shows("react"));

    ASSERT_TRUE(h.tapNamed("backBtn"));
    h.advance(10);
    ASSERT_EQ(h.scene(), "dic");
    auto field = h.lastTextInput();
    EXPECT_EQ(field->value, "Re");
    EXPECT_EQ(field->selected, "Re");
    EXPECT_TRUE(field->focused);
    EXPECT_TRUE(rows().empty()) << "the search runs 100 ms later";
    h.advance(100);
    EXPECT_EQ(rows(), before);

    // A later entry from the home screen shows the same query.
    h.engine->scenes().gotoScene("level0");
    h.advance(10);
    open();
    h.advance(100);
    EXPECT_EQ(h.lastTextInput()->value, "Re");
    EXPECT_EQ(rows(), before);
}

TEST_F(Dic, MeaningQueryListsRecordsWhoseMeaningHoldsItAndOpensThem) {
    type("蘋果");
    auto rest = h.findNamed("dicRest");
    std::vector<std::string> words;
    for (const auto& r : rest) words.push_back(std::static_pointer_cast<engine::Text>(r)->text());
    EXPECT_EQ(words, (std::vector<std::string>{"apple", "Apple", "APPLE pie"}));
    EXPECT_FALSE(h.shows("請輸入想搜尋的單字"));
    ASSERT_TRUE(h.tapNamed("dicRow", 1));
    h.advance(10);
    ASSERT_EQ(h.scene(), "words1");
    ASSERT_EQ(h.app->state.study.showWords.size(), 1u);
    EXPECT_EQ(h.app->state.study.showWords[0]->C, "(n.) 蘋果公司");
}

struct DicWithoutBooks : Dic {
    static HarnessOptions noCatalogue() {
        HarnessOptions o;
        o.documents["data/version.json"] = "{not json";
        o.documents["myClass"] = "A1";
        return o;
    }
    DicWithoutBooks() : Dic(noCatalogue()) {}
};

TEST_F(DicWithoutBooks, OpensAndListsNothing) {
    type("a");
    EXPECT_TRUE(rows().empty());
    type("蘋");
    EXPECT_TRUE(rows().empty());
}
