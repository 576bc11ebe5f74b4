#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/widgets/scrollView.h"
#include "shell/level0.h"
#include "support/harness.h"
#include "support/listDrags.h"
#include "support/testScreen.h"

using testing_support::addTestScreen;
using testing_support::Harness;
using testing_support::HarnessOptions;
using json = nlohmann::json;

namespace {

const char* kTargets[] = {"level", "pastExamPage1", "articles", "dic", "forms"};

// A menu row's sound, on the channel of button sounds.
const std::vector<testing_support::PlayedSound> kMenuTap = {{"sound/btn.mp3", 2}};

// The closing parts_of_speech.json is in the catalogue but is not listed as a book, so
// numberedBooks(3) gives four entries and three titles, "Book 1" to "Book 3".
json numberedBooks(int count) {
    json books = json::array();
    for (int i = 1; i <= count; ++i)
        books.push_back({{"檔名", "Book " + std::to_string(i) + ".json"}, {"版本", 1}});
    books.push_back({{"檔名", "parts_of_speech.json"}, {"版本", 1}});
    return books;
}

// The documents are handed over as options and so belong to the harness from its start. The
// default class "test" sees every well-formed book whatever its permission text.
HarnessOptions withCatalogue(const json& catalogue, const std::string& myClass = "test") {
    HarnessOptions o;
    o.documents["data/version.json"] = catalogue.dump();
    o.documents["myClass"] = myClass;
    return o;
}

// Builds the home screen afresh, as every visit does.
void openHome(Harness& h) {
    auto& scenes = h.engine->scenes();
    scenes.removeScene("level0");
    scenes.gotoScene("level0");
    h.advance(10);
}

// Stand-ins for the screens the home screen leads to; like the real ones,
// they remove the screen they came from.
void addTargets(Harness& h) {
    for (const char* name : kTargets)
        addTestScreen(h, name, "level0",
                      [&h](engine::Scene&) { h.engine->scenes().removeScene("level0"); });
}

// Searches depth first and returns the first scroll view of exactly this width, or null. Exact
// comparison of doubles works because the width asked for is a whole number given to the list as
// it is. The pointer is not owning and ends with the scene.
engine::ScrollView* findList(engine::Group& group, double width) {
    for (const auto& child : group.children()) {
        if (auto list = dynamic_cast<engine::ScrollView*>(child.get());
            list && list->width() == width)
            return list;
        if (child->kind() == engine::DisplayObject::Kind::Group)
            if (auto found = findList(static_cast<engine::Group&>(*child), width)) return found;
    }
    return nullptr;
}

// Throws when home or its list is absent, so that a test fails with a message instead of using a
// null pointer. Call it again after every rebuild rather than keeping the reference.
engine::ScrollView& bookList(Harness& h) {
    auto* home = h.engine->scenes().find("level0");
    engine::ScrollView* list = home ? findList(home->view(), 320) : nullptr;
    if (!list) throw std::runtime_error("no book list");
    return *list;
}

// Offsets are 0 at the top and negative further down. A window 400 high over content 600 high can
// go down to -200; content shorter than its window gives 0, since it cannot scroll.
double lowestOffset(engine::ScrollView& list) {
    return std::min(0.0, list.height() - list.contentHeight());
}

// The point is taken from where the text is at this moment, so anything that slides has to come to
// rest before this is called.
engine::Point centreOf(Harness& h, const std::string& text) {
    auto t = h.findText(text);
    if (!t) throw std::runtime_error("not shown: " + text);
    engine::Bounds b = t->contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

// The wait lets the slide finish. Without it the rows would still be moving, and a point from
// centreOf would be out of date by the time of the touch.
void openMenu(Harness& h) {
    EXPECT_TRUE(h.tapNamed("menuButton"));
    h.advance(200);
}

// Judges by position and not by the state flag: the rows exist while the menu is closed too, but
// lie left of the screen's edge at x 0.
bool menuIsOpen(Harness& h) {
    return h.findText("考古題")->contentBounds().xMin >= 0;
}

bool logged(const Harness& h, const std::string& line) {
    const auto& lines = h.system.logLines;
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A book without a permission text is open to everyone. Otherwise the stored class has to occur
// somewhere inside that text, case included: "A1" matches "B2,C3,XA1Y", while "a1" does not.
TEST(Level0, TheClassDecidesWhichBooksAreListed) {
    json catalogue = json::array({
        {{"檔名", "parts_of_speech.json"}, {"版本", 1}},
        {{"檔名", "Open.json"}, {"版本", 1}},
        {{"檔名", "Only A1.json"}, {"版本", 1}, {"權限", "A1"}},
        {{"檔名", "Many.json"}, {"版本", 1}, {"權限", "B2,C3,XA1Y"}},
        {{"檔名", "Odd.json"}, {"版本", 1}, {"權限", "C-1.5%"}},
        // Broken entries are skipped; the rest of the list stays.
        42,
        {{"版本", 1}},
        {{"檔名", 7}, {"權限", "A1"}},
        {{"檔名", "Listed classes.json"}, {"權限", json::array({"A1"})}},
        {{"檔名", "No class text.json"}, {"權限", nullptr}},
        {{"檔名", "../escape.json"}},
        {{"檔名", "Last.json"}, {"版本", 1}, {"權限", "A1"}},
    });
    struct Case {
        const char* myClass;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"test", {"Open", "Only A1", "Many", "Odd", "Last"}},
        {"", {"Open", "Only A1", "Many", "Odd", "Last"}},  // in every text
        {"A1", {"Open", "Only A1", "Many", "Last"}},       // also inside "XA1Y"
        {"B2", {"Open", "Many"}},
        {"C-1.5%", {"Open", "Odd"}},
        {"1.5", {"Open", "Odd"}},
        {"C.1", {"Open"}},  // plain text, no pattern
        {"a1", {"Open"}},
        {"Test", {"Open"}},
        {"0", {"Open"}},  // no class stored yet
    };
    // One harness serves all classes. The class is rewritten before each openHome, so a title left
    // over from the class before would show up as a failure.
    Harness h(withCatalogue(catalogue));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("class '") + c.myClass + "'");
        h.writeDocument("myClass", c.myClass);
        openHome(h);
        // The state holds the titles without ".json", in catalogue order and with the skipped
        // entries leaving no gaps.
        EXPECT_EQ(h.app->state.shell.level0topic, c.titles);
        for (const auto& title : c.titles) EXPECT_TRUE(h.shows(title)) << title;
    }
    // The unsafe name is logged as well as skipped, while the expected titles above show that it
    // is never listed.
    EXPECT_TRUE(logged(h, "Skipped unsafe file name: ../escape.json"));
}

