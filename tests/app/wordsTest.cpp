#include <gtest/gtest.h>

#include "lib/memoryBtn.h"
#include "lib/saveBtn.h"
#include "study/words.h"
#include "studyFixture.h"
#include "support/touchAt.h"

using namespace study_fixture;
using testing_support::HarnessOptions;
using testing_support::touchedAt;

namespace {

const double kWordSize = 15;

// Unit 1 lists its words in the file out of "No" order; its marks cover
// every familiarity class and two bookmarks.
std::string markedBook() {
    json book = json::array();
    // The file order 3, 1, 2, 6, 5, 4 differs from what orders 1, 2 and 3 give for these marks, so
    // a row check can tell which order was applied.
    for (int no : {3, 1, 2, 6, 5, 4}) book.push_back(word(1, no, "w" + std::to_string(no)));
    for (int no : {7, 8}) book.push_back(word(2, no, "w" + std::to_string(no)));
    return book.dump();
}
// w1 is stored as 0 and w4 has no entry: two ways for a word to be unrated. w7 belongs to unit 2,
// so a mark outside the opened unit is present too.
const char* kMemory = R"({"w5": 1, "w3": 1, "w2": 2, "w6": 3, "w1": 0, "w7": 1})";
// The 0 for w4 is an entry that must count as no bookmark, just like the missing entries of w1, w3
// and w5.
const char* kSaved = R"({"w6": 1, "w2": 1, "w4": 0})";

// The order goes in as raw text, so a case can also store something that is no known order, such
// as "7" or "two".
HarnessOptions marked(const std::string& sequence) {
    HarnessOptions o;
    o.documents["data/Book.json"] = markedBook();
    o.documents["memory.json"] = kMemory;
    o.documents["saveWords.json"] = kSaved;
    o.documents["sequence"] = sequence;
    return o;
}

// The bookmark test adds two of these by hand instead and leaves out "words1", because it needs
// the real card with its heart.
void addStandIns(Harness& h) {
    addStandIn(h, "words1", "words", "words");
    addStandIn(h, "quiz0", "words", "words");
    addStandIn(h, "gameover", "", "words");
}

// Throws instead of using ASSERT, since a fatal assertion would leave just this helper and let the
// test run on with the wrong scene. Positions count from 1: {"Book", "Other"} with position 2
// opens data/Other.json.
void openUnit(Harness& h, const std::string& label, std::vector<std::string> books = {"Book"},
              int position = 1) {
    openBook(h, std::move(books), position);
    if (!h.tapText(label)) throw std::runtime_error("no unit " + label);
    if (h.scene() != "words") throw std::runtime_error("word list not shown");
}

// Reads the state, not the screen, so that comparing it with rowTexts shows whether the two agree.
std::vector<std::string> shownWords(const Harness& h) {
    std::vector<std::string> out;
    for (const auto& w : h.app->state.study.showWords) out.push_back(w->A);
    return out;
}

// Picks an entry of the sort popup by its label and expects to stay on the word list. A failed
// ASSERT returns from this helper alone, so the calling test carries on after it.
void chooseOrder(Harness& h, const std::string& label) {
    EXPECT_TRUE(h.tapNamed("sortButton"));
    ASSERT_TRUE(h.shows("排序方式"));
    ASSERT_TRUE(h.tapText(label));
    ASSERT_EQ(h.scene(), "words");
}

// The engine is advanced before the scene is read, so that the change started by the back key has
// time to happen.
void backToUnitList(Harness& h) {
    h.backKey();
    h.advance(10);
    ASSERT_EQ(h.scene(), "level");
}

// Only orders 2 and 3 reorder the rows when the list is built. The values 0, 1, 7 and "two" leave
// the book order, and the stored text is kept as it was, even when it is not a number.
TEST(Words, TheStoredOrderIsAppliedAtEachBuild) {
    using Words = std::vector<std::string>;
    struct Case {
        const char* sequence;
        Words rows;
        const char* storedAfter;
    };
    const Words bookOrder = {"w3", "w1", "w2", "w6", "w5", "w4"};
    // With these marks, order 2 puts w2 and w6 (save 1) ahead of w1, w3, w4, w5. Order 3 compares
    // memory: w3 and w5 have 1, w2 has 2, w6 has 3, and w1 and w4 have 4.
    const Case cases[] = {
        {"0", bookOrder, "0"},
        {"1", bookOrder, "1"},
        {"7", bookOrder, "7"},
        {"two", bookOrder, "two"},
        // Bookmarks first, each group by "No".
        {"2", {"w2", "w6", "w1", "w3", "w4", "w5"}, "2"},
        // 低, 中, 高, then the unrated words, each level by "No".
        {"3", {"w3", "w5", "w2", "w6", "w1", "w4"}, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("sequence ") + c.sequence);
        Harness h(marked(c.sequence));
        openUnit(h, "Unit 1");
        EXPECT_EQ(rowTexts(h, kWordSize), c.rows);
        EXPECT_EQ(shownWords(h), c.rows);
        EXPECT_EQ(h.document("sequence"), c.storedAfter);
        EXPECT_TRUE(h.shows("Unit 1"));  // the title stays the unit's
    }
}

TEST(Words, EveryRowCarriesTheMarksOfItsWord) {
    Harness h(marked("1"));
    openUnit(h, "Unit 1");
    struct Expect {
        int memory, save;
    };
    // An unrated word carries memory 4, whether its entry is 0 (w1) or missing (w4). That value
    // places unrated words after the three rated levels in order 3.
    const std::map<std::string, Expect> marks = {
        {"w1", {4, 0}}, {"w2", {2, 1}}, {"w3", {1, 0}},
        {"w4", {4, 0}}, {"w5", {1, 0}}, {"w6", {3, 1}},
    };
    for (const auto& w : h.app->state.study.showWords) {
        SCOPED_TRACE(w->A);
        EXPECT_EQ(w->memory, marks.at(w->A).memory);
        EXPECT_EQ(w->save, marks.at(w->A).save);
    }
    // Only bookmarked words show a heart; every word shows its disc.
    auto& content = list(h).content();
    int hearts = 0, discs = 0;
    // Multiplies alpha down the tree, because an image with alpha 1 inside a group with alpha 0 is
    // not seen: 1 * 0 gives 0 and it is not counted. It is a std::function so that the lambda can
    // call itself for nested groups.
    std::function<void(const engine::Group&, double)> count = [&](const engine::Group& g,
                                                                  double alpha) {
        for (const auto& child : g.children()) {
            double a = alpha * child->alpha;
            if (auto img = std::dynamic_pointer_cast<engine::Image>(child)) {
                if (img->path == "images/bt_add_heart_off.png" && a > 0) ++hearts;
                if (img->path == "images/circle.png" && a > 0) ++discs;
            } else if (child->kind() == engine::DisplayObject::Kind::Group) {
                count(static_cast<const engine::Group&>(*child), a);
            }
        }
    };
    count(content, 1);
    // The two hearts belong to w2 and w6; the 0 stored for w4 must not add a third.
    EXPECT_EQ(hearts, 2);
    EXPECT_EQ(discs, 6);
}

TEST(Words, ASortChoiceIsKeptForEveryUnitAndBookUntilTheNext) {
    HarnessOptions o = marked("0");
    // The second book reuses three words of the first, in the order w2, w3, w1. Under order 3 the
    // shared marks 2, 1 and 4 turn that into w3, w2, w1, so the result shows that the choice
    // reaches another book.
    o.documents["data/Other.json"] =
        json::array({word(1, 2, "w2"), word(1, 1, "w3"), word(1, 3, "w1")}).dump();
    Harness h(o);
    addStandIns(h);
    openUnit(h, "Unit 1");
    chooseOrder(h, "基本排序");
    // The choice sorts the list on the spot, without leaving the scene, and the next check expects
    // it to be stored as well.
    EXPECT_EQ(rowTexts(h, kWordSize),
              (std::vector<std::string>{"w1", "w2", "w3", "w4", "w5", "w6"}));
    EXPECT_EQ(h.document("sequence"), "1");
    EXPECT_FALSE(h.shows("排序方式"));
    // Order 1 is not applied at a build: the next visit is in book order.
    backToUnitList(h);
    ASSERT_TRUE(h.tapText("Unit 1"));
    EXPECT_EQ(rowTexts(h, kWordSize),
              (std::vector<std::string>{"w3", "w1", "w2", "w6", "w5", "w4"}));

    chooseOrder(h, "依熟悉度排序");
    EXPECT_EQ(h.document("sequence"), "3");
    EXPECT_EQ(rowTexts(h, kWordSize),
              (std::vector<std::string>{"w3", "w5", "w2", "w6", "w1", "w4"}));
    backToUnitList(h);
    ASSERT_TRUE(h.tapText("Unit 2"));
    EXPECT_EQ(rowTexts(h, kWordSize), (std::vector<std::string>{"w7", "w8"}));
    backToUnitList(h);
    openUnit(h, "Unit 1", {"Book", "Other"}, 2);
    EXPECT_EQ(rowTexts(h, kWordSize), (std::vector<std::string>{"w3", "w2", "w1"}));

    // The popup marks the stored order.
    EXPECT_TRUE(h.tapNamed("sortButton"));
    std::shared_ptr<engine::Image> frame;
    // Searches the whole scene, since the popup's frame is nested in groups. If several images had
    // this path, the last one visited would be kept.
    std::function<void(const engine::Group&)> find = [&](const engine::Group& g) {
        for (const auto& child : g.children()) {
            if (auto img = std::dynamic_pointer_cast<engine::Image>(child);
                img && img->path == "image1/coverBtnS.png")
                frame = img;
            if (child->kind() == engine::DisplayObject::Kind::Group)
                find(static_cast<const engine::Group&>(*child));
        }
    };
    find(h.engine->scenes().current()->view());
    ASSERT_TRUE(frame);
    // The frame's middle, its top edge plus half its height, must be within 1 unit of the label
    // for order 3, the order stored last.
    EXPECT_NEAR(frame->contentBounds().yMin + frame->height() / 2, centreOf(h, "依熟悉度排序").y,
                1);
}

TEST(Words, TouchesOnThePopupOutsideItsButtonsCloseItAndChangeNothing) {
    // Scales the vertical offsets below: 1.5 * 360 / 640 is 0.84375, so the band is touched at y =
    // 220 - 67.5 = 152.5 and the gap between two buttons at about 211.6.
    const double a = 1.5 * 360 / 640;  // the harness's phone
    struct Case {
        const char* name;
        engine::Point at;
    };
    const Case cases[] = {
        {"the band", {160, 220 - 80 * a}},
        {"the panel between two buttons", {160, 220 + 15 * a - 25 * a}},
        {"the panel beside a button", {65, 220 + 15 * a}},
        {"the cover", {160, 440}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(marked("2"));
        openUnit(h, "Unit 1");
        // Taken before the popup opens, so that a touch that wrongly reached a button or a row's
        // order would show up as a difference.
        auto before = shownWords(h);
        EXPECT_TRUE(h.tapNamed("sortButton"));
        ASSERT_TRUE(h.shows("排序方式"));
        h.tap(c.at.x, c.at.y);
        EXPECT_FALSE(h.shows("排序方式"));
        EXPECT_EQ(shownWords(h), before);
        EXPECT_EQ(h.document("sequence"), "2");
        // A second tap of the sort button opens it again.
        EXPECT_TRUE(h.tapNamed("sortButton"));
        EXPECT_TRUE(h.shows("排序方式"));
    }
}

// Under order 2 the word w5 starts in row 6, behind w2, w6, w1, w3 and w4. Once bookmarked it
// joins the first group and is sorted there by "No", which makes it row 2, between w2 and w6.
TEST(Words, ABookmarkMadeOnTheCardMovesTheWordUp) {
    Harness h(marked("2"));
    addStandIn(h, "quiz0", "words", "words");
    addStandIn(h, "gameover", "", "words");
    openUnit(h, "Unit 1");
    ASSERT_TRUE(h.tapText("w5"));
    ASSERT_EQ(h.scene(), "words1");
    auto& s = h.app->state;
    // The card reads the row from the sorted list.
    EXPECT_EQ(s.study.showWords.at(s.study.levelSelect2 - 1)->A, "w5");
    EXPECT_EQ(s.study.levelSelect2, 6);
    ASSERT_TRUE(h.shows("w5"));
    // The row hearts of the word list are named "saveBtn" too. Exactly one match means that the
    // tap below can reach no other heart than the card's.
    ASSERT_EQ(h.findNamed("saveBtn").size(), 1u) << "the card's own heart";
    ASSERT_TRUE(h.tapNamed("saveBtn"));
    ASSERT_EQ(app::saveBtn::check(*h.app, "w5"), 1);
    h.backKey();
    h.advance(10);
    ASSERT_EQ(h.scene(), "words");
    EXPECT_EQ(rowTexts(h, kWordSize),
              (std::vector<std::string>{"w2", "w5", "w6", "w1", "w3", "w4"}));
}

TEST(Words, TheQuizButtonNumbersTheRowsInDisplayOrder) {
    Harness h(marked("3"));
    addStandIns(h);
    openUnit(h, "Unit 1");
    auto& s = h.app->state;
    // This copies the list but shares its records, so the numbers written when the quiz starts can
    // be read through it.
    const app::WordList shown = s.study.showWords;
    EXPECT_TRUE(h.tapNamed("quizButton"));
    ASSERT_EQ(h.scene(), "quiz0");
    ASSERT_EQ(s.study.quizWords, shown);  // the same records, in the same order
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i]->Num, static_cast<int>(i) + 1);
    EXPECT_EQ(s.study.quizWords.front()->memory, 1);  // the first number is a 低 word
    // The unit list's records are the ones numbered.
    EXPECT_EQ(s.study.allShowWords.unit(0)[0]->A, "w3");
    EXPECT_EQ(s.study.allShowWords.unit(0)[0]->Num, 1);
}

