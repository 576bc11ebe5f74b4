/*
 * Drives the combined word list through its modes on a generated book and checks what it lists,
 * shows, speaks, stores and hands on. A test first writes the documents that hold settings and
 * word numbers, then calls openList, which removes the scene and enters it again so that it starts
 * from them. It then taps, drags or answers alerts, and reads the result from the app state, the
 * documents, the visible texts or the two faces of a built row. Documents last from one openList
 * to the next within a test, so later steps build on earlier ones. Speech counts start from 1,
 * since the start-up has already spoken once.
 */
#include <gtest/gtest.h>

#include "combinedFixture.h"
#include "study/combined/wordPool.h"

using namespace combined_fixture;
using Face = engine::FlipFaces::Face;
using testing_support::HarnessOptions;

namespace {

// The 80 words make two full units of 35 and a third of 10, so a full, a short and an empty unit
// can all be opened. GoogleTest builds a new fixture for each test, so no state carries over
// between tests.
struct CombinedList : ::testing::Test {
    // Takes the options as a parameter so that a derived fixture can bring its own book.
    explicit CombinedList(HarnessOptions o = withBook(numberedBook(80))) : h(std::move(o)) {
        addStandIns(h);
    }
    app::AppState& state() { return h.app->state; }
    // Finds the title by how it begins: rfind at position 0 can match only the start of a text.
    // "錯誤" covers both the wrong-word list and the review. Without a match the result is empty, so
    // a comparison fails with a readable message.
    std::string title() {
        for (const char* prefix : {"Unit ", "書籤 (", "錯誤", "我的最愛 ("})
            for (const auto& t : h.visibleTexts())
                if (t->text().rfind(prefix, 0) == 0) return t->text();
        return "";
    }
    Harness h;
};

// Unit u starts at word (u - 1) * 35 + 1: unit 2 at 36, unit 3 at 71, where the book's end at 80
// leaves 10 words. Units 4 and 0 lie outside the book and give an empty list, still titled with
// their number.
TEST_F(CombinedList, ANormalUnitListsItsThirtyFiveWordsNumberedFromOne) {
    struct Case {
        int unit;
        int first, count;
    };
    for (Case c :
         {Case{1, 1, 35}, Case{2, 36, 35}, Case{3, 71, 10}, Case{4, 0, 0}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.unit);
        openList(h, "normal", c.unit);
        // Has to stop the test on a wrong size, as the loop below indexes up to the expected
        // count.
        ASSERT_EQ(state().study.showWords.size(), static_cast<size_t>(c.count));
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(state().study.showWords[i]->A, "w" + std::to_string(c.first + i));
            EXPECT_EQ(state().study.showWords[i]->Num, c.first + i);
        }
        EXPECT_EQ(title(), "Unit " + std::to_string(c.unit));
    }
    openList(h, "normal", 3);
    // The first row is word 71 but reads "1.": rows are numbered within the list, while Num keeps
    // the number in the book.
    EXPECT_EQ(study_fixture::rowTexts(h, 11).front(), "1.");
    EXPECT_EQ(study_fixture::list(h).rowCount(), 10u);
    EXPECT_EQ(state().study.wordList, kList);
}

// Orders 0 and 1 give book order and 2 gives the order of the file. Order 3 puts rated words first
// by rising rating, 40 (1) before 3 (2), then the unrated 12 and 7 as the file has them.
TEST_F(CombinedList, TheBookmarkListIsListedInItsOrderOrInBookOrder) {
    h.writeDocument("saveWords1.json", "[12, 3, 40, 99, \"7\"]");
    h.writeDocument("memory1.json", R"({"40": 1, "3": 2, "07": 1})");
    struct Case {
        const char* order;
        std::vector<std::string> words;
    };
    // 99 names no word; the text "7" reads as a number; "07" names none.
    const Case cases[] = {{"0", words({3, 7, 12, 40})},
                          {"1", words({3, 7, 12, 40})},
                          {"2", words({12, 3, 40, 7})},
                          {"3", words({40, 3, 12, 7})}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        h.writeDocument("page07_mode2", c.order);
        openList(h, "save");
        EXPECT_EQ(listed(h), c.words);
        // The title counts the words found, 4, and not the five entries of the file.
        EXPECT_EQ(title(), "書籤 (4)");
    }
    // Sorting for the list leaves the file as it was.
    EXPECT_EQ(h.document("saveWords1.json"), "[12, 3, 40, 99, \"7\"]");
}

