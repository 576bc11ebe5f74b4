/*
 * Drives the quote screen and the favourites list through a simulated app: a test seeds the stored
 * records, visits a scene, taps, then compares what is on screen with what was stored. The record
 * mottoNum holds the number of the quote last shown and motto.json holds the favourites, so both
 * have to be written before the visit that should read them. Quote numbers count from 1 while the
 * quote list is indexed from 0, hence the many n - 1 lookups. The tests at the end leave the
 * scenes aside and check the word layout directly, by the position and width of each word button.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <tuple>

#include "../app/dictionaryHosts.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scrollView.h"
#include "lookup/mottoLayout.h"
#include "lookup/mottoState.h"
#include "lookup/quotes.h"
#include "support/harness.h"
#include "support/listDrags.h"

using testing_support::Harness;
using json = nlohmann::json;

namespace {

// The quote screens over the compiled-in list, entered from the home screen.
struct Motto : ::testing::Test {
    // `shape`: the device's width and height.
    explicit Motto(std::pair<int, int> shape = {360, 640}) : h(options(shape)) {
        // Starting on level0 gives the quote screen a page to go back to; the tests of the back
        // button and the back key end there.
        h.engine->scenes().gotoScene("level0");
        h.advance(10);
    }
    // Static because it runs while h is still being constructed, when no member function may rely
    // on the fixture's state.
    static testing_support::HarnessOptions options(std::pair<int, int> shape) {
        auto o = dictionary_hosts::options();
        std::tie(o.deviceWidth, o.deviceHeight) = shape;
        return o;
    }
    // A failed ASSERT leaves just this helper, not the calling test, so a wrong scene is reported
    // here and the test still runs on.
    void visit(const std::string& scene) {
        h.engine->scenes().gotoScene(scene);
        h.advance(10);
        ASSERT_EQ(h.scene(), scene);
    }
    // Without a file this gives a null value, which differs from an empty array. A test that
    // expects json::array() therefore also proves that the list was written.
    json favourites() const {
        auto text = h.document("motto.json");
        return text ? json::parse(*text) : json();
    }
    // The quote number last shown, as recorded.
    int shown() const { return static_cast<int>(h.app->records.number("mottoNum").value_or(-1)); }
    // The words of the quote on screen, as one text.
    std::string words() const {
        // Quote words are picked out by their font. Each label carries its trailing space, so
        // plain joining gives back readable text that ends in a space.
        std::string text;
        for (const auto& t : h.visibleTexts())
            if (t->font().name == "Times" || t->font().name == "Times-Italic") text += t->text();
        return text;
    }
    // Gives an empty text when no translation is on screen, so that a comparison fails instead of
    // indexing an empty vector.
    std::string translation() const {
        auto t = h.findNamed("mottoTranslation");
        return t.empty() ? "" : std::static_pointer_cast<engine::Text>(t[0])->text();
    }
    // Each heart on screen: filled or not.
    std::vector<bool> hearts() const {
        // The second child of a heart group is its filled shape, and its visibility is the heart's
        // state. The result follows the order in which the hearts are found, one entry per heart.
        std::vector<bool> filled;
        for (const auto& heart : h.findNamed("mottoHeart"))
            filled.push_back(
                std::static_pointer_cast<engine::Group>(heart)->children().at(1)->isVisible);
        return filled;
    }
    bool favouritesButton() const { return !h.findNamed("toMotto1").empty(); }
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (const auto& t : h.findNamed("motto1Quote"))
            out.push_back(std::static_pointer_cast<engine::Text>(t)->text());
        return out;
    }
    // The index counts the hearts on screen from 0, not quote numbers. The wait also separates
    // this tap from a following one on a row, which is ignored if it ends too soon after a heart.
    void tapHeart(size_t index = 0) {
        ASSERT_TRUE(h.tapNamed("mottoHeart", index));
        h.advance(40);
    }

    // Quote number n is quotes[n - 1]; the favourites file and mottoNum hold n.
    const std::vector<app::Quote> quotes = app::quoteList();
    Harness h;
};

// Nothing is recorded at the start, so the first visit has to draw. The number can't be known
// beforehand; it is read back, checked to lie between 1 and the list's size, and then expected
// unchanged on the second visit.
TEST_F(Motto, TheFirstVisitDrawsAQuoteRecordsItAndKeepsItOnTheNextVisit) {
    visit("motto");
    EXPECT_EQ(h.app->state.shell.previousPage, "level0");
    EXPECT_TRUE(h.shows("名言佳句"));
    const int first = shown();
    ASSERT_GE(first, 1);
    ASSERT_LE(first, static_cast<int>(quotes.size()));
    EXPECT_EQ(translation(), quotes[first - 1].B);
    EXPECT_FALSE(favouritesButton()) << "no favourites yet";
    EXPECT_EQ(hearts(), std::vector<bool>{false});
    EXPECT_FALSE(h.document("motto.json")) << "looking saves no list";

    ASSERT_TRUE(h.tapNamed("backBtn"));
    h.advance(10);
    EXPECT_EQ(h.scene(), "level0");
    visit("motto");
    EXPECT_EQ(shown(), first);
    EXPECT_EQ(translation(), quotes[first - 1].B);
}

TEST_F(Motto, NextDrawsFromTheWholeListAndTheHeartReadsTheStoredList) {
    // The draw that "下一句" will make, shown already and a favourite.
    std::mt19937 copy = h.app->random;
    // Drawing from a copy leaves the app's generator where it was, so its next draw gives the same
    // number. That holds as long as nothing else draws first, which is why a valid number is
    // recorded before the visit: the screen then has no need to draw.
    const int next = *app::drawQuote(quotes.size(), copy);
    h.app->saveRecord("mottoNum", next);
    h.writeDocument("motto.json", json::array({next}).dump());
    visit("motto");
    EXPECT_EQ(hearts(), std::vector<bool>{true});
    tapHeart();
    // Taking out the last favourite leaves an empty array in the file, not a missing file.
    EXPECT_EQ(favourites(), json::array());
    EXPECT_EQ(hearts(), std::vector<bool>{false});

    ASSERT_TRUE(h.tapText("下一句"));
    h.advance(10);
    EXPECT_EQ(shown(), next) << "the draw may show the quote on screen";
    // The same quote was a favourite when the screen was built. An empty heart here shows that the
    // stored list is read again for each quote shown, while the button below still reflects the
    // build.
    EXPECT_EQ(hearts(), std::vector<bool>{false}) << "one heart, as stored";
    EXPECT_TRUE(favouritesButton()) << "the button stays as it was at the build";

    // Several draws in a row make sure that number and translation change together and that old
    // texts don't pile up on the screen.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(h.tapText("下一句"));
        h.advance(10);
        const int n = shown();
        ASSERT_GE(n, 1);
        EXPECT_EQ(translation(), quotes[n - 1].B);
        EXPECT_EQ(h.findNamed("mottoTranslation").size(), 1u) << "the last quote is gone";
    }
}

// Quote 2 goes in front of the stored [7, 9], giving [2, 7, 9], and the second tap removes it
// without disturbing the order of the others.
TEST_F(Motto, TheHeartPutsTheQuoteFirstAndTakesItOutAgain) {
    h.app->saveRecord("mottoNum", 2);
    h.writeDocument("motto.json", "[7, 9]");
    visit("motto");
    EXPECT_TRUE(favouritesButton());
    tapHeart();
    EXPECT_EQ(favourites(), json::parse("[2, 7, 9]"));
    EXPECT_EQ(hearts(), std::vector<bool>{true});
    tapHeart();
    EXPECT_EQ(favourites(), json::parse("[7, 9]"));
    EXPECT_EQ(hearts(), std::vector<bool>{false});
}

TEST_F(Motto, TheFavouritesButtonFollowsTheListOfTheBuild) {
    h.app->saveRecord("mottoNum", 3);
    visit("motto");
    tapHeart();
    EXPECT_FALSE(favouritesButton()) << "the first favourite adds it at the next build";
    // Going through another scene makes the quote screen be built anew, and the build is when the
    // presence of the button is decided.
    visit("level0");
    visit("motto");
    ASSERT_TRUE(favouritesButton());
    tapHeart();
    EXPECT_EQ(favourites(), json::array());
    EXPECT_TRUE(favouritesButton()) << "removing the last one does not take it away";
    // The button left over from the build still works with an empty list: it opens the favourites
    // screen, which then has no rows.
    ASSERT_TRUE(h.tapNamed("toMotto1"));
    h.advance(10);
    EXPECT_EQ(h.scene(), "motto1");
    EXPECT_TRUE(rows().empty());
}

TEST_F(Motto, TappedWordsLookUpExceptYearsBlanksAndParentheses) {
    h.app->saveRecord("mottoNum", 1);
    visit("motto");
    // The expectations below depend on the exact words of the first quote, so a changed list fails
    // here first. The asterisk marks the word after it for red and is not drawn itself.
    ASSERT_EQ(quotes[0].A, "Actions speak *louder than words.");
    EXPECT_EQ(words(), "Actions speak louder than words. ");
    auto red = h.findText("louder ");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->fill, (engine::Color{1, 0, 0, 1}));
    // The label on screen is "speak " with its space, but the address that is looked up must end
    // in the bare word.
    ASSERT_TRUE(h.tapText("speak "));
    h.advance(100);
    ASSERT_TRUE(h.lastWebView());
    EXPECT_TRUE(h.lastWebView()->loaded.back().ends_with("speak"));

    // A quote with its source: its "(" word and its year do nothing.
    int sourced = 0;
    // Finds the first quote whose text holds a year in this form. The stored value is the index
    // plus 1, so 0 can stand for "none found". The words tapped below belong to that quote, so
    // putting another such quote ahead of it would break the test.
    for (size_t i = 0; i < quotes.size() && !sourced; ++i)
        if (quotes[i].A.find("年)") != std::string::npos) sourced = static_cast<int>(i) + 1;
    ASSERT_GT(sourced, 0);
    for (const std::string& word : {std::string("(Poor "), std::string("1735年) ")}) {
        SCOPED_TRACE(word);
        // A new app for each word, so that a web view opened by one word can't be mistaken for the
        // effect of the next.
        Harness fresh(dictionary_hosts::options());
        fresh.app->saveRecord("mottoNum", sourced);
        fresh.engine->scenes().gotoScene("motto");
        fresh.advance(10);
        ASSERT_TRUE(fresh.tapText(word));
        fresh.advance(100);
        EXPECT_FALSE(fresh.app->state.shell.webviewOpen);
    }
}

TEST_F(Motto, TheSpeakerReadsTheQuoteWithoutItsMarks) {
    int marked = 0;
    for (size_t i = 0; i < quotes.size() && !marked; ++i)
        if (quotes[i].A.find("’") != std::string::npos) marked = static_cast<int>(i) + 1;
    ASSERT_GT(marked, 0);
    h.app->saveRecord("mottoNum", marked);
    // This record holds the reading speed; the value 1.2 must arrive unchanged in the speech
    // options.
    h.app->saveRecord("page07_mode8", 1.2);
    visit("motto");
    ASSERT_TRUE(h.tapNamed("mottoSpeaker"));
    ASSERT_FALSE(h.speech.spoken.empty());
    // This compares with the app's own conversion, which alone would not show that the apostrophe
    // is dropped; the next check does.
    EXPECT_EQ(h.speech.spoken.back().text, app::spokenQuote(quotes[marked - 1].A));
    EXPECT_EQ(h.speech.spoken.back().text.find("’"), std::string::npos);
    EXPECT_EQ(h.speech.spoken.back().options.language, "en-US");
    EXPECT_DOUBLE_EQ(h.speech.spoken.back().options.rate, 1.2);
    EXPECT_GE(h.speech.stops, 1) << "speech in progress is stopped first";
}

TEST_F(Motto, TheFavouritesListKeepsItsRowsWhileTheirHeartsChange) {
    h.app->saveRecord("mottoNum", 5);
    // Of the five entries, 99999 and "x" name no quote. They get no row but have to survive every
    // rewrite of the file.
    h.writeDocument("motto.json", "[4, 99999, 2, \"x\", 6]");
    visit("motto");
    ASSERT_TRUE(h.tapNamed("toMotto1"));
    h.advance(10);
    ASSERT_EQ(h.scene(), "motto1");
    EXPECT_EQ(h.app->state.shell.previousPage, "motto");
    EXPECT_TRUE(h.shows("儲存紀錄"));
    const std::vector<std::string> listed = {quotes[3].A, quotes[1].A, quotes[5].A};
    EXPECT_EQ(rows(), listed) << "file order; numbers of no quote are left out";
    EXPECT_EQ(hearts(), (std::vector<bool>{true, true, true}));

    // Index 1 is the second row shown, which is quote 2, although that number stands third in the
    // file. Removing it gives [4, 99999, "x", 6], and tapping again puts it at the front.
    tapHeart(1);
    EXPECT_EQ(favourites(), json::parse("[4, 99999, \"x\", 6]"));
    EXPECT_EQ(h.scene(), "motto1") << "a heart does not open its quote";
    EXPECT_EQ(hearts(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(rows(), listed);
    tapHeart(1);
    EXPECT_EQ(favourites(), json::parse("[2, 4, 99999, \"x\", 6]"));
    EXPECT_EQ(rows(), listed) << "the rows keep their order until the next visit";
    EXPECT_EQ(hearts(), (std::vector<bool>{true, true, true}));

    // Back: the quote shown last.
    ASSERT_TRUE(h.tapNamed("backBtn"));
    h.advance(10);
    EXPECT_EQ(h.scene(), "motto");
    // Looking through the favourites and changing hearts leaves the recorded quote alone.
    EXPECT_EQ(shown(), 5);
    ASSERT_TRUE(h.tapNamed("toMotto1"));
    h.advance(10);
    // A new visit reads the file in its present order 2, 4, 6, unlike the 4, 2, 6 that the open
    // screen kept showing.
    EXPECT_EQ(rows(), (std::vector<std::string>{quotes[1].A, quotes[3].A, quotes[5].A}));
}

TEST_F(Motto, ALongQuoteShrinksToFitItsRow) {
    size_t longest = 0;
    // Length is counted in bytes, which is enough to find a quote that can't fit its row at the
    // normal size. Quote 1 is short and serves as the yardstick for that size.
    for (size_t i = 0; i < quotes.size(); ++i)
        if (quotes[i].A.size() > quotes[longest].A.size()) longest = i;
    h.writeDocument("motto.json", json::array({longest + 1, 1}).dump());
    visit("motto1");
    auto texts = h.findNamed("motto1Quote");
    ASSERT_EQ(texts.size(), 2u);
    auto shrunk = std::static_pointer_cast<engine::Text>(texts[0]);
    auto plain = std::static_pointer_cast<engine::Text>(texts[1]);
    const double row = 60 * h.app->state.layout.a;
    EXPECT_LT(shrunk->size(), plain->size());
    EXPECT_LE(shrunk->height(), 0.9 * row);
}

TEST_F(Motto, ARowTouchEndedWithin30MsOfAHeartIsIgnored) {
    h.writeDocument("motto.json", "[8, 3]");
    visit("motto1");
    using Phase = engine::TouchEvent::Phase;
    // The centres are taken once, before any touch. They stay valid because toggling a heart
    // leaves the rows where they are.
    auto centre = [&](const char* name, size_t index) {
        engine::Bounds b = h.findNamed(name).at(index)->contentBounds();
        return engine::Point{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    };
    const engine::Point heart = centre("mottoHeart", 0), row = centre("motto1Row", 1);
    struct Case {
        double after;  // ms from the heart's release to the row's
        bool opens;
    } cases[] = {{20, false}, {45, true}};
    // The ignored touch has to come first, since the other case leaves the list. The heart is
    // toggled in both rounds: 8 is taken out and then put back in.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        h.touch(Phase::Began, heart.x, heart.y);
        h.advance(50);
        h.touch(Phase::Ended, heart.x, heart.y);
        // The touch on the row begins as soon as the heart is released, so the time until its own
        // release is exactly the case's value.
        h.touch(Phase::Began, row.x, row.y);
        h.advance(c.after);
        h.touch(Phase::Ended, row.x, row.y);
        h.advance(10);
        EXPECT_EQ(h.scene(), c.opens ? "motto" : "motto1");
    }
    // The second row holds quote 3, so this confirms that the touch reached the row and not just
    // any way to the quote screen.
    EXPECT_EQ(shown(), 3);
}

// A row's heart takes touches right of the quote's lines, up to the screen's
// edge, so that a tap on the end of a line opens the quote.
struct MottoAtShape : Motto, ::testing::WithParamInterface<std::pair<int, int>> {
    // GetParam is a static function, so it can be called here although the WithParamInterface base
    // is constructed after Motto.
    MottoAtShape() : Motto(GetParam()) {}
};

// The second row gets its turn after the first one has opened its quote, so each round visits the
// list again.
TEST_P(MottoAtShape, AFavouritesHeartLiesRightOfTheQuoteAndOnTheScreen) {
    h.writeDocument("motto.json", "[8, 3]");
    for (size_t row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        visit("motto1");
        const engine::Bounds text = h.findNamed("motto1Quote").at(row)->contentBounds();
        const double y = (text.yMin + text.yMax) / 2;
        auto heart = std::static_pointer_cast<engine::Group>(h.findNamed("mottoHeart").at(row));
        // The last child of the heart group is its touch area, which is wider than the drawn
        // heart.
        const engine::Bounds area = heart->children().back()->contentBounds();
        EXPECT_GE(area.xMin, text.xMax);
        EXPECT_LE(area.xMax, 320);

        // 316 lies just inside the right edge at 320, the far end of the touch area. One heart
        // changes and the scene stays.
        h.tap(316, y);
        h.advance(40);
        EXPECT_EQ(hearts(),
                  row == 0 ? (std::vector<bool>{false, true}) : (std::vector<bool>{true, false}));
        EXPECT_EQ(h.scene(), "motto1");
        // Two units inside the end of the text must still count as the row. The 40 ms before this
        // tap keep it clear of the time after a heart in which rows ignore touches.
        h.tap(text.xMax - 2, y);
        h.advance(10);
        EXPECT_EQ(h.scene(), "motto") << "the end of the quote's line opens it";
        // The first round took 8 out, so the list is restored for the second round to find two
        // rows and two filled hearts.
        h.writeDocument("motto.json", "[8, 3]");
    }
}

// The shapes run from 768 by 1024, 1.33 times as high as wide, to 1440 by 3200, 2.22 times, so the
// layout scale differs widely between them.
INSTANTIATE_TEST_SUITE_P(Shapes, MottoAtShape,
                         ::testing::Values(std::pair{360, 640}, std::pair{768, 1024},
                                           std::pair{1080, 2340}, std::pair{1440, 3200}));

// A touch on a favourite or on its heart that moves more than 10 units,
// sideways too, goes to the list: it scrolls, and opens or toggles nothing.
TEST_F(Motto, ATouchThatMovesMoreThanTenUnitsIsTheListsAndNoTap) {
    json list = json::array();
    // Twenty rows are meant to overfill the screen, so that a drag has something to scroll.
    for (int i = 1; i <= 20; ++i) list.push_back(i);
    // Looks the list up on every call, because each visit builds a new one and a kept pointer
    // would read the old.
    const auto offset = [this] {
        return std::static_pointer_cast<engine::ScrollView>(h.findNamed("motto1List").at(0))
            ->contentOffsetY();
    };
    for (const auto& drag : testing_support::tapCancellingDrags()) {
        SCOPED_TRACE(drag.name);
        for (const char* start : {"motto1Quote", "mottoHeart"}) {
            SCOPED_TRACE(start);
            // The list is rewritten and the scene rebuilt for each drag, since an earlier one may
            // have toggled a heart or opened a quote.
            h.writeDocument("motto.json", list.dump());
            visit("level0");
            visit("motto1");
            const engine::Bounds b = h.findNamed(start).at(2)->contentBounds();
            testing_support::dragAlong(h, {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2}, drag,
                                       offset);
            h.advance(40);
            const bool opened = h.scene() == "motto";
            // All twenty quotes are favourites, so a toggled heart takes one out and leaves 19
            // entries.
            const bool toggled = favourites().size() != list.size();
            // A drag marked as opening still counts as a tap, and its effect depends on where it
            // started. The std::string makes this a comparison of the characters, not of two
            // pointers.
            EXPECT_EQ(opened, drag.opens && start == std::string("motto1Quote"));
            EXPECT_EQ(toggled, drag.opens && start == std::string("mottoHeart"));
        }
    }
}

TEST_F(Motto, ARowShowsItsQuoteAndTheBackKeyFollowsTheArrows) {
    h.app->saveRecord("mottoNum", 1);
    h.writeDocument("motto.json", "[8, 3]");
    visit("motto1");
    ASSERT_TRUE(h.tapNamed("motto1Row", 1));
    h.advance(10);
    EXPECT_EQ(h.scene(), "motto");
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(translation(), quotes[2].B);
    // If the choice stayed set, it would override the recorded number on later visits.
    EXPECT_FALSE(h.app->moduleState<app::MottoState>().selectMotto) << "taken and cleared";
    EXPECT_EQ(hearts(), std::vector<bool>{true});

    ASSERT_TRUE(h.tapNamed("toMotto1"));
    h.advance(10);
    // The back key has to lead from the list to the quote and from there to level0, even though
    // the quote was first reached from the list, so the two screens never send the user round in a
    // circle.
    h.backKey();
    h.advance(10);
    EXPECT_EQ(h.scene(), "motto");
    EXPECT_EQ(shown(), 3) << "the row's quote is now the one shown last";
    h.backKey();
    h.advance(10);
    EXPECT_EQ(h.scene(), "level0");
}

TEST_F(Motto, NumbersOfNoQuoteFallBackAndAreReplaced) {
    // In turn: no number, past the end of the list, below 1, not whole, and too large for a
    // double. They are written as raw text because saving a record takes a number.
    for (const char* stored : {"abc", "99999", "-3", "2.5", "1e400"}) {
        SCOPED_TRACE(stored);
        h.writeDocument("mottoNum", stored);
        // The row's choice is made invalid too, so both sources fail and a new quote has to be
        // drawn and recorded.
        h.app->moduleState<app::MottoState>().selectMotto = 100000;
        visit("motto");
        const int n = shown();
        ASSERT_GE(n, 1);
        ASSERT_LE(n, static_cast<int>(quotes.size()));
        EXPECT_EQ(translation(), quotes[n - 1].B);
        EXPECT_FALSE(h.app->moduleState<app::MottoState>().selectMotto);
        visit("level0");
    }
    h.app->saveRecord("mottoNum", 4);
    // Zero lies just below the first quote number. With a valid record the fallback stops there
    // and nothing is drawn: the order is the chosen row, then the record, then a draw.
    h.app->moduleState<app::MottoState>().selectMotto = 0;
    visit("motto");
    EXPECT_EQ(shown(), 4) << "a row of no quote falls back on the quote shown last";
}

TEST_F(Motto, AnUnreadableListIsSetAsideAndReadsEmpty) {
    h.app->saveRecord("mottoNum", 6);
    // The array is cut off before its bracket, so it can't be parsed. Its text must move to the
    // .bad file before the next save writes a new list over it.
    h.writeDocument("motto.json", "[1, 2");
    visit("motto");
    EXPECT_FALSE(favouritesButton());
    EXPECT_EQ(hearts(), std::vector<bool>{false});
    EXPECT_EQ(h.document("motto.json.bad"), "[1, 2");
    tapHeart();
    EXPECT_EQ(favourites(), json::parse("[6]"));
    EXPECT_EQ(h.document("motto.json.bad"), "[1, 2") << "what it held is kept";
}

TEST_F(Motto, AHeartShowsWhatTheSaveAchieved) {
    h.app->saveRecord("mottoNum", 6);
    // A folder where the list should be: every save fails.
    std::filesystem::create_directories(h.documentsDir() / "motto.json" / "inside");
    visit("motto");
    tapHeart();
    // The tap asked for a filled heart, but nothing could be stored, so the heart has to follow
    // the list and not the tap.
    EXPECT_EQ(hearts(), std::vector<bool>{false});
    EXPECT_TRUE(std::filesystem::is_directory(h.documentsDir() / "motto.json" / "inside"));
}

TEST_F(Motto, DarkModeDrawsTheQuoteLight) {
    h.app->state.theme.mainBgColor = 0.095;
    h.app->saveRecord("mottoNum", 2);
    visit("motto");
    // The word belongs to quote 2, recorded above. Its expected shade is 1 - 0.095 = 0.905, and
    // the translation is 0.1 darker at 0.805.
    auto word = h.findText("makes ");
    ASSERT_TRUE(word);
    EXPECT_NEAR(word->fill->r, 0.905, 1e-9);
    auto translationText =
        std::static_pointer_cast<engine::Text>(h.findNamed("mottoTranslation")[0]);
    EXPECT_NEAR(translationText->fill->r, 0.805, 1e-9);
}

// Where each word of a laid-out quote stands: its left edge, its line's
// centre and its width.
struct Word {
    std::string label;
    double x, y, width;
};
// Lays the text out in a group of its own, so that its children are exactly the word buttons, in
// reading order. The numbers passed are the left start 11, the first line's y 100 and the width
// 298; `last` receives the y that the layout returns.
std::vector<Word> layOut(Harness& h, const std::string& text, double* last = nullptr) {
    auto group = h.engine->newGroup(h.engine->stage().root());
    double y = app::motto::showBtnWords2(*h.app, text, 11, 100, 298, *group);
    if (last) *last = y;
    std::vector<Word> words;
    for (const auto& child : group->children()) {
        auto button = std::static_pointer_cast<engine::Button>(child);
        words.push_back(
            {button->labelText()->text(), button->x, button->y, button->labelText()->width()});
    }
    return words;
}

TEST(QuoteLayoutPlacing, WrappedLinesAreSpreadAndLineFeedsStartAParagraph) {
    Harness h;
    const double a = h.app->state.layout.a;
    std::string text;
    for (int i = 0; i < 12; ++i) text += "patience ";
    text += "end \n after";
    double last = 0;
    auto words = layOut(h, text, &last);
    ASSERT_GE(words.size(), 14u);
    EXPECT_DOUBLE_EQ(words[0].x, 9);
    EXPECT_DOUBLE_EQ(words[0].y, 100);

    // Words of one line share exactly the same y, so it can serve as the key, and the map's order
    // is then the order of the lines from top to bottom.
    std::map<double, std::vector<Word>> lines;
    for (const Word& w : words) lines[w.y].push_back(w);
    ASSERT_GE(lines.size(), 3u) << "wrapped lines of words, then the paragraph";
    std::vector<std::vector<Word>> byLine;
    for (const auto& [y, line] : lines) {
        EXPECT_DOUBLE_EQ(y, 100 + 20 * a * static_cast<double>(byLine.size()));
        byLine.push_back(line);
    }
    // Each line a word wrapped off: spread to the width, and the word that
    // wrapped would have passed the edge.
    for (size_t i = 0; i + 2 < byLine.size(); ++i) {
        SCOPED_TRACE(i);
        const Word& end = byLine[i].back();
        EXPECT_NEAR(end.x + end.width, 9 + 298, 1e-9);
        // The line's length before spreading, counted from the left edge 9. It must stay within
        // 298 + 15 = 313, and the first word of the next line must take it past that, so no line
        // wraps too early or too late.
        double natural = 9;
        for (const Word& w : byLine[i]) natural += w.width;
        EXPECT_LE(natural, 298 + 15);
        EXPECT_GT(natural + byLine[i + 1].front().width, 298 + 15);
    }
    const auto& beforeBreak = byLine[byLine.size() - 2];
    for (size_t i = 1; i < beforeBreak.size(); ++i)
        EXPECT_DOUBLE_EQ(beforeBreak[i].x, beforeBreak[i - 1].x + beforeBreak[i - 1].width)
            << "a line a line feed ends keeps its spacing";
    // The returned y is that of the last line itself, not of the line below it: with three lines
    // it is 100 + 40 * a. The app's nowYY must carry the same value.
    const double lastY = 100 + 20 * a * static_cast<double>(byLine.size() - 1);
    const auto& paragraph = lines.rbegin()->second;
    ASSERT_EQ(paragraph.size(), 1u);
    EXPECT_EQ(paragraph[0].label, "after ");
    // A paragraph after a line feed starts at 11 - 7 = 4, further left than the very first word at
    // 9.
    EXPECT_DOUBLE_EQ(paragraph[0].x, 11 - 7);
    EXPECT_DOUBLE_EQ(last, lastY);
    EXPECT_DOUBLE_EQ(h.app->state.study.nowYY, last);
}

}  // namespace