TEST(Words, ReviewModeListsExactlyTheMissedWordsAndLeadsBackToTheResults) {
    Harness h(marked("0"));
    addStandIns(h);
    openUnit(h, "Unit 1");
    auto& s = h.app->state;
    // Under order 0 showWords is in book order, w3, w1, w2, w6, w5, w4, so indexes 3 and 1 are w6
    // and w1. The records are taken here because the loop below replaces showWords.
    const app::WordList missed = {s.study.showWords[3], s.study.showWords[1]};  // w6, w1
    auto& scenes = h.engine->scenes();

    struct Exit {
        const char* name;
        std::function<void()> leave;
    };
    const Exit exits[] = {
        {"back arrow", [&] { EXPECT_TRUE(h.tapNamed("backBtn")); }},
        {"back key", [&] { h.backKey(); }},
    };
    for (const auto& exit : exits) {
        SCOPED_TRACE(exit.name);
        scenes.gotoScene("gameover");
        h.advance(10);
        // Both fields have to be set before the scene change, because the list is built from them
        // on entry. With reviewMode on, the build keeps showWords instead of filling it from the
        // unit.
        s.study.showWords = missed;
        s.study.reviewMode = true;
        scenes.gotoScene("words");
        h.advance(10);
        EXPECT_TRUE(h.shows("錯誤複習"));
        EXPECT_FALSE(h.shows("Unit 1"));
        EXPECT_EQ(rowTexts(h, kWordSize), (std::vector<std::string>{"w6", "w1"}));
        EXPECT_EQ(s.shell.previousPage, "gameover");
        exit.leave();
        h.advance(10);
        EXPECT_EQ(h.scene(), "gameover");
    }

    // Sorting works on the missed words, and so does the quiz button.
    scenes.gotoScene("words");
    h.advance(10);
    chooseOrder(h, "基本排序");
    EXPECT_TRUE(h.shows("錯誤複習"));
    EXPECT_EQ(rowTexts(h, kWordSize), (std::vector<std::string>{"w1", "w6"}));
    EXPECT_TRUE(h.tapNamed("quizButton"));
    ASSERT_EQ(h.scene(), "quiz0");
    // The quiz takes the two records as sorted, w1 before w6, which is the reverse of how missed
    // holds them.
    EXPECT_EQ(s.study.quizWords, (app::WordList{missed[1], missed[0]}));

    // Back in normal mode the list is the unit opened last.
    s.study.reviewMode = false;
    // This visit comes from the quiz, yet previousPage ends up as "level": the way back depends on
    // reviewMode, not on the scene just left. The rows are in book order although order 1 is
    // stored now, since a build does not apply that one.
    scenes.gotoScene("words");
    h.advance(10);
    EXPECT_TRUE(h.shows("Unit 1"));
    EXPECT_EQ(rowTexts(h, kWordSize),
              (std::vector<std::string>{"w3", "w1", "w2", "w6", "w5", "w4"}));
    EXPECT_EQ(s.shell.previousPage, "level");
}