// In a normal unit order 2 moves the bookmarked words to the front but keeps them in list order:
// the file says 5, 2 and the list shows 2, 5, then 1, 3. Only the bookmark list itself follows the
// file.
TEST_F(CombinedList, OrdersKeepListOrderWithinTheirGroups) {
    h.writeDocument("saveWords1.json", "[5, 2]");
    h.writeDocument("page07_mode2", "2");
    // n must not exceed the length of the list, or the end iterator would run past it.
    auto firstOf = [&](size_t n) {
        auto all = listed(h);
        return std::vector<std::string>(all.begin(), all.begin() + n);
    };
    openList(h, "normal");
    EXPECT_EQ(firstOf(4), words({2, 5, 1, 3}));
    // No word rated: order 3 leaves book order.
    h.writeDocument("page07_mode2", "3");
    openList(h, "normal");
    EXPECT_EQ(firstOf(3), words({1, 2, 3}));
}

TEST_F(CombinedList, AnEmptyBookmarkListIsCreatedAndShowsTheHints) {
    openList(h, "save");
    EXPECT_EQ(h.document("saveWords1.json"), "[]");
    EXPECT_EQ(title(), "書籤 (0)");
    EXPECT_TRUE(h.shows("不想從A開始背嗎"));
    EXPECT_TRUE(h.shows("請點選此可從範圍內隨機挑選單字"));
    // The play button does not react, and the cover lets the title bar work.
    EXPECT_TRUE(h.tapNamed("playButton"));
    h.advance(1000);
    EXPECT_EQ(h.speech.spoken.size(), 1u);  // the start-up's warm-up alone
    EXPECT_TRUE(h.system.idleTimer);
    // No display mode was stored, and one tap stores 2. From mode 3 the same button goes to 1, as
    // the row tap test checks.
    EXPECT_TRUE(h.tapNamed("displayModeButton"));
    EXPECT_EQ(h.document("page07_mode1"), "2");
    EXPECT_TRUE(h.tapNamed("backBtn"));
    EXPECT_EQ(h.scene(), "level");
}

TEST_F(CombinedList, AHeartTogglesItsNumberInThePerBookListAlone) {
    h.writeDocument("saveWords1.json", "[5, 3, 5]");
    openList(h, "normal");
    // Row 5 is word 5: bookmarked twice; one tap removes every copy.
    auto heartOf = [&](size_t row) {
        auto hearts = h.findNamed("heartButton");
        return hearts.at(row);
    };
    // Looks the heart up again for each tap, so it does not rely on the object from before the
    // last one. The advance gives the touch time to be dealt with before the next.
    auto tapHeart = [&](size_t row) {
        engine::Bounds b = heartOf(row)->contentBounds();
        h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        h.advance(40);
    };
    // Rows count from 0, so row 4 is word 5.
    tapHeart(4);
    EXPECT_EQ(fileJson(h, "saveWords1.json"), json({3}));
    // Three taps mark, unmark and mark word 1 again; its number goes in ahead of the 3 already
    // there.
    tapHeart(0);
    tapHeart(0);
    tapHeart(0);
    EXPECT_EQ(fileJson(h, "saveWords1.json"), json({1, 3}));
    // The word-keyed map of the other screens is not touched, nor is the
    // row: the heart used the touch.
    EXPECT_FALSE(h.document("saveWords.json"));
    EXPECT_TRUE(faces(h, 0).atFullHeight(Face::Front));
    EXPECT_EQ(h.speech.spoken.size(), 1u);
}