TEST(Level0, ACatalogueThatCannotBeReadListsNothingAndTheMenuStillWorks) {
    struct Case {
        const char* name;
        std::optional<std::string> content;  // absent: no file
    };
    // Each content fails at a different point: no file, no text, JSON that breaks off, and valid
    // JSON whose outermost value is not an array.
    const Case cases[] = {
        {"missing", std::nullopt},
        {"empty", ""},
        {"cut off", R"([{"檔名": "Open.json")"},
        {"an object", R"({"檔名": "Open.json", "版本": 1})"},
        {"a text", R"("Open.json")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        addTargets(h);
        // The harness may have put a catalogue there itself, so the file is removed first.
        // Removing a file that does not exist only returns false, so this works either way.
        std::filesystem::remove(h.documentsDir() / "data/version.json");
        if (c.content) h.writeDocument("data/version.json", *c.content);
        h.writeDocument("myClass", "test");
        openHome(h);
        ASSERT_EQ(h.scene(), "level0");
        EXPECT_TRUE(h.app->state.shell.level0topic.empty());
        EXPECT_TRUE(h.shows("嵐岳英文"));
        // An empty list must not take the rest of the screen with it, so the test goes on through
        // the menu to another screen.
        openMenu(h);
        ASSERT_TRUE(h.tapText("單字查詢"));
        EXPECT_EQ(h.scene(), "dic");
    }
}

// The limit lies between 8 and 11 units of vertical movement. Below it the release still counts as
// a tap; beyond it the list has taken over the touch and no book opens.
TEST(Level0, ATapOpensTheBookAndADragOnlyScrolls) {
    struct Case {
        const char* name;
        double dy;
        bool opens;
    };
    const Case cases[] = {
        {"tap", 0, true},
        {"small wobble", -8, true},
        {"just past ten", -11, false},
        {"long drag up", -60, false},
        {"drag down at the top", 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(withCatalogue(numberedBooks(12)));
        addTargets(h);
        openHome(h);
        engine::Point from = centreOf(h, "Book 3");
        // A negative dy moves the finger up, which carries the content up and makes the offset
        // negative.
        h.drag(from, {from.x, from.y + c.dy});
        if (c.opens) {
            EXPECT_EQ(h.scene(), "level");
            EXPECT_EQ(h.app->state.shell.levelSelect, 3);
            EXPECT_EQ(h.document("levelSelect"), "3");
        } else {
            EXPECT_EQ(h.scene(), "level0");
            EXPECT_EQ(h.app->state.shell.levelSelect, 0);
            // The list starts at 0, so an upward drag of 60 leaves it at -60, while a downward
            // drag of 30 gives min(0, 30) = 0 because it is already at the top.
            EXPECT_EQ(bookList(h).contentOffsetY(), std::min(0.0, c.dy));
        }
    }
}

TEST(Level0, ABookOrMenuRowGoesToItsListOnceTheTouchHasMovedTenUnitsUpOrDown) {
    for (const auto& drag : testing_support::listDrags()) {
        SCOPED_TRACE(drag.name);
        Harness h(withCatalogue(numberedBooks(12)));
        addTargets(h);
        openHome(h);
        // The callback looks the list up at each call instead of holding a reference, which would
        // be left dangling once the home screen is removed.
        testing_support::dragAlong(h, centreOf(h, "Book 3"), drag,
                                   [&h] { return bookList(h).contentOffsetY(); });
        EXPECT_EQ(h.scene(), drag.opens ? "level" : "level0");
        EXPECT_EQ(h.app->state.shell.levelSelect, drag.opens ? 3 : 0);

        // If the first drag opened the book, another screen is on show now, so home is built again
        // before the menu row gets the same drag.
        openHome(h);
        openMenu(h);
        testing_support::dragAlong(h, centreOf(h, "單字查詢"), drag);
        EXPECT_EQ(h.scene(), drag.opens ? "dic" : "level0");
        // The harness counts sounds from its start, so a total of one also shows that opening the
        // book in the first half was silent.
        EXPECT_EQ(h.sound.played.size(), drag.opens ? 1u : 0u);
    }
}

// Positions count from 1 and only over the listed titles. "Hidden" needs class B2 and drops out
// for A1, so "Second" has position 2 although it is third in the catalogue.
TEST(Level0, TheChosenBookIsItsPositionInTheListOfTheMoment) {
    json catalogue = json::array({
        {{"檔名", "Hidden.json"}, {"權限", "B2"}},
        {{"檔名", "First.json"}},
        {{"檔名", "Second.json"}, {"權限", "A1"}},
    });
    HarnessOptions o = withCatalogue(catalogue, "A1");
    o.documents["levelSelect"] = "1e999";  // no position: read as none chosen
    Harness h(o);
    openHome(h);
    EXPECT_EQ(h.app->state.shell.levelSelect, 0);
    ASSERT_TRUE(h.tapText("Second"));
    EXPECT_EQ(h.app->state.shell.levelSelect, 2);
    EXPECT_EQ(h.app->state.shell.level0topic, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(h.scene(), "level");
    // Nothing is tapped on this visit, so the 2 can only have come through the rebuild.
    openHome(h);
    EXPECT_EQ(h.app->state.shell.levelSelect, 2) << "each build starts from the stored choice";
}

TEST(Level0, EachMenuRowClicksRecordsItselfAndGoesToItsScreen) {
    struct Case {
        const char* label;
        const char* scene;
        int number;
    };
    const Case cases[] = {
        {"考古題", "pastExamPage1", 1}, {"作文佳作", "articles", 2}, {"單字查詢", "dic", 3},
        {"意見回饋", "forms", 4},       {"登出", "loginPage", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Harness h(withCatalogue(numberedBooks(3)));
        addTargets(h);
        openHome(h);
        openMenu(h);
        ASSERT_TRUE(h.app->state.shell.menuMode);
        EXPECT_EQ(h.sound.loaded, std::vector<std::string>{"sound/btn.mp3"})
            << "decoded as the screen loads, before the first tap";
        // The row has to do three things on one tap: play its sound once on channel 2, store its
        // number both in the state and as a document, and change the scene.
        ASSERT_TRUE(h.tapText(c.label));
        EXPECT_EQ(h.sound.played, kMenuTap);
        EXPECT_EQ(h.scene(), c.scene);
        EXPECT_EQ(h.app->state.shell.menuSelect, c.number);
        EXPECT_EQ(h.document("menuSelect"), std::to_string(c.number));
        // The field is a plain character pointer, so it is turned into a string first; comparing
        // it directly with the literal would compare addresses.
        if (std::string(c.scene) == "loginPage") {
            EXPECT_FALSE(h.app->state.shell.menuMode) << "the login screen closes the menu";
            continue;
        }
        EXPECT_TRUE(h.app->state.shell.menuMode);
        // Coming back, the menu is open at once, without the slide.
        h.engine->scenes().gotoScene("level0");
        // A left edge of 25 is where the label rests in the fully open menu. No time has passed
        // since gotoScene, so a menu that was still sliding in would fail here.
        EXPECT_NEAR(h.findText(c.label)->contentBounds().xMin, 25, 1e-9);
        EXPECT_TRUE(h.shows("Book 1"));
    }
}

// Leaves out addTargets, so the rows lead to the screens the app itself registers. These have to
// remove the home screen on their own, as the last check shows.
TEST(Level0, MenuRowsOpenTheRealEssayListAndLookup) {
    for (const char* row : {"作文佳作", "單字查詢"}) {
        SCOPED_TRACE(row);
        Harness h(withCatalogue(numberedBooks(3)));
        openHome(h);
        openMenu(h);
        ASSERT_TRUE(h.tapText(row));
        h.advance(10);
        EXPECT_EQ(h.sound.played, kMenuTap);
        EXPECT_EQ(h.scene(), std::string(row) == "作文佳作" ? "articles" : "dic");
        EXPECT_EQ(h.document("menuSelect"), std::string(row) == "作文佳作" ? "2" : "3");
        EXPECT_EQ(h.engine->scenes().find("level0"), nullptr);
    }
}

// The rows follow the same limit as the books: 8 units still open the screen, while 12 up or 15
// down do not, and then neither the sound nor the stored number may change.
TEST(Level0, ADragOnAMenuRowOpensNothingAndMakesNoSound) {
    struct Case {
        double dy;
        bool opens;
    };
    for (const Case& c : {Case{-8, true}, Case{-12, false}, Case{15, false}}) {
        SCOPED_TRACE(c.dy);
        Harness h(withCatalogue(numberedBooks(3)));
        addTargets(h);
        openHome(h);
        openMenu(h);
        engine::Point from = centreOf(h, "單字查詢");
        h.drag(from, {from.x, from.y + c.dy});
        EXPECT_EQ(h.scene(), c.opens ? "dic" : "level0");
        EXPECT_EQ(h.sound.played.size(), c.opens ? 1u : 0u);
        EXPECT_EQ(h.app->state.shell.menuSelect, c.opens ? 3 : 0);
    }
}

// While the menu is open, a touch beside it closes the menu and goes no further. Only after that
// does the same book respond to a tap.
TEST(Level0, TheOpenMenuCoversTheBooksUntilATouchOnTheCoverEnds) {
    Harness h(withCatalogue(numberedBooks(3)));
    addTargets(h);
    openHome(h);
    EXPECT_FALSE(menuIsOpen(h));
    openMenu(h);
    EXPECT_TRUE(menuIsOpen(h));
    EXPECT_NEAR(h.findText("考古題")->contentBounds().xMin, 25, 1e-9);

    // The back key asks to quit and leaves the menu open.
    h.backKey();
    h.advance(300);
    EXPECT_TRUE(h.shows("是否要結束程式?"));
    ASSERT_TRUE(h.tapText("NO"));
    h.advance(300);
    EXPECT_TRUE(h.app->state.shell.menuMode);

    // The part of a book still in sight belongs to the cover.
    double bookY = centreOf(h, "Book 1").y;
    // At x 300 the book's row is still visible to the right of the menu, so the tap lands on the
    // cover directly above it.
    h.tap(300, bookY);
    EXPECT_EQ(h.scene(), "level0");
    EXPECT_FALSE(h.app->state.shell.menuMode);
    // The state flag changes at the touch itself, but the rows need the length of the slide to
    // leave the screen.
    h.advance(200);
    EXPECT_FALSE(menuIsOpen(h));
    ASSERT_TRUE(h.tapText("Book 1"));
    EXPECT_EQ(h.scene(), "level");
}

TEST(Level0, ToggledTwiceDarkModeComesBackWithTheMenuAndOffsetKept) {
    Harness h(withCatalogue(numberedBooks(12)));
    openHome(h);
    engine::Point from = centreOf(h, "Book 4");
    h.drag(from, {from.x, from.y - 70});
    double offset = bookList(h).contentOffsetY();
    // Makes sure that the list really has moved, since an offset of 0 would come back after a
    // rebuild even if nothing were kept.
    ASSERT_LT(offset, -60);
    openMenu(h);

    // A reference to the live state, so each later read sees what the tap has changed.
    const auto& s = h.app->state;
    auto tapMoon = [&] { EXPECT_TRUE(h.tapNamed("darkModeButton")); };
    // The record and the background grey add up to 1: "0.905" goes with 0.095 for the dark screen
    // and "0" with 1 for the light one.
    struct Step {
        const char* record;
        double grey;
        double labelGrey;
    };
    // The steps build on each other. The second tap starts from the dark screen the first one left
    // behind, so their order cannot be changed.
    for (const Step& step : {Step{"0.905", 0.095, 0.765}, Step{"0", 1, 0.14}}) {
        SCOPED_TRACE(step.record);
        // Kept only to compare addresses. The tap replaces the scene, so this pointer must not be
        // followed afterwards.
        engine::Scene* before = h.engine->scenes().current();
        tapMoon();
        EXPECT_EQ(h.document("page07_mode11"), step.record);
        EXPECT_NEAR(s.theme.mainBgColor, step.grey, 1e-9);
        EXPECT_NEAR(h.system.backgroundGrey, step.grey, 1e-9);
        EXPECT_EQ(h.scene(), "level0");
        EXPECT_NE(h.engine->scenes().current(), before) << "the screen is built afresh";
        // A single child on the scene layer shows that the old screen was taken away and not
        // merely covered by the new one.
        EXPECT_EQ(h.engine->stage().sceneLayer()->numChildren(), 1u);
        EXPECT_TRUE(s.shell.menuMode);
        EXPECT_TRUE(menuIsOpen(h));
        EXPECT_NEAR(h.findText("考古題")->fill->r, step.labelGrey, 1e-9);
        EXPECT_EQ(bookList(h).contentOffsetY(), offset);
    }
}

// A stored offset is brought into the range the list has now, from lowestOffset to 0, and a text
// that is no number counts as 0.
TEST(Level0, TheScrollOffsetIsSavedAtHideAndBroughtBackIntoRange) {
    Harness h(withCatalogue(numberedBooks(12)));
    addTargets(h);
    openHome(h);
    engine::Point from = centreOf(h, "Book 5");
    h.drag(from, {from.x, from.y - 100});
    EXPECT_EQ(bookList(h).contentOffsetY(), -100);
    openMenu(h);
    ASSERT_TRUE(h.tapText("意見回饋"));
    EXPECT_EQ(h.document("level0YYYYY"), "-100");
    h.engine->scenes().gotoScene("level0");
    EXPECT_EQ(bookList(h).contentOffsetY(), -100);

    // Computed from the list as laid out and not written as a number, so the test holds for other
    // row heights and screen sizes.
    double lowest = lowestOffset(bookList(h));
    struct Case {
        const char* stored;
        double expected;
    };
    for (const Case& c :
         {Case{"-40", -40}, Case{"-100000", lowest}, Case{"250", 0}, Case{"junk", 0}}) {
        SCOPED_TRACE(c.stored);
        // Written while the home screen is still up, so the expected values also need its removal
        // in openHome to leave the document alone.
        h.writeDocument("level0YYYYY", c.stored);
        openHome(h);
        EXPECT_EQ(bookList(h).contentOffsetY(), c.expected);
    }

    // The offset of the end of a long list lands on the end of a shorter one.
    h.writeDocument("level0YYYYY", std::to_string(lowest));
    h.writeDocument("data/version.json", numberedBooks(8).dump());
    openHome(h);
    // Eight books are fewer than twelve but still fill more than the window, as the next two
    // checks confirm. The stored offset therefore has to stop at the new end and not fall back to
    // 0.
    double shorter = lowestOffset(bookList(h));
    EXPECT_GT(shorter, lowest);
    EXPECT_LT(shorter, 0);
    EXPECT_EQ(bookList(h).contentOffsetY(), shorter);
}

TEST(Level0, ComingHomeRemovesTheScreenBeforeAndTheStudyScreens) {
    Harness h(withCatalogue(numberedBooks(3)));
    addTargets(h);
    openHome(h);
    EXPECT_FALSE(h.app->state.shell.previousPage.has_value());
    ASSERT_TRUE(h.tapText("Book 2"));
    h.engine->scenes().gotoScene("dic");
    // Confirms that the unit list is still there behind the lookup. Without this, its absence
    // after coming home would prove nothing.
    ASSERT_NE(h.engine->scenes().find("level"), nullptr);
    h.engine->scenes().gotoScene("level0");
    EXPECT_EQ(h.engine->scenes().find("level"), nullptr);
    EXPECT_EQ(h.engine->scenes().find("dic"), nullptr);
    EXPECT_FALSE(h.app->state.shell.previousPage.has_value());
}

}  // namespace
