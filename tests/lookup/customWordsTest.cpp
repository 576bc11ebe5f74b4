/*
 * Checks the own word list in customWords.json through a harness that runs the app: the toggle
 * that adds and removes words, the list screen and the edit screen. Most checks act on the screen
 * and then compare the document with what is shown. The fixtures build on each other: CustomWords
 * starts at level0 and opens the list, ThreeWords puts three entries in the document first, and
 * Editor goes on to the edit screen and picks up its two inputs. Rows are built when the list is
 * entered, so a document has to be written before open() to be seen.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../app/dictionaryHosts.h"
#include "../app/screenPixels.h"
#include "engine/widgets/scrollView.h"
#include "lookup/customWordList.h"
#include "support/harness.h"
#include "support/listDrags.h"
#include "support/testScreen.h"

using engine::TouchEvent;
using testing_support::addTestScreen;
using testing_support::Harness;
using testing_support::HarnessOptions;
using json = nlohmann::json;

namespace {

// A class with one book whose headwords begin alike, and an own list.
HarnessOptions options(const std::string& customWords = "") {
    HarnessOptions o = dictionary_hosts::options();
    // "Cat" stands before "cat" with other phonetics, so an added "cat" shows which of the two
    // records was taken; "category" stands before both to catch a match by beginning.
    o.documents = {
        {"data/version.json", R"([{"檔名": "pool.json", "版本": 1}])"},
        {"data/pool.json",
         R"([{"Unit": 1, "A": "category", "B": "ˋkætə͵gorɪ", "C": "(n.) 種類"},
             {"Unit": 1, "A": "Cat", "B": "kæt", "C": "(n.) 貓"},
             {"Unit": 1, "A": "cat", "B": "kæt2", "C": "(n.) 第二隻貓"},
             {"Unit": 1, "A": "dog", "B": "dɔg", "C": "(n.) 狗"}])"},
    };
    // Without customWords the document is absent, which is a different start from an empty array.
    if (!customWords.empty()) o.documents["customWords.json"] = customWords;
    return o;
}

// An absent document gives a JSON null, not an empty array; text that is not valid JSON makes the
// parse throw and fails the test.
json entries(Harness& h) {
    auto text = h.document("customWords.json");
    return text ? json::parse(*text) : json();
}

struct CustomWords : ::testing::Test {
    explicit CustomWords(const std::string& list = "") : h(options(list)) {
        // level0 is entered first, so the list screen has a page to go back to.
        addTestScreen(h, "dicOnline", "level0");
        h.engine->scenes().gotoScene("level0");
        h.advance(10);
    }
    // An ASSERT that fails here ends this helper and not the test that called it.
    void open() {
        h.engine->scenes().gotoScene("customWords");
        h.advance(10);
        ASSERT_EQ(h.scene(), "customWords");
    }
    // Where a text stands on screen: rows place theirs in their own groups.
    double top(const std::string& text) const { return h.findText(text)->contentBounds().yMin; }
    // The heart of the row that shows `word`, filled or not.
    bool heartFilled(const std::string& word) const {
        // A heart belongs to the word whose text has the same parent group. Its first child is the
        // filled shape, whose visibility is the answer. A word without a row ends in the throw, so
        // a missing row cannot pass for an empty heart.
        auto text = h.findText(word);
        for (const auto& group : h.findNamed("customWordHeart"))
            if (text && group->parent() == text->parent())
                return std::static_pointer_cast<engine::Group>(group)->children().at(0)->isVisible;
        throw std::runtime_error("no heart beside " + word);
    }
    // One flag per heart, in the order in which the harness finds them; a heart that is no group
    // counts as unfilled.
    std::vector<bool> hearts() const {
        std::vector<bool> filled;
        for (const auto& group : h.findNamed("customWordHeart")) {
            auto g = std::dynamic_pointer_cast<engine::Group>(group);
            filled.push_back(g && g->children().at(0)->isVisible);
        }
        return filled;
    }

    Harness h;
};

// The entries differ in what they hold: a word alone, a word with phonetics and note, and a word
// with phonetics and an empty note.
struct ThreeWords : CustomWords {
    ThreeWords()
        : CustomWords(R"([{"A": "new"}, {"A": "middle", "B": "ˋmɪdḷ", "C": "(adj.) 中間的"},
                          {"A": "old", "B": "old-b", "C": ""}])") {}
};

// The number 7 and the entry without a word are there to show that the toggles step over them and
// write them back.
TEST(CustomWordToggle, AddsAtTheFrontRemovesByExactWordAndFillsOnlyFromAnExactMatch) {
    Harness h(options(R"([{"A": "dog"}, 7, {"B": "no word"}])"));
    using app::ToggleResult;
    // "cat" takes the first record that is "cat" with ASCII case ignored,
    // never "category", which merely begins with it.
    EXPECT_EQ(app::toggleCustomWord(*h.app, "cat"), ToggleResult::Added);
    // The phonetics are those of "Cat", the earlier record, while the entry keeps the word as it
    // was given.
    EXPECT_EQ(entries(h)[0], (json{{"A", "cat"}, {"B", "kæt"}, {"C", "(n.) 貓"}}));
    EXPECT_EQ(app::toggleCustomWord(*h.app, "cate"), ToggleResult::Added);
    EXPECT_EQ(entries(h)[0], (json{{"A", "cate"}})) << "no record is \"cate\"";
    EXPECT_EQ(app::toggleCustomWord(*h.app, "Dog"), ToggleResult::Added)
        << "the list compares byte for byte";
    // The note comes from the book's "dog", because the book is searched with case ignored
    // although the list is not.
    EXPECT_EQ(entries(h)[0]["C"], "(n.) 狗");
    EXPECT_EQ(app::toggleCustomWord(*h.app, "dog"), ToggleResult::Removed);
    EXPECT_EQ(entries(h), json::parse(R"([{"A": "Dog", "B": "dɔg", "C": "(n.) 狗"},
        {"A": "cate"}, {"A": "cat", "B": "kæt", "C": "(n.) 貓"}, 7, {"B": "no word"}])"))
        << "other elements are kept as they stand";

    // The record set to 1 turns the filling off. "cat" is still in the list here, so the first
    // toggle takes the filled entry out and the second puts in the word alone.
    h.app->saveRecord("autoInputMyWords", 1);
    EXPECT_EQ(app::toggleCustomWord(*h.app, "cat"), ToggleResult::Removed);
    EXPECT_EQ(app::toggleCustomWord(*h.app, "cat"), ToggleResult::Added);
    EXPECT_EQ(entries(h)[0], (json{{"A", "cat"}})) << "auto-fill off";
}

TEST(CustomWordToggle, AnUnreadableListIsMovedAsideBeforeTheFirstSave) {
    Harness h(options("{not json"));
    EXPECT_EQ(app::toggleCustomWord(*h.app, "dog"), app::ToggleResult::Added);
    EXPECT_EQ(h.document("customWords.json.bad"), "{not json");
    // The list starts again from nothing, so its one entry is the word just added.
    EXPECT_EQ(entries(h).size(), 1u);
}

TEST_F(CustomWords, AnEmptyListWelcomesAndPointsAtTheOnlineDictionary) {
    open();
    EXPECT_EQ(h.app->state.shell.previousPage, "level0");
    EXPECT_TRUE(h.shows("自訂單字"));
    EXPECT_TRUE(h.shows("歡迎使用自訂單字"));
    EXPECT_TRUE(h.shows("可從線上字典的搜尋紀錄中新增單字喔"));
    auto arrow = h.findNamed("welcomeArrow");
    ASSERT_EQ(arrow.size(), 1u);
    EXPECT_EQ(arrow[0]->rotation, 45);
    EXPECT_TRUE(h.findNamed("customWordRow").empty());
    ASSERT_TRUE(h.tapNamed("toDicOnline"));
    EXPECT_EQ(h.scene(), "dicOnline");
}

TEST_F(CustomWords, TheWelcomeArrowReadsOnTheBackgroundLightAndDark) {
    for (double grey : {1.0, 0.095}) {
        SCOPED_TRACE(grey);
        // Theme and system get the same grey before open() builds the scene, so that the arrow is
        // drawn for the background it lies on.
        h.app->state.theme.mainBgColor = grey;
        h.system.setBackgroundGrey(grey);
        open();
        auto arrow = h.findNamed("welcomeArrow");
        ASSERT_EQ(arrow.size(), 1u);
        const QImage screen = screen_pixels::painted(h);
        const QRect box = screen_pixels::devicePixels(screen, arrow[0]->contentBounds());
        ASSERT_FALSE(box.isEmpty());
        // Grey 1.0 becomes 255 and 0.095 becomes 24 (24.225 rounded), the channel value of a bare
        // background pixel.
        const int level = static_cast<int>(std::lround(grey * 255));
        int strongest = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                strongest = std::max(strongest, screen_pixels::channelDistance(
                                                    screen.pixel(x, y), qRgb(level, level, level)));
        // The strongest pixel decides, since the box around the arrow holds background as well.
        EXPECT_GT(strongest, 120) << "the arrow stands out from the background";
        h.engine->scenes().gotoScene("level0");
        h.advance(10);
    }
}

TEST_F(ThreeWords, RowsInFileOrderWithPhoneticsAndNotes) {
    open();
    EXPECT_EQ(h.findNamed("customWordRow").size(), 3u);
    EXPECT_TRUE(h.findText("[ˋmɪdḷ]"));
    EXPECT_TRUE(h.findText("[old-b]"));
    // "middle" and "old" have phonetics; "new" has none and gets no brackets.
    EXPECT_EQ(h.findNamed("customWordPhonetics").size(), 2u);
    EXPECT_EQ(h.findNamed("customWordNote").size(), 1u) << "an empty note shows nothing";
    // A smaller value is higher on the screen.
    EXPECT_LT(top("new"), top("middle"));
    EXPECT_LT(top("middle"), top("(adj.) 中間的"));
    EXPECT_EQ(hearts(), (std::vector<bool>{true, true, true}));
}

TEST_F(CustomWords, ALongNoteShrinksToFitItsRow) {
    std::string note;
    // Twelve times 11 characters make a note of 132, too long for the row at full size.
    for (int i = 0; i < 12; ++i) note += "這是一段很長很長的註釋";
    h.writeDocument("customWords.json", json::array({{{"A", "long"}, {"C", note}}}).dump());
    open();
    auto text = h.findText(note);
    ASSERT_TRUE(text);
    EXPECT_LT(text->size(), 14);
    // Twenty steps of 0.6 down from 14 end at 2; the 1e-9 takes up the rounding of repeated
    // subtraction.
    EXPECT_GE(text->size(), 14 - 20 * 0.6 - 1e-9);
}

TEST_F(ThreeWords, ARowSpeaksButItsMagnifierOnlyLooksUp) {
    open();
    const size_t before = h.speech.spoken.size();  // the start-up's warm-up
    ASSERT_TRUE(h.tapText("middle"));
    ASSERT_EQ(h.speech.spoken.size(), before + 1);
    EXPECT_EQ(h.speech.spoken.back().text, "middle");
    // Index 1 is the row of "middle". The magnifier lies on a row that speaks when tapped, so a
    // tap let through would raise the count.
    ASSERT_TRUE(h.tapNamed("customWordLookUp", 1));
    EXPECT_EQ(h.speech.spoken.size(), before + 1) << "the tap lock keeps the row quiet";
    ASSERT_TRUE(h.lastWebView());
    EXPECT_EQ(h.lastWebView()->loaded.back(), dictionary_hosts::kCambridgeTw + "middle");
    h.backKey();
    h.advance(40);
    ASSERT_TRUE(h.tapText("old"));
    EXPECT_EQ(h.speech.spoken.back().text, "old");
}

// A touch on a row or on one of its buttons that moves more than 10 units,
// sideways too, goes to the list: it scrolls, and the row does not speak nor
// the button act.
TEST_F(CustomWords, ATouchThatMovesMoreThanTenUnitsIsTheListsAndNoTap) {
    json list = json::array();
    for (int i = 0; i < 20; ++i) list.push_back({{"A", "word" + std::to_string(i)}});
    // Looks the list up at each call, because the screen is opened again between drags and a kept
    // pointer would show the offset of an earlier list.
    const auto offset = [this] {
        return std::static_pointer_cast<engine::ScrollView>(h.findNamed("customWordsList").at(0))
            ->contentOffsetY();
    };
    const auto centre = [](const engine::ObjectPtr& object) {
        const engine::Bounds b = object->contentBounds();
        return engine::Point{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    };
    for (const auto& drag : testing_support::tapCancellingDrags()) {
        SCOPED_TRACE(drag.name);
        // Written anew for each drag, since a drag that still counts as a tap takes word2 out
        // further down.
        h.writeDocument("customWords.json", list.dump());
        h.engine->scenes().gotoScene("level0");
        h.advance(10);
        open();
        const size_t spoken = h.speech.spoken.size();
        testing_support::dragAlong(h, centre(h.findText("word2")), drag, offset);
        // drag.opens marks the drags that still count as a tap: these make the row speak once, the
        // others not at all.
        EXPECT_EQ(h.speech.spoken.size(), spoken + (drag.opens ? 1 : 0));

        // The first drag may have scrolled the list, so the heart is tried on a list opened again.
        h.engine->scenes().gotoScene("level0");
        h.advance(10);
        open();
        testing_support::dragAlong(h, centre(h.findNamed("customWordHeart").at(2)), drag, offset);
        EXPECT_EQ(entries(h).size(), drag.opens ? 19u : 20u) << "the heart took the word out";
    }
}

TEST_F(ThreeWords, AHeartTakesTheWordOutKeepsItsRowAndPutsItBackAsNew) {
    open();
    const size_t spoken = h.speech.spoken.size();
    // The second heart is that of "middle". The entry leaves the document at once while the row
    // stays, so the same heart can put the word back.
    ASSERT_TRUE(h.tapNamed("customWordHeart", 1));
    EXPECT_EQ(h.speech.spoken.size(), spoken);
    EXPECT_EQ(hearts(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(h.findNamed("customWordRow").size(), 3u) << "the row stays";
    EXPECT_EQ(entries(h), json::parse(R"([{"A": "new"}, {"A": "old", "B": "old-b", "C": ""}])"));

    // The icon looks for its entry by word, finds none and opens nothing.
    ASSERT_TRUE(h.tapNamed("customWordEdit", 1));
    EXPECT_EQ(h.scene(), "customWords") << "its entry has gone";

    h.advance(40);
    ASSERT_TRUE(h.tapNamed("customWordHeart", 1));
    EXPECT_EQ(hearts(), (std::vector<bool>{true, true, true}));
    // The book has no "middle", so the filling finds nothing and the entry comes back with its
    // word alone.
    EXPECT_EQ(entries(h)[0], (json{{"A", "middle"}})) << "a new entry, its texts gone";

    // The rows keep the order they were built in; the new first place shows when the screen is
    // entered again.
    h.engine->scenes().gotoScene("level0");
    h.advance(10);
    open();
    EXPECT_LT(top("middle"), top("new")) << "at the top on the next visit";
}

TEST_F(CustomWords, AHeartKeepsWhatItShowsWhenItsRowIsDrawnAgain) {
    json list = json::array();
    for (int i = 0; i < 60; ++i) list.push_back({{"A", "word" + std::to_string(i)}});
    h.writeDocument("customWords.json", list.dump());
    open();
    ASSERT_TRUE(h.tapNamed("customWordHeart", 0));
    EXPECT_FALSE(heartFilled("word0"));
    // Far down, so that the first rows are let go, and back up.
    for (int i = 0; i < 8; ++i) h.drag({100, 400}, {100, 100});
    h.advance(2000);
    // Shows that the first rows really were let go. Had word0 stayed, its heart would not have
    // been drawn again and the checks below would prove nothing.
    EXPECT_FALSE(h.findText("word0"));
    for (int i = 0; i < 8; ++i) h.drag({100, 100}, {100, 400});
    h.advance(2000);
    ASSERT_TRUE(h.findText("word0"));
    EXPECT_FALSE(heartFilled("word0"));
    // A neighbour that was drawn again in the same way is still filled, so the empty heart is no
    // side effect of the scrolling.
    EXPECT_TRUE(heartFilled("word1"));
}

TEST_F(ThreeWords, TheEditIconFindsTheEntryByItsWord) {
    open();
    // Another screen's change since the build: "old" is now first.
    h.writeDocument("customWords.json", R"([{"A": "old"}, {"A": "new"}, {"A": "middle"}])");
    // The third icon was built for "old". Positions count from 1, so the search by word gives 1;
    // the row's former place, 3, would open "middle".
    ASSERT_TRUE(h.tapNamed("customWordEdit", 2));
    EXPECT_EQ(h.scene(), "customWordsEdit");
    EXPECT_EQ(h.app->state.lookup.select2, 1);
    EXPECT_TRUE(h.shows("old"));
}

struct Editor : ThreeWords {
    // Rows count from 0 here. The harness keeps the inputs of scenes already left, so removed ones
    // are passed over; of the two that remain, the multiline one is the note and the other the
    // phonetics.
    void edit(size_t row) {
        open();
        ASSERT_TRUE(h.tapNamed("customWordEdit", row));
        h.advance(10);
        ASSERT_EQ(h.scene(), "customWordsEdit");
        for (const auto& input : h.textInputs)
            if (!input->removed) (input->multiline ? box : field) = input;
        ASSERT_TRUE(field && box);
    }
    // The button counts as hidden both when it is absent and when its alpha is 0.
    bool saveShown() const {
        auto b = h.findNamed("saveEdit");
        return !b.empty() && b[0]->alpha > 0;
    }

    std::shared_ptr<testing_support::FakeTextInput> field, box;
};

TEST_F(Editor, ShowsTheEntryAndSavesOnlyWhatWasEdited) {
    edit(1);
    EXPECT_EQ(h.app->state.shell.previousPage, "customWords");
    EXPECT_TRUE(h.shows("單字編輯"));
    EXPECT_TRUE(h.shows("middle"));
    EXPECT_EQ(field->value, "ˋmɪdḷ");
    EXPECT_EQ(box->value, "(adj.) 中間的");
    EXPECT_EQ(field->placeholder, "未輸入");
    EXPECT_EQ(field->fontSize, 18);
    EXPECT_EQ(box->fontSize, 22);
    EXPECT_FALSE(saveShown());

    box->type("(adj.) 在中間");
    EXPECT_TRUE(saveShown());
    ASSERT_TRUE(h.tapNamed("saveEdit"));
    EXPECT_EQ(h.sound.played.back().path, "sound/btn.mp3");
    // After a save the edit counts as stored, so the button hides and the way back asks nothing.
    EXPECT_FALSE(saveShown());
    EXPECT_EQ(h.scene(), "customWordsEdit") << "the screen stays";
    EXPECT_EQ(entries(h)[1], (json{{"A", "middle"}, {"B", "ˋmɪdḷ"}, {"C", "(adj.) 在中間"}}));

    // An emptied field is stored as an empty "B"; the key stays in the entry.
    field->type("");
    ASSERT_TRUE(h.tapNamed("saveEdit"));
    EXPECT_EQ(entries(h)[1]["B"], "");
    EXPECT_EQ(entries(h)[0], (json{{"A", "new"}})) << "the others as they were";
    ASSERT_TRUE(h.tapNamed("backBtn"));
    EXPECT_EQ(h.scene(), "customWords") << "after a save back leaves at once";
    EXPECT_EQ(h.findNamed("customWordPhonetics").size(), 1u) << "no brackets for an empty B";
}

TEST_F(Editor, BackWithUnsavedEditsAsksByArrowAndByKey) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "back arrow");
        edit(0);
        field->type("nju");
        // The cast gives both branches the type void, as the conditional operator needs here.
        auto back = [&] { byKey ? h.backKey() : (void)h.tapNamed("backBtn"); };
        // Counted in each round, as the alerts of the first round are still in the list in the
        // second.
        const size_t shown = h.alerts.shown.size();
        back();
        ASSERT_EQ(h.alerts.shown.size(), shown + 1);
        const auto& request = h.alerts.shown.back().request;
        EXPECT_EQ(request.title, "尚未儲存");
        EXPECT_EQ(request.message, "確定返回上一頁嗎 ?");
        EXPECT_EQ(request.buttons, (std::vector<std::string>{"NO", "YES"}));
        h.alerts.answer(0);
        EXPECT_EQ(h.scene(), "customWordsEdit");
        EXPECT_EQ(field->value, "nju") << "NO keeps the edits";
        // NO must not use the question up: the same way back has to ask again.
        back();
        h.alerts.answer(1);
        EXPECT_EQ(h.scene(), "customWords");
        EXPECT_EQ(entries(h)[0], (json{{"A", "new"}})) << "YES leaves without saving";
        // The back key now belongs to the list screen; a handler left by the editor would ask
        // again instead of going to level0.
        h.backKey();
        EXPECT_EQ(h.scene(), "level0") << "no question is left behind";
    }
}

TEST_F(Editor, APositionThatNamesNoEntryOpensAnEmptyEditorThatSavesNothing) {
    edit(0);
    h.engine->scenes().gotoScene("customWords");
    h.advance(10);
    const std::string before = *h.document("customWords.json");
    // The three entries have the positions 1 to 3, so 0 and 4 lie just outside and -1 covers
    // negative numbers.
    for (int position : {0, 4, -1}) {
        h.app->state.lookup.select2 = position;
        h.engine->scenes().gotoScene("customWordsEdit");
        h.advance(10);
        ASSERT_EQ(h.scene(), "customWordsEdit");
        h.textInputs.back()->type("x");
        // The tap has to land on the button, or the unchanged document would prove nothing.
        ASSERT_TRUE(h.tapNamed("saveEdit"));
        EXPECT_EQ(*h.document("customWords.json"), before);
        h.engine->scenes().gotoScene("customWords");
        h.advance(10);
    }
}

// The white "儲存" of the button lies on the grey word under it, inside the
// title bar, whatever the screen's shape: the bar shows there is something
// to save.
TEST(CustomWordsEditShape, TheSaveButtonShowsOnTheGreyWordAfterAnEdit) {
    for (auto [width, height] : {std::pair{360, 640}, {768, 1024}, {1080, 2340}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        HarnessOptions o = options(R"([{"A": "new"}])");
        o.deviceWidth = width;
        o.deviceHeight = height;
        Harness h(o);
        // Names the first entry directly, so the editor opens without a visit to the list.
        h.app->state.lookup.select2 = 1;
        h.engine->scenes().gotoScene("customWordsEdit");
        h.advance(10);
        ASSERT_EQ(h.scene(), "customWordsEdit");
        // Keeps the order of visibleTexts, on which the checks below rely: the grey word first,
        // the white one second.
        auto saveTexts = [&] {
            std::vector<std::shared_ptr<engine::Text>> out;
            for (const auto& t : h.visibleTexts())
                if (t->text() == "儲存") out.push_back(t);
            return out;
        };
        ASSERT_EQ(saveTexts().size(), 1u) << "only the grey word before an edit";
        h.textInputs.back()->type("x");
        auto texts = saveTexts();
        ASSERT_EQ(texts.size(), 2u);
        const engine::Bounds grey = texts[0]->contentBounds();
        const engine::Bounds white = texts[1]->contentBounds();
        EXPECT_EQ(*texts[1]->fill, engine::Color::grey(1));
        // With all four sides equal the white word covers the grey one, so no grey edge shows
        // beside it.
        EXPECT_NEAR(white.xMin, grey.xMin, 1e-9);
        EXPECT_NEAR(white.yMin, grey.yMin, 1e-9);
        EXPECT_NEAR(white.xMax, grey.xMax, 1e-9);
        EXPECT_NEAR(white.yMax, grey.yMax, 1e-9);
        EXPECT_LE(white.xMax, 320);
        const auto& l = h.app->state.layout;
        // The bar reaches from topBgY0 over the height topBgY; one more unit is allowed at its
        // lower edge.
        EXPECT_GE(white.yMin, l.topBgY0);
        EXPECT_LE(white.yMax, l.topBgY0 + l.topBgY + 1);
    }
}

}  // namespace