// A drag with `opens` set still counts as a tap on the row: it speaks once and flips. For the
// others the list takes the touch, and the row must stay silent and on its front face.
TEST_F(CombinedList, ARowGoesToTheListOnceTheTouchHasMovedTenUnitsUpOrDown) {
    for (const auto& drag : testing_support::listDrags()) {
        SCOPED_TRACE(drag.name);
        openList(h, "normal");
        // Counted anew for each drag, because earlier drags in the loop have added speech of their
        // own.
        const size_t spoken = h.speech.spoken.size();
        testing_support::dragAlong(h, rowCentre(h, 2), drag,
                                   [this] { return study_fixture::list(h).contentOffsetY(); });
        EXPECT_EQ(h.speech.spoken.size(), spoken + (drag.opens ? 1 : 0));
        // The word is spoken by the time the drag ends, but the flip is animated and needs this
        // time to finish.
        h.advance(400);
        EXPECT_EQ(faces(h, 2).atFullHeight(Face::Front), !drag.opens) << "the row flipped";
    }
}

TEST_F(CombinedList, ARowTapFlipsItAndSpeaksTheWordInEveryDisplayMode) {
    openList(h, "normal");
    h.tap(rowCentre(h, 0).x, rowCentre(h, 0).y);
    // Checked before any time is let pass, so the flip must have begun with the tap itself.
    EXPECT_FALSE(faces(h, 0).atFullHeight(Face::Front));
    EXPECT_EQ(h.speech.spoken.back().text, "w1");
    h.advance(400);
    EXPECT_TRUE(faces(h, 0).atFullHeight(Face::Back));
    EXPECT_EQ(faces(h, 0).face(Face::Back)->alpha, 1);
    h.tap(rowCentre(h, 0).x, rowCentre(h, 0).y);
    h.advance(400);
    EXPECT_TRUE(faces(h, 0).atFullHeight(Face::Front));
    EXPECT_EQ(faces(h, 0).face(Face::Front)->alpha, 1);
    // One touch acted once although the list reports its release and its tap.
    EXPECT_EQ(h.speech.spoken.size(), 3u);

    // Display mode 3 shows the back face; a tap speaks and shows no flip.
    h.writeDocument("page07_mode1", "3");
    openList(h, "normal");
    EXPECT_EQ(faces(h, 1).face(Face::Back)->alpha, 1);
    h.tap(rowCentre(h, 1).x, rowCentre(h, 1).y);
    h.advance(400);
    h.tap(rowCentre(h, 1).x, rowCentre(h, 1).y);
    h.advance(400);
    EXPECT_EQ(faces(h, 1).face(Face::Back)->alpha, 1);
    // A flip squeezes the face's height, so a full yScale after two taps shows that none was left
    // half done.
    EXPECT_EQ(faces(h, 1).face(Face::Back)->yScale, 1);
    EXPECT_EQ(h.speech.spoken.back().text, "w2");
    // The mode button brings every row to mode 1: the front face with the word.
    EXPECT_TRUE(h.tapNamed("displayModeButton"));
    EXPECT_EQ(h.document("page07_mode1"), "1");
    EXPECT_EQ(faces(h, 1).face(Face::Front)->alpha, 1);
    EXPECT_EQ(faces(h, 1).face(Face::Back)->alpha, 0);
    EXPECT_TRUE(h.shows("w2"));
    EXPECT_FALSE(h.shows("意思2"));
}

// 80 units is far beyond the ten at which the list takes over the touch. A negative offset means
// the content moved up.
TEST_F(CombinedList, ADragOverTheRowsScrollsWithoutFlipping) {
    openList(h, "normal");
    const engine::Point from = rowCentre(h, 2);
    h.drag(from, {from.x, from.y - 80});
    EXPECT_LT(study_fixture::list(h).contentOffsetY(), 0);
    EXPECT_EQ(h.speech.spoken.size(), 1u);
}