// Marks are looked up by the word's text alone. The two entries for "apple" differ in unit, 1 and
// "A", and in "No", 1 and 9, but both must show memory 2 and save 1.
TEST(Words, MarksAreSharedByEveryBookWithTheWord) {
    HarnessOptions o;
    o.documents["data/One.json"] = json::array({word(1, 1, "apple"), word(1, 2, "pear")}).dump();
    // The unit is called "A" here, but it is still opened as "Unit 1" below, so that label does
    // not repeat the unit's own value.
    o.documents["data/Two.json"] = json::array({word("A", 9, "apple")}).dump();
    o.documents["memory.json"] = R"({"apple": 2})";
    o.documents["saveWords.json"] = R"({"apple": 1})";
    Harness h(o);
    for (int position : {1, 2}) {
        SCOPED_TRACE(position);
        openUnit(h, "Unit 1", {"One", "Two"}, position);
        const auto& apple = *h.app->state.study.showWords.front();
        ASSERT_EQ(apple.A, "apple");
        EXPECT_EQ(apple.memory, 2);
        EXPECT_EQ(apple.save, 1);
        backToUnitList(h);
        // One harness serves both passes, so the unit list of the first book is removed before the
        // second book is opened.
        h.engine->scenes().removeScene("level");
    }
}

