/*
 * Tests the unit list of a book, and beneath it the reading of book files into units of word
 * records. The screen tests write a JSON book, open it by its position in the list of titles, and
 * compare the rows on show with the units held in the study state. Units are runs of neighbouring
 * records with equal unit values, and much of what is checked follows from that. The last tests
 * call the book reader directly, to pin down what counts as a book and which record objects it
 * hands out.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "core/wordBook.h"
#include "studyFixture.h"

using namespace study_fixture;
using testing_support::HarnessOptions;

namespace {

// Unit labels are bold 14, subtitles bold 12.
const double kLabelSize = 14, kSubtitleSize = 12;

// Makes one record per unit value, numbered from 1 with the words "w1", "w2" and so on. bookOf({5,
// 6}) gives "w1" in unit 5 and "w2" in unit 6.
std::string bookOf(const std::vector<json>& units) {
    json book = json::array();
    for (size_t i = 0; i < units.size(); ++i)
        book.push_back(word(units[i], static_cast<double>(i + 1), "w" + std::to_string(i + 1)));
    return book.dump();
}

// Opens unit `label` of the list, reads the word list's title and comes back.
std::string wordListTitle(Harness& h, const std::string& label) {
    // The label has to be in sight, because the unit is opened by a real tap; a missing one ends
    // the test with its name. The function leaves the unit list on show again, so it can be called
    // for one label after another.
    if (!h.tapText(label)) throw std::runtime_error("no unit " + label);
    std::string title;
    for (const auto& t : h.visibleTexts())
        if (t->text().starts_with("Unit ")) title = t->text();
    h.backKey();
    h.advance(10);
    return title;
}

// Rows are numbered by position, while the word list's title shows the unit value itself. The
// values 1, 1, 2, 1 make three runs, labelled "Unit 1" to "Unit 3" and titled 1, 2 and 1.
TEST(Level, UnitsAreRunsOfEqualUnitValues) {
    struct Case {
        const char* name;
        std::vector<json> units;
        std::vector<std::string> wordListTitles;
    };
    // Only neighbours are compared. A value that returns starts a new run instead of joining its
    // earlier one, and the number 1 and the text "1" are different values although both titles
    // read "Unit 1".
    const Case cases[] = {
        {"a value that comes back", {1, 1, 2, 1}, {"Unit 1", "Unit 2", "Unit 1"}},
        {"numbering from 5", {5, 6, 7}, {"Unit 5", "Unit 6", "Unit 7"}},
        {"a number then a text", {1, "1"}, {"Unit 1", "Unit 1"}},
        {"texts", {"1-1", "1-1", "1-2"}, {"Unit 1-1", "Unit 1-2"}},
        {"fractions", {1.5, 1.5, 2}, {"Unit 1.5", "Unit 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        writeBook(h, "Book", bookOf(c.units));
        openBook(h, {"Book"});
        ASSERT_EQ(h.scene(), "level");
        EXPECT_TRUE(h.shows("Book"));
        std::vector<std::string> labels;
        for (size_t i = 1; i <= c.wordListTitles.size(); ++i)
            labels.push_back("Unit " + std::to_string(i));
        EXPECT_EQ(rowTexts(h, kLabelSize), labels);
        // Has to hold before the loop below, which taps one row for each expected title.
        ASSERT_EQ(h.app->state.study.allShowWords.size(), c.wordListTitles.size());
        for (size_t i = 0; i < labels.size(); ++i)
            EXPECT_EQ(wordListTitle(h, labels[i]), c.wordListTitles[i]) << labels[i];
    }
}

// A non-empty text in title0 replaces the label and a text in title becomes the subtitle. Both are
// read from the first record of the run only, and a value of another kind counts as absent.
TEST(Level, TitlesComeFromEachUnitsFirstRecord) {
    json book = json::array({
        word(1, 1, "a", {{"title0", ""}}),
        word(2, 2, "b", {{"title", "Animals"}}),
        word(3, 3, "c", {{"title0", "第三課"}, {"title", "Food"}}),
        word(3, 4, "d", {{"title0", "ignored"}, {"title", "ignored"}}),
        word(4, 5, "e"),
        word(4, 6, "f", {{"title0", "not first"}, {"title", "not first"}}),
        word(5, 7, "g", {{"title0", 7}, {"title", json::array()}}),
    });
    Harness h;
    writeBook(h, "Book", book.dump());
    openBook(h, {"Book"});
    // A replaced label still uses up its number: the third row is "第三課" and the fourth goes on as
    // "Unit 4".
    EXPECT_EQ(rowTexts(h, kLabelSize),
              (std::vector<std::string>{"Unit 1", "Unit 2", "第三課", "Unit 4", "Unit 5"}));
    EXPECT_EQ(rowTexts(h, kSubtitleSize), (std::vector<std::string>{"Animals", "Food"}));
    // With a subtitle the two lines share the row, the label above.
    auto label = h.findText("Unit 2"), subtitle = h.findText("Animals");
    EXPECT_LT(label->y, subtitle->y);
    // The two lines lie 0.4 of a row 50 units high apart, which makes 20 units times the layout's
    // scale.
    EXPECT_NEAR(subtitle->y - label->y, 0.4 * 50 * h.app->state.layout.a, 1e-9);
}

// Faults inside the array cost only the elements concerned, while a text that is no array at all
// gives no words. In each case the screen opens, shows the book's title and can be left again.
TEST(Level, ABookThatCannotBeReadOpensAnEmptyOrShorterList) {
    struct Case {
        const char* name;
        std::optional<std::string> content;  // absent: no file
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"missing", std::nullopt, {}},
        {"empty", "", {}},
        {"an object", R"({"Unit": 1, "A": "a"})", {}},
        {"a text", R"("a")", {}},
        {"no JSON", "Unit 1: apple", {}},
        {"invalid UTF-8", "[{\"Unit\": 1, \"A\": \"\xff\"}]", {}},
        {"elements that are no records",
         R"([1, "x", null, [{"Unit": 1, "A": "in a list"}], {"Unit": 1, "A": "kept"}])",
         {"kept"}},
        {"records without a text A",
         R"([{"Unit": 1}, {"Unit": 1, "A": 5}, {"Unit": 1, "A": null}, {"Unit": 1, "A": "ok"},
             {"Unit": 1, "A": "x", "A": 3}])",
         {"ok"}},
        {"fields of the wrong kind",
         R"([{"Unit": 1, "A": "ok", "No": "3", "B": 5, "C": [], "s1": {}, "title0": 1}])",
         {"ok"}},
        // A book that breaks off is seen as one when the parse starts; one
        // that is malformed part way keeps the records before the fault.
        {"cut off", R"([{"Unit": 1, "A": "one"}, {"Unit": 1, "A": "two"}, {"Unit": 2, "A": )", {}},
        {"malformed part way",
         R"([{"Unit": 1, "A": "one"}, {"Unit": 1, "A": "two"}, {"Unit": 2, "A" 3}, {"A": "x"}])",
         {"one", "two"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        if (c.content) writeBook(h, "Book", *c.content);
        openBook(h, {"Book"});
        ASSERT_EQ(h.scene(), "level");
        EXPECT_TRUE(h.shows("Book"));
        std::vector<std::string> words;
        // The words are gathered across all units in order, so a lost, repeated or misplaced
        // record shows up as a difference in this one list.
        auto& units = h.app->state.study.allShowWords;
        for (size_t i = 0; i < units.size(); ++i)
            for (const auto& w : units.unit(i)) words.push_back(w->A);
        EXPECT_EQ(words, c.words);
        const auto& log = h.system.logLines;
        // The log tells a file that does not exist from one that was read but gave no words.
        const std::string reason = !c.content ? "Book not found: Book" : "No words in book: Book";
        // The count has to be exact: one line when the list stays empty, and none as soon as a
        // single word was kept.
        EXPECT_EQ(std::count(log.begin(), log.end(), reason), c.words.empty() ? 1 : 0);
        // The back arrow still leads home.
        EXPECT_TRUE(h.tapNamed("backBtn"));
        EXPECT_EQ(h.scene(), "level0");
    }
}

TEST(Level, APositionOutsideTheBookListOpensAnEmptyList) {
    Harness h;
    writeBook(h, "Book", bookOf({1}));
    // Positions count from 1, so with a single book in the list 0, 2 and -1 all lie outside it.
    for (int position : {0, 2, -1}) {
        SCOPED_TRACE(position);
        openBook(h, {"Book"}, position);
        ASSERT_EQ(h.scene(), "level");
        EXPECT_TRUE(h.app->state.study.allShowWords.empty());
        // Takes the list away, so that the next position starts without the screen of the one
        // before.
        h.engine->scenes().removeScene("level");
    }
}

// Texts have to arrive unchanged, with their spaces, curly quotes, line breaks and backslashes. A
// field the record has no place for, such as "extra", is passed over without harm.
TEST(Level, TheDecodedRecordsKeepEveryFieldExactly) {
    json book = json::array({word(1, 12, "  Don’t Stop ",
                                  {
                                      {"B", "dɑnt"},
                                      {"C", "(v.) 別停"},
                                      {"CCC", "別停下來"},
                                      {"s1", "*Don’t* stop.\nOK"},
                                      {"ss6", "翻譯 \"引號\" \\ 斜線"},
                                      {"s6", "last"},
                                      {"title0", "第一課"},
                                      {"title", "開始"},
                                      {"extra", {{"nested", 1}}},
                                  })});
    Harness h;
    writeBook(h, "Book", book.dump());
    openBook(h, {"Book"});
    ASSERT_EQ(h.app->state.study.allShowWords.size(), 1u);
    const app::WordRecord& w = *h.app->state.study.allShowWords.unit(0)[0];
    // The file holds the integer 1; as a unit value it equals the floating-point 1.0.
    EXPECT_EQ(w.Unit, app::UnitValue(1.0));
    EXPECT_EQ(w.No, 12);
    EXPECT_EQ(w.A, "  Don’t Stop ");  // no trimming, no folding
    EXPECT_EQ(w.B, "dɑnt");
    EXPECT_EQ(w.C, "(v.) 別停");
    EXPECT_EQ(w.CCC, "別停下來");
    EXPECT_EQ(w.s[0], "*Don’t* stop.\nOK");
    // The numbered fields start at 1 in the file and at 0 in the record, so "s6" is s[5] and "ss6"
    // is ss[5]. A field that is absent, such as "ss1", reads as an empty text.
    EXPECT_EQ(w.s[5], "last");
    EXPECT_EQ(w.ss[5], "翻譯 \"引號\" \\ 斜線");
    EXPECT_EQ(w.ss[0], "");
    EXPECT_EQ(w.title0, "第一課");
    EXPECT_EQ(w.title, "開始");
}

// Changes made to a record during study live only as long as that visit's records. Coming back
// decodes the file again, which resets them and also picks up a book that was replaced in the
// meantime.
TEST(Level, EveryVisitDecodesFreshRecordsAndSeesAChangedBook) {
    Harness h;
    addStandIn(h, "words", "level", "level");
    writeBook(h, "Book", bookOf({1, 1, 2}));
    openBook(h, {"Book"});
    auto& s = h.app->state;
    ASSERT_TRUE(h.tapText("Unit 1"));
    ASSERT_EQ(h.scene(), "words");
    // The unit list hands over the very records it holds.
    ASSERT_EQ(s.study.showWords, s.study.allShowWords.unit(0));
    // Holding this pointer keeps the old record alive past the rebuild. Its fields can still be
    // read then, and a new record cannot land at the same address and look like the old one.
    app::WordPtr before = s.study.allShowWords.unit(0)[0];
    // Both fields get values other than those of a fresh record, 4 and 0, so that a record carried
    // over would be noticed.
    before->memory = 1;
    before->Num = 7;

    h.engine->scenes().gotoScene("level");
    h.advance(10);
    app::WordPtr after = s.study.allShowWords.unit(0)[0];
    EXPECT_NE(after, before);
    EXPECT_EQ(after->A, before->A);
    EXPECT_EQ(after->memory, 4);
    EXPECT_EQ(after->Num, 0);

    // A new version of the book (renamed into place, as downloads are).
    writeBook(h, "Book.new", bookOf({1, 2, 2, 3}));
    std::filesystem::rename(h.documentsDir() / "data/Book.new.json",
                            h.documentsDir() / "data/Book.json");
    // The list on show was made before the rename. Leaving it and coming back is what brings in
    // the new file, whose values 1, 2, 2, 3 form three units.
    ASSERT_TRUE(h.tapText("Unit 1"));
    h.engine->scenes().gotoScene("level");
    h.advance(10);
    EXPECT_EQ(rowTexts(h, kLabelSize), (std::vector<std::string>{"Unit 1", "Unit 2", "Unit 3"}));
}

// Only vertical movement turns a tap into a scroll. A sideways drag of 40 still opens the unit,
// whereas 11 units upwards do not.
TEST(Level, ATapOpensTheUnitAndADragOnlyScrolls) {
    struct Case {
        const char* name;
        double dx, dy;
        bool opens;
    };
    const Case cases[] = {
        {"tap", 0, 0, true},
        {"small wobble", 0, -8, true},
        {"sideways", 40, 0, true},
        {"just past ten", 0, -11, false},
        {"long drag up", 0, -120, false},
        {"drag down at the top", 0, 30, false},
    };
    // Thirty units make the list long enough for the 120-unit drag to be followed in full without
    // reaching the end.
    std::vector<json> units;
    for (int i = 1; i <= 30; ++i) units.push_back(i);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        addStandIn(h, "words", "level", "level");
        writeBook(h, "Book", bookOf(units));
        openBook(h, {"Book"});
        engine::Point from = centreOf(h, "Unit 3");
        h.drag(from, {from.x + c.dx, from.y + c.dy});
        if (c.opens) {
            EXPECT_EQ(h.scene(), "words");
            EXPECT_EQ(h.app->state.study.levelSelect1, 3);
            // The row's number counts from 1 and the units from 0, so row 3 stands for unit(2).
            EXPECT_EQ(h.app->state.study.showWords, h.app->state.study.allShowWords.unit(2));
        } else {
            EXPECT_EQ(h.scene(), "level");
            EXPECT_EQ(h.app->state.study.levelSelect1, 0);
            EXPECT_EQ(list(h).contentOffsetY(), std::min(0.0, c.dy));
        }
    }
}

TEST(Level, AUnitGoesToTheListOnceTheTouchHasMovedTenUnitsUpOrDown) {
    std::vector<json> units;
    for (int i = 1; i <= 30; ++i) units.push_back(i);
    for (const auto& drag : testing_support::listDrags()) {
        SCOPED_TRACE(drag.name);
        Harness h;
        addStandIn(h, "words", "level", "level");
        writeBook(h, "Book", bookOf(units));
        openBook(h, {"Book"});
        testing_support::dragAlong(h, centreOf(h, "Unit 3"), drag,
                                   [&h] { return list(h).contentOffsetY(); });
        EXPECT_EQ(h.scene(), drag.opens ? "words" : "level");
        // A touch that went to the list must leave no unit chosen, so the number stays at its
        // initial 0.
        EXPECT_EQ(h.app->state.study.levelSelect1, drag.opens ? 3 : 0);
    }
}

// The offset is stored under the book's position in the list and not under its title. A different
// book that moves to position 1 therefore opens at the offset left there.
TEST(Level, TheScrollOffsetIsKeptPerBookPositionAcrossVisitsAndRestarts) {
    std::vector<json> units;
    for (int i = 1; i <= 40; ++i) units.push_back(i);
    HarnessOptions o;
    // The process id keeps test runs that go on at the same time out of each other's directory.
    o.documentsDir = std::filesystem::temp_directory_path() /
                     ("lexicon-level-restart-" + std::to_string(::getpid()));
    // Clears what an interrupted run with the same id may have left. An offset stored by it would
    // otherwise be taken for one of this run.
    std::filesystem::remove_all(*o.documentsDir);
    {
        // The first harness ends with this block, before the second one opens the same directory.
        // That is what makes the second a restart.
        Harness h(o);
        addStandIn(h, "words", "level", "level");
        writeBook(h, "One", bookOf(units));
        writeBook(h, "Two", bookOf(units));
        openBook(h, {"One", "Two"}, 1);
        // The finger moves up by 400 - 200 = 200 units from the top of the list, which gives the
        // offset -200.
        h.drag({160, 400}, {160, 200});
        ASSERT_EQ(list(h).contentOffsetY(), -200);
        ASSERT_TRUE(h.tapText("Unit 8"));
        ASSERT_EQ(h.scene(), "words");
        h.engine->scenes().gotoScene("level");
        h.advance(10);
        EXPECT_EQ(list(h).contentOffsetY(), -200);
        // The document's name ends in the book's position, here 1.
        EXPECT_EQ(h.document("levelYYYYY1"), "-200");

        // Another position keeps its own offset.
        ASSERT_TRUE(h.tapText("Unit 8"));
        openBook(h, {"One", "Two"}, 2);
        // Position 2 has nothing stored yet, so its list starts at the top although position 1 was
        // left at -200.
        EXPECT_EQ(list(h).contentOffsetY(), 0);
    }
    {
        // After a restart, and after a new book was listed ahead of "One",
        // the offset belongs to the position.
        Harness h(o);
        // "New" takes position 1 and pushes "One" to 2. The documents of the first harness are
        // still in the directory, the stored offset among them.
        writeBook(h, "New", bookOf(units));
        openBook(h, {"New", "One", "Two"}, 1);
        EXPECT_TRUE(h.shows("New"));
        EXPECT_EQ(list(h).contentOffsetY(), -200);
    }
    std::filesystem::remove_all(*o.documentsDir);
}

TEST(Level, ShownItRemovesTheScreensItCameFrom) {
    Harness h;
    writeBook(h, "Book", bookOf({1}));
    auto& scenes = h.engine->scenes();
    h.app->state.shell.level0topic = {"Book"};
    scenes.gotoScene("level0");
    h.advance(10);
    // Only "words1" is visited below, so it is the screen on show when the unit list opens, with
    // the home screen still waiting behind it.
    for (const char* name : {"words", "words1"}) addStandIn(h, name, "level", "");
    scenes.gotoScene("words1");
    h.advance(10);
    // The home screen has to exist at this point, or its absence at the end would not show that
    // the unit list removed it.
    ASSERT_TRUE(scenes.find("level0"));
    h.app->state.shell.levelSelect = 1;
    scenes.gotoScene("level");
    h.advance(10);
    // The list was entered from "words1", yet the page recorded as previous is the home screen,
    // which is where its back arrow leads.
    EXPECT_EQ(h.app->state.shell.previousPage, "level0");
    for (const char* name : {"level0", "words1"}) EXPECT_FALSE(scenes.find(name)) << name;
}

// The unit list removes the screen shown before it by name. Here that name is its own, and it must
// not remove itself.
TEST(Level, BuiltAfterTheScreenOnShowWasRemovedItStays) {
    Harness h;
    writeBook(h, "Book", bookOf({1, 2}));
    openBook(h, {"Book"});
    ASSERT_TRUE(h.tapText("Unit 2"));
    ASSERT_EQ(h.scene(), "words");
    // The previous screen's name is still "level" here.
    h.engine->scenes().removeScene("words");
    h.engine->scenes().gotoScene("level");
    h.advance(10);
    EXPECT_EQ(h.scene(), "level");
    EXPECT_TRUE(h.shows("Book"));
}

// Asks for one complete array and nothing after it but white space. The elements do not matter, so
// an array holding a number passes, while an object, a second array or a text that breaks off does
// not. A leading byte order mark is allowed.
TEST(WordBook, ATextIsABookWhenTheDecoderReadsOneWholeArray) {
    const std::pair<std::string, bool> cases[] = {
        {"[]", true},
        {R"([{"A": "a"}, 1, "x"])", true},
        {"\xEF\xBB\xBF[]", true},
        {" [ ] \n", true},
        {R"({"error": "maintenance"})", false},
        {"\xEF\xBB\xBF{}", false},
        {"", false},
        {"null", false},
        {"[1][2]", false},
        {"[1] x", false},
        {R"([{"A": "a"}, {"A": )", false},
        {R"([{"A": "a"} {"A": "b"}])", false},
        {"<html>busy</html>", false},
    };
    for (const auto& [text, book] : cases) EXPECT_EQ(app::isWordBook(text), book) << text;
}

TEST(WordBook, EscapedKeysAndAByteOrderMarkReadAsUsual) {
    Harness h;
    writeBook(h, "Book",
              "\xEF\xBB\xBF"
              R"([{"\u0055nit": 1, "\u0041": "esc\u0061ped", "C": "一"},
                                 {"Unit": 1, "A": "plain", "C\u0043\u0043": "二"},
                                 {"Unit": 2, "A\"": "not A", "A": "quoted key"}])");
    app::BookUnits units = app::openWordBook(*h.app, "Book");
    // Both records of unit 1 fall into one run although only one of them spells its key with an
    // escape.
    ASSERT_EQ(units.size(), 2u);
    const app::WordList& first = units.unit(0);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->A, "escaped");
    EXPECT_EQ(first[0]->Unit, app::UnitValue(1.0));
    EXPECT_EQ(first[1]->CCC, "二");
    EXPECT_EQ(units.unit(1)[0]->A, "quoted key");
}

// The numbers 1 and 1.0 are equal, and a missing "Unit" equals a null one, so "d" and "e" belong
// together. The last 1 starts a fourth run because other values lie between it and the first.
TEST(WordBook, UnitsHoldTheirRecordsOnceAndEachOpeningMakesNewOnes) {
    Harness h;
    // Equal numbers, a text, and records without a "Unit" form runs too.
    writeBook(h, "Book",
              R"([{"Unit": 1, "A": "a"}, {"Unit": 1.0, "A": "b"}, {"Unit": "1", "A": "c"},
                             {"A": "d"}, {"Unit": null, "A": "e"}, {"Unit": 1, "A": "f"}])");
    app::BookUnits units = app::openWordBook(*h.app, "Book");
    const std::vector<std::vector<std::string>> expected = {{"a", "b"}, {"c"}, {"d", "e"}, {"f"}};
    ASSERT_EQ(units.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // Taken before the unit is asked for as a whole. The comparison below shows that first()
        // and unit() give the same object and not two copies of the record.
        const app::WordRecord* first = &units.first(i);
        const app::WordList& records = units.unit(i);
        std::vector<std::string> words;
        for (const auto& w : records) words.push_back(w->A);
        EXPECT_EQ(words, expected[i]);
        EXPECT_EQ(records.front().get(), first);
        EXPECT_EQ(units.unit(i), records);  // the same objects at every call
    }
    app::BookUnits again = app::openWordBook(*h.app, "Book");
    // Both books are still open here, so two different addresses really mean two records; the
    // words in them are the same.
    EXPECT_NE(again.unit(0)[0], units.unit(0)[0]);
    EXPECT_EQ(again.unit(0)[0]->A, "a");
}

}  // namespace