TEST_F(CombinedList, HiddenRowButtonsWidenTheMeaningAndLeaveTheHeartInPlace) {
    // Mode 2 puts the meaning on the front face, where its width is measured below. It stays
    // stored for the second half of the test, which changes just the two button settings.
    for (const auto& [key, value] : {std::pair{"page07_mode3", "2"}, std::pair{"page07_mode5", "2"},
                                     std::pair{"page07_mode1", "2"}})
        h.writeDocument(key, value);
    openList(h, "normal");
    EXPECT_TRUE(h.findNamed("magnifierButton").empty());
    EXPECT_TRUE(h.findNamed("imageSearchButton").empty());
    auto heart = h.findNamed("heartButton").at(0);
    EXPECT_DOUBLE_EQ(heart->x, 293);
    EXPECT_DOUBLE_EQ(h.findText("意思1")->wrapWidth(), 260);

    // All shown: the magnifier, the image search and the heart 35 apart.
    for (const char* key : {"page07_mode3", "page07_mode5"}) h.writeDocument(key, "1");
    openList(h, "normal");
    // Counted leftwards from the heart at 293: 293 - 35 = 258 and 258 - 35 = 223. The meaning
    // gives up 80 units of width for the two buttons, 260 down to 180.
    EXPECT_DOUBLE_EQ(h.findNamed("imageSearchButton").at(0)->x, 258);
    EXPECT_DOUBLE_EQ(h.findNamed("magnifierButton").at(0)->x, 223);
    EXPECT_DOUBLE_EQ(h.findText("意思1")->wrapWidth(), 180);
}

// Three irregular records shared by the tests below: word 1 has stray spaces and a note but no
// phonetic, word 2 a starred meaning and a phonetic but no note, and word 3 has an empty word.
struct CombinedRecords : CombinedList {
    // Static because it is called for the base constructor's argument, before there is an object
    // to use.
    static json book() {
        json b = numberedBook(3);
        b[0]["A"] = "look  up ";
        b[0]["B"] = ".";
        b[0]["M"] = "a phrasal verb";
        b[1]["C"] = "(v.) *成功*地";
        b[1]["B"] = "ˋsʌksɪd";
        b[1]["M"] = ".";
        b[2]["A"] = "";
        return b;
    }
    CombinedRecords() : CombinedList(withBook(book())) {}
};

TEST_F(CombinedRecords, TheWordIsCleanedForShowingWhileTheRecordKeepsIt) {
    openList(h, "normal");
    // The record without a word has no row.
    ASSERT_EQ(state().study.showWords.size(), 2u);
    EXPECT_EQ(state().study.showWords[0]->A, "look  up ");
    EXPECT_TRUE(h.shows("look up"));
    h.tap(rowCentre(h, 0).x, rowCentre(h, 0).y);
    EXPECT_EQ(h.speech.spoken.back().text, "look up");
    // The cleaning must work on a copy of the text: the record in the book still has the double
    // and the trailing space.
    EXPECT_EQ(app::bookWords(*h.app, 1)[0]->A, "look  up ");
}

TEST_F(CombinedRecords, APhoneticOrNoteOfAFullStopShowsNothing) {
    h.writeDocument("page07_mode1", "3");  // the back faces show
    openList(h, "normal");
    // Word 1: no brackets, an arrow; word 2: brackets, no arrow.
    EXPECT_TRUE(h.shows("[ˋsʌksɪd]"));
    EXPECT_FALSE(h.shows("[.]"));
    ASSERT_EQ(h.findNamed("noteArrow").size(), 1u);

    // Counted after the opening, so that the arrow and the cover can be shown to add nothing.
    const size_t spoken = h.speech.spoken.size();
    ASSERT_TRUE(h.tapNamed("noteArrow"));
    // The popup widens the single spaces of the note to three.
    EXPECT_TRUE(h.shows("a   phrasal   verb"));
    EXPECT_TRUE(h.shows("look up"));
    // The arrow and the popup's cover keep their touches from the row.
    h.tap(160, 460);
    // The tap on the cover closed the popup and went no further: no row under it spoke.
    EXPECT_FALSE(h.shows("a   phrasal   verb"));
    EXPECT_EQ(h.speech.spoken.size(), spoken);
}