// Disc and heart have no action of their own in the list: a tap on either opens the card like a
// tap on the word. Up to ten units of vertical movement still count as a tap, so 8 opens the card
// and 11 scrolls.
TEST(Words, ATapOpensTheCardAndADragOnlyScrolls) {
    struct Case {
        const char* name;
        double x, dy;
        bool opens;
    };
    const Case cases[] = {
        {"tap on the word", 40, 0, true},   {"tap on the familiarity disc", 305, 0, true},
        {"tap on the heart", 270, 0, true}, {"small wobble", 40, 8, true},
        {"just past ten", 40, -11, false},  {"long drag", 40, -150, false},
    };
    json book = json::array();
    // Thirty rows make the list long enough to follow the 150 unit drag.
    for (int i = 1; i <= 30; ++i) book.push_back(word(1, i, "word" + std::to_string(i)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HarnessOptions o;
        o.documents["data/Book.json"] = book.dump();
        o.documents["saveWords.json"] = R"({"word4": 1})";
        Harness h(o);
        addStandIns(h);
        openUnit(h, "Unit 1");
        // Measured before the drag, while the row is still at its starting place.
        const double y = centreOf(h, "word4").y;
        h.drag({c.x, y}, {c.x, y + c.dy});
        EXPECT_FALSE(h.shows("熟悉度"));
        // Holds for the tap on the heart as well, which must not take the bookmark away.
        EXPECT_EQ(app::saveBtn::check(*h.app, "word4"), 1);
        if (c.opens) {
            EXPECT_EQ(h.scene(), "words1");
            EXPECT_EQ(h.app->state.study.levelSelect2, 4);
        } else {
            EXPECT_EQ(h.scene(), "words");
            // The offset equals the full movement, -11 for the drag just past ten, so the units
            // spent before the list took over are not lost.
            EXPECT_EQ(list(h).contentOffsetY(), c.dy);
        }
    }
}

TEST(Words, ARowGoesToTheListOnceTheTouchHasMovedTenUnitsUpOrDown) {
    json book = json::array();
    for (int i = 1; i <= 30; ++i) book.push_back(word(1, i, "word" + std::to_string(i)));
    for (const auto& drag : testing_support::listDrags()) {
        SCOPED_TRACE(drag.name);
        HarnessOptions o;
        o.documents["data/Book.json"] = book.dump();
        Harness h(o);
        addStandIns(h);
        openUnit(h, "Unit 1");
        // The offset is passed as a function, not as a number, because it has to be read while the
        // drag is going on.
        testing_support::dragAlong(h, {40, centreOf(h, "word4").y}, drag,
                                   [&h] { return list(h).contentOffsetY(); });
        EXPECT_EQ(h.scene(), drag.opens ? "words1" : "words");
        // A row that gave its touch to the list must not leave a selection behind, so levelSelect2
        // stays 0.
        EXPECT_EQ(h.app->state.study.levelSelect2, drag.opens ? 4 : 0);
    }
}

TEST(Words, TheScrollOffsetIsKeptPerBookAndUnit) {
    json book = json::array();
    for (int i = 1; i <= 40; ++i) book.push_back(word(1, i, "a" + std::to_string(i)));
    // The second unit continues the numbers at 41 and has its own prefix, so a row text tells
    // which unit is shown.
    for (int i = 41; i <= 80; ++i) book.push_back(word(2, i, "b" + std::to_string(i)));
    HarnessOptions o;
    o.documents["data/Book.json"] = book.dump();
    Harness h(o);
    addStandIns(h);
    openUnit(h, "Unit 2");
    // From y 400 up to 180 is a movement of -220, the offset expected in the checks that follow.
    h.drag({160, 400}, {160, 180});
    ASSERT_EQ(list(h).contentOffsetY(), -220);
    ASSERT_TRUE(h.tapText("b52"));
    h.backKey();
    h.advance(10);
    ASSERT_EQ(h.scene(), "words");
    EXPECT_EQ(list(h).contentOffsetY(), -220);
    // The name ends in 1_2 for the first book and its second unit, which keeps the offsets of
    // different units apart. Unit 1 therefore starts at 0 below.
    EXPECT_EQ(h.document("levelYYYYY1_2"), "-220");

    // A sort choice keeps the list where it was.
    chooseOrder(h, "基本排序");
    EXPECT_EQ(list(h).contentOffsetY(), -220);

    backToUnitList(h);
    ASSERT_TRUE(h.tapText("Unit 1"));
    EXPECT_EQ(list(h).contentOffsetY(), 0);
}

// The shapes of the phones and tablets the lists are laid out for.
const struct Shape {
    int width, height;
} kShapes[] = {{360, 640}, {640, 960}, {768, 1024}, {1080, 2340}, {1440, 3200}};

// Takes the options by value, so a caller can reuse one set for every shape in a loop.
HarnessOptions shaped(HarnessOptions o, Shape shape) {
    o.deviceWidth = shape.width;
    o.deviceHeight = shape.height;
    return o;
}

std::string shapeName(Shape shape) {
    return std::to_string(shape.width) + "x" + std::to_string(shape.height);
}

// Walks up the parents from o. An object counts as inside itself, and a null pointer is inside
// nothing.
bool inside(const engine::DisplayObject* o, const engine::DisplayObject& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// The markers of a row only show state: wherever they lie on it a touch goes
// to the row, and nothing of them reaches off the screen, at every shape.
TEST(Words, TheMarkersOfARowLieOnTheScreenAndLeaveEveryTouchToTheRow) {
    for (Shape shape : kShapes) {
        SCOPED_TRACE(shapeName(shape));
        Harness h(shaped(marked("1"), shape));
        openUnit(h, "Unit 1");
        const engine::TableView& rows = list(h);
        int markers = 0;
        for (const char* name : {"memoryBtn", "saveBtn"})
            for (const auto& marker : h.findNamed(name)) {
                if (!marker->isVisible || marker->alpha <= 0) continue;  // no heart
                SCOPED_TRACE(name);
                ++markers;
                const engine::Bounds b = marker->contentBounds();
                EXPECT_GE(b.xMin, 0);
                EXPECT_LE(b.xMax, 320);
                // Probes nine points of the marker's box, kept 5% away from its edges so that each
                // lies within it.
                for (double fx : {0.05, 0.5, 0.95})
                    for (double fy : {0.05, 0.5, 0.95}) {
                        const engine::Point p{b.xMin + fx * b.width(), b.yMin + fy * b.height()};
                        auto touched = touchedAt(h, p);
                        ASSERT_TRUE(touched) << p.x << ", " << p.y;
                        // The touch must land on something in the list's content that is neither
                        // the marker nor one of its children.
                        EXPECT_TRUE(inside(touched.get(), rows.content()) &&
                                    !inside(touched.get(), *marker))
                            << "taken by " << touched->name << " at " << p.x << ", " << p.y;
                    }
            }
        EXPECT_EQ(markers, 6 + 2);  // a disc on every row, two hearts
    }
}

// The unit title and its subtitle stand on the title bar at every shape, at
// the sizes of a 16:9 phone where the bar is as high as there or higher.
TEST(Words, BothLinesOfTheUnitTitleLieOnTheTitleBarAtEveryShape) {
    json book = json::array();
    // With title0 set, the unit is listed under that text instead of "Unit 1", so openUnit is
    // given it as the label.
    book.push_back(word(1, 1, "school", {{"title0", "第一課"}, {"title", "學校生活"}}));
    HarnessOptions o;
    o.documents["data/Book.json"] = book.dump();
    for (Shape shape : kShapes) {
        SCOPED_TRACE(shapeName(shape));
        Harness h(shaped(o, shape));
        openUnit(h, "第一課");
        const app::LayoutState& l = h.app->state.layout;
        const double top = l.topBgY0, bottom = l.topBgY0 + l.topBgY;
        auto title = h.findText("第一課"), subtitle = h.findText("學校生活");
        ASSERT_TRUE(title && subtitle);
        for (const auto& line : {title, subtitle}) {
            SCOPED_TRACE(line->text());
            const engine::Bounds b = line->contentBounds();
            // One unit of tolerance is allowed at either edge of the bar.
            EXPECT_GE(b.yMin, top - 1);
            EXPECT_LE(b.yMax, bottom + 1);
        }
        EXPECT_LT(title->contentBounds().yMin, subtitle->contentBounds().yMin);
        // Compares the ratios by cross multiplication, without rounding. For 360x640 both sides
        // are 5760 and the sizes are checked; for 1080x2340 it is 21060 against 17280 and they are
        // not.
        if (shape.height * 9 <= shape.width * 16) {  // no taller than 16:9
            EXPECT_EQ(title->size(), 14);
            EXPECT_EQ(subtitle->size(), 12);
        }
    }
}

// The orders sort by "No" within a group, and records that also share that number keep their
// relative places. Orders 0 and 4 must leave the list untouched.
TEST(SortWords, OrdersTieOnNoAndKeepEqualRecordsInPlace) {
    auto record = [](double no, int memory, int save) {
        auto r = std::make_shared<app::WordRecord>();
        r->No = no;
        r->memory = memory;
        r->save = save;
        return r;
    };
    // Two records share "No" 2: every order keeps them as they came.
    app::WordList words = {record(2, 4, 0), record(1, 3, 1), record(2, 1, 0), record(0, 1, 1)};
    const app::WordList original = words;
    struct Case {
        int order;
        std::vector<size_t> expected;  // indexes into original
    };
    // In order 3 indexes 2 and 3 have memory 1 and go by "No", 0 before 2, giving 3, 2; then come
    // index 1 with memory 3 and index 0 with memory 4. In orders 1 and 2 the tie between 0 and 2
    // keeps 0 first.
    const Case cases[] = {
        {1, {3, 1, 0, 2}}, {2, {3, 1, 0, 2}}, {3, {3, 2, 1, 0}},
        {0, {0, 1, 2, 3}}, {4, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        // Sorting works in place, so each case has to start again from the original order, or the
        // tie check would depend on the case before.
        words = original;
        app::sortWords(words, c.order);
        app::WordList expected;
        for (size_t i : c.expected) expected.push_back(original[i]);
        // The lists hold pointers, so this compares identity and can tell the two records with the
        // same "No" apart.
        EXPECT_EQ(words, expected);
    }
}

}  // namespace