// The characters between the stars are bold and opaque, the rest regular at alpha 0.7. Since the
// characters become separate texts, neither the whole meaning nor a star can be found.
TEST_F(CombinedRecords, AMeaningWithAStarIsLaidOutByCharactersOnBothFaces) {
    // Mode 2 shows the front face's meaning, mode 3 the back face.
    for (const char* mode : {"2", "3"}) {
        SCOPED_TRACE(mode);
        h.writeDocument("page07_mode1", mode);
        openList(h, "normal");
        EXPECT_FALSE(h.shows("(v.) *成功*地"));
        EXPECT_FALSE(h.shows("*"));
        // One character from inside the stars and one from after the closing star.
        auto bold = h.findText("成"), regular = h.findText("地");
        ASSERT_TRUE(bold && regular);
        EXPECT_EQ(bold->font(), engine::Font::systemBold());
        EXPECT_EQ(bold->alpha, 1);
        EXPECT_EQ(regular->font(), engine::Font::system());
        EXPECT_EQ(regular->alpha, 0.7);
    }
}

// 200 is beyond the 80 words and gets no row, yet customWordsArray keeps it as stored. The title
// counts the three words found, and the list follows the file's order.
TEST_F(CombinedList, TheCustomUnitListsItsNumbersUnderItsRange) {
    h.writeDocument("customWordsArray1.json", "[40, 2, 200, 7]");
    openList(h, "custom");
    EXPECT_EQ(listed(h), words({40, 2, 7}));
    EXPECT_EQ(state().study.customWordsArray, (std::vector<int>{40, 2, 200, 7}));
    // With no range stored both ends read 0.
    EXPECT_EQ(title(), "Unit 0 ~ 0 (3)");
    h.writeDocument("customUnit1_1", "3");
    h.writeDocument("customUnit2_1", "1");
    openList(h, "custom");
    // The ends are shown as stored, not swapped, even though 3 is above 1.
    EXPECT_EQ(title(), "Unit 3 ~ 1 (3)");
    study_fixture::addStandIn(h, "custom", "words", kList);
    EXPECT_TRUE(h.tapNamed("customButton"));
    EXPECT_EQ(h.scene(), "custom");

    // Without a custom unit the list is empty and the icon sits over the button.
    std::filesystem::remove(h.documentsDir() / "customWordsArray1.json");
    openList(h, "custom");
    EXPECT_TRUE(listed(h).empty());
    EXPECT_TRUE(h.shows("不想從A開始背嗎"));
    EXPECT_TRUE(h.tapNamed("customButton"));
    EXPECT_EQ(h.scene(), "custom");

    openList(h, "wrong");
    EXPECT_TRUE(listed(h).empty());
    EXPECT_EQ(title(), "錯誤單字本 (0)");
}

TEST_F(CombinedList, TheQuizGetsTheListWithItsWordNumbers) {
    openList(h, "normal", 2);
    ASSERT_TRUE(h.tapNamed("quizButton"));
    EXPECT_EQ(h.scene(), "quiz0");
    ASSERT_EQ(state().study.quizWords.size(), 35u);
    EXPECT_EQ(state().study.quizWords[0]->Num, 36);
    // Compares the pointers: the quiz works on the same records as the list, not on copies.
    EXPECT_EQ(state().study.quizWords[0], state().study.showWords[0]);
}

TEST_F(CombinedList, ReviewModeListsTheMissedWordsByTheirNumbers) {
    openList(h, "normal", 2);
    // The quiz hands back records of this list; the results screen puts them
    // into showWords.
    const app::WordList handed = state().study.showWords;
    h.engine->scenes().gotoScene("gameover");
    state().study.showWords = {handed[4], handed[0], handed[4]};
    state().study.reviewMode = true;
    h.engine->scenes().gotoScene(kList);
    h.advance(10);
    // Unit 2 starts at 36, so index 4 is word 40. A word missed twice keeps both of its rows.
    EXPECT_EQ(listed(h), words({40, 36, 40}));
    EXPECT_EQ(title(), "錯誤複習");
    EXPECT_TRUE(h.findNamed("settingsButton").empty());
    EXPECT_TRUE(h.findNamed("quizButton").empty());

    // The back key goes to the unit list, the back arrow to the results.
    EXPECT_EQ(state().shell.previousPage, "level");
    ASSERT_TRUE(h.tapNamed("backBtn"));
    EXPECT_EQ(h.scene(), "gameover");
    // Leaving by the arrow must end the review, or the next opening would list the missed words
    // again.
    EXPECT_FALSE(state().study.reviewMode);
}

// Words are put at the front one by one: 36 gives [36, 37], 37 is there already, and 38 gives [38,
// 36, 37].
TEST_F(CombinedList, BookmarkAllAddsTheWordsNotYetMarkedAtTheFront) {
    h.writeDocument("saveWords1.json", "[37]");
    openList(h, "normal", 2);
    const app::WordList handed = state().study.showWords;
    h.engine->scenes().gotoScene("gameover");
    state().study.showWords = {handed[0], handed[1], handed[2]};
    state().study.reviewMode = true;
    h.engine->scenes().gotoScene(kList);
    h.advance(10);
    ASSERT_TRUE(h.tapNamed("bookmarkAllButton"));
    ASSERT_TRUE(h.alerts.open());
    EXPECT_EQ(h.alerts.open()->request.message, "確定將此頁面的所有單字加入書籤嗎 ?");
    EXPECT_EQ(h.alerts.open()->request.buttons, (std::vector<std::string>{"NO", "YES"}));
    // The answer is an index into the buttons, so 1 is YES and 0 is NO.
    h.alerts.answer(1);
    EXPECT_EQ(fileJson(h, "saveWords1.json"), json({38, 36, 37}));
    // A second YES finds nothing left to add, and a NO changes nothing, so the file stays the
    // same.
    ASSERT_TRUE(h.tapNamed("bookmarkAllButton"));
    h.alerts.answer(1);
    ASSERT_TRUE(h.tapNamed("bookmarkAllButton"));
    h.alerts.answer(0);
    EXPECT_EQ(fileJson(h, "saveWords1.json"), json({38, 36, 37}));
    // The rows are drawn again with the new marks.
    EXPECT_EQ(h.findNamed("heartButton").at(1)->alpha, 1);
}

TEST_F(CombinedList, LeavingANormalUnitKeepsItsScrollRecord) {
    openList(h, "normal", 3);
    h.drag({160, 300}, {160, 200});
    // Read before leaving, because the list goes away with its screen.
    const double offset = study_fixture::list(h).contentOffsetY();
    ASSERT_TRUE(h.tapNamed("backBtn"));
    EXPECT_EQ(h.document("page05Y_1_3"), app::numberText(offset));

    h.writeDocument("saveWords1.json", "[1, 2]");
    // Unit 5 has no record yet, so a record written by the bookmark list could not be mistaken for
    // the one of unit 3.
    openList(h, "save", 5);
    ASSERT_TRUE(h.tapNamed("backBtn"));
    EXPECT_FALSE(h.document("page05Y_1_5"));
}

TEST_F(CombinedList, TheSettingsPageAndTheRangePickerReturnToIt) {
    openList(h, "custom");
    ASSERT_TRUE(h.tapNamed("settingsButton"));
    EXPECT_EQ(h.scene(), "page07");
    // The settings page has this name to return to when it is confirmed.
    EXPECT_EQ(state().shell.previousPage, kList);
    ASSERT_TRUE(h.tapNamed("confirmButton"));
    EXPECT_EQ(h.scene(), kList);
    EXPECT_FALSE(h.engine->scenes().find("page07"));

    ASSERT_TRUE(h.tapNamed("customButton"));
    EXPECT_EQ(h.scene(), "custom");
    // The picker is left by the back key this time, which must also lead to the list and not to
    // the unit list.
    h.backKey();
    EXPECT_EQ(h.scene(), kList);
}

}  // namespace
