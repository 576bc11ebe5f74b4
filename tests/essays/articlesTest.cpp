/*
 * Drives the essay list and its reader through a simulated app and checks what stands on screen,
 * in the stored state and in the saved record. The Essays fixture arrives at the list by way of
 * another scene, and its helpers turn named objects and visible texts into row positions, tab
 * numbers and counter strings. The tests then tap, drag or press and move the clock by hand, since
 * a scene change is checked after the clock has moved on. The later tests build a harness per
 * device shape, because there the layout is what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "engine/widgets/button.h"
#include "engine/widgets/scrollView.h"
#include "essays/articleRules.h"
#include "essays/articleSets.h"
#include "essays/articleState.h"
#include "support/harness.h"

using testing_support::Harness;

namespace {

// Fixture that starts on the essay list, reached from "level0" so that a previous page exists. The
// navigation helpers return void because gtest's ASSERT macros need that; a failed ASSERT leaves
// the helper but not the test that called it. The helpers that return a value use EXPECT instead.
struct Essays : ::testing::Test {
    Essays() {
        h.engine->scenes().gotoScene("level0");
        h.advance(10);
        openList();
    }
    void openList() {
        h.engine->scenes().gotoScene("articles");
        h.advance(10);
        ASSERT_EQ(h.scene(), "articles");
    }
    app::ArticleState& state() { return h.app->moduleState<app::ArticleState>(); }
    // Picks rows by the ending their titles share, so other texts on the screen drop out. Texts
    // that are not visible are missing too, so the result can be shorter than the list.
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const auto& t : h.visibleTexts())
            if (t->text().ends_with("年作文佳作")) out.push_back(t->text());
        return out;
    }
    // The position (from 1) of the tinted row, 0 for none.
    size_t tintedRow() const {
        auto tinted = h.findNamed("articlesRowTinted");
        if (tinted.empty()) return 0;
        EXPECT_EQ(tinted.size(), 1u);
        // The tinted row goes by another name, so this search returns the plain rows alone.
        // Counting those whose top lies above it gives its place: with three plain rows above, the
        // result is 4.
        auto rows = h.findNamed("articlesRow");
        size_t before = 0;
        for (const auto& r : rows)
            if (r->contentBounds().yMin < tinted[0]->contentBounds().yMin) ++before;
        return before + 1;
    }
    // The tab button shown at full opacity, 1 or 2.
    int currentTab() const {
        auto tabs = h.findNamed("articlesTab");
        EXPECT_EQ(tabs.size(), 2u);
        EXPECT_EQ(h.findNamed("articlesTabMark").size(), 1u);
        // EXPECT does not stop the function, so this return keeps the indexing below within
        // bounds.
        if (tabs.size() != 2) return 0;
        EXPECT_NE(tabs[0]->alpha, tabs[1]->alpha);
        // Together with the check before it, this leaves one tab at 0.5 and the other above it, so
        // the opacity tells which tab is current.
        EXPECT_EQ(std::min(tabs[0]->alpha, tabs[1]->alpha), 0.5);
        return tabs[0]->alpha == 1 ? 1 : 2;
    }
    void openRow(size_t position) {
        // Positions count from 1 over the whole list, while the index counts from 0 among rows of
        // one name. A plain row below the tinted one therefore loses one more: with row 4 tinted,
        // row 2 is plain index 1 and row 5 is plain index 3.
        ASSERT_TRUE(
            h.tapNamed(tintedRow() == position ? "articlesRowTinted" : "articlesRow",
                       tintedRow() != 0 && tintedRow() < position ? position - 2 : position - 1));
        h.advance(10);
        ASSERT_EQ(h.scene(), "articles1");
    }
    void back() {
        ASSERT_TRUE(h.tapNamed("backBtn"));
        h.advance(10);
    }
    // A press and release at one moment of the clock.
    void press(const std::string& label) {
        auto t = h.findText(label);
        ASSERT_TRUE(t);
        engine::Bounds b = t->contentBounds();
        // The clock does not move between the two phases, so a test can place a press at an exact
        // millisecond and read the counter straight after it.
        for (auto phase : {engine::TouchEvent::Phase::Began, engine::TouchEvent::Phase::Ended})
            h.touch(phase, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    std::string counter() const {
        auto c = h.findNamed("articlesCounter");
        return c.empty() ? "" : std::static_pointer_cast<engine::Text>(c[0])->text();
    }
    Harness h;
};

}  // namespace

TEST_F(Essays, ListHasARowPerRunOfAYearAndTintsTheYearLastOpenedInEachSet) {
    EXPECT_EQ(h.app->state.shell.previousPage, "level0");
    EXPECT_EQ(h.engine->scenes().find("level0"), nullptr);
    EXPECT_EQ(currentTab(), 1);
    // The expected titles come from the same embedded data by the same grouping, in list order.
    std::vector<std::string> expected;
    for (const app::YearGroup& g :
         app::groupByYear(app::decodeArticles(app::embedded::articles1())))
        expected.push_back(app::yearTitle(g));
    const std::vector<std::string> shown = labels();
    // Guards the six-element range below, which would otherwise run past the end.
    ASSERT_GE(shown.size(), 6u);
    // 109 stands in two runs apart, so twice.
    EXPECT_EQ(std::vector(shown.begin(), shown.begin() + 6),
              (std::vector<std::string>{"112年作文佳作", "111年作文佳作", "110年作文佳作",
                                        "109年作文佳作", "108年作文佳作", "109年作文佳作"}));
    // Labels cover visible rows alone, so they are compared with an equally long head of the
    // expected titles.
    EXPECT_EQ(std::vector(expected.begin(), expected.begin() + shown.size()), shown);
    EXPECT_EQ(tintedRow(), 0u) << "none opened yet";

    openRow(4);
    EXPECT_EQ(state().selectArticle, 4);
    // The choice is also written to a record as text, besides the number held in the state.
    EXPECT_EQ(h.app->loadRecord("articles1"), "4");
    back();
    ASSERT_EQ(h.scene(), "articles");
    EXPECT_EQ(currentTab(), 1);
    EXPECT_EQ(tintedRow(), 4u);

    ASSERT_TRUE(h.tapText("指考"));
    h.advance(10);
    EXPECT_EQ(state().articleSelect, 2);
    EXPECT_EQ(currentTab(), 2);
    EXPECT_EQ(labels().front(), "111年作文佳作");
    EXPECT_EQ(tintedRow(), 0u) << "each set has its own";
    openRow(2);
    back();
    EXPECT_EQ(currentTab(), 2) << "the tab outlives the screen";
    EXPECT_EQ(tintedRow(), 2u);

    ASSERT_TRUE(h.tapText("學測"));
    h.advance(10);
    // Opening row 2 of the other set has left this set's mark at row 4.
    EXPECT_EQ(tintedRow(), 4u);
}

TEST_F(Essays, TheCurrentTabDoesNothing) {
    // The same scene object before and after shows that the tap did not replace the screen.
    auto* before = h.engine->scenes().find("articles");
    ASSERT_TRUE(h.tapText("學測"));
    h.advance(10);
    EXPECT_EQ(h.engine->scenes().find("articles"), before);
    EXPECT_EQ(currentTab(), 1);
}

TEST_F(Essays, ReaderPagesWithWrapAroundFromTheTop) {
    // There is one counter more than there are presses: the first is read on opening, and
    // counters[i + 1] after press i. For row 2, going back from 1/3 wraps to 3/3, then 2/3, and
    // forward gives 3/3 again.
    const struct {
        size_t row;
        std::vector<const char*> presses;  // "+" for 下一篇, "-" for 上一篇
        std::vector<const char*> counters;
    } cases[] = {
        {1, {"+", "+", "-", "-"}, {"1/2", "2/2", "1/2", "2/2", "1/2"}},
        {2, {"-", "-", "+"}, {"1/3", "3/3", "2/3", "3/3"}},
        {3, {"+", "-"}, {"1/1", "1/1", "1/1"}},  // a year with one essay
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        openList();
        openRow(c.row);
        EXPECT_EQ(h.app->state.shell.previousPage, "articles");
        EXPECT_EQ(counter(), c.counters[0]);
        for (size_t i = 0; i < c.presses.size(); ++i) {
            auto area = h.findNamed("articlesEssay");
            ASSERT_EQ(area.size(), 1u);
            auto& scroller = static_cast<engine::ScrollView&>(*area[0]);
            // Scrolls the essay away from its top first, so that the zero offset checked after the
            // press means something.
            h.drag({160, 300}, {160, 120});
            EXPECT_LT(scroller.contentOffsetY(), 0) << "the essay scrolls";
            ASSERT_TRUE(h.tapText(c.presses[i][0] == '+' ? "下一篇" : "上一篇"));
            // Longer than the 110 ms after which the lock test sees a new press taken, so the next
            // press of the loop counts.
            h.advance(150);
            EXPECT_EQ(counter(), c.counters[i + 1]);
            // Looked up again, so the check holds whether or not the press put a new area in place
            // of the old one.
            auto shown = h.findNamed("articlesEssay");
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(static_cast<engine::ScrollView&>(*shown[0]).contentOffsetY(), 0);
        }
        back();
    }
}

TEST_F(Essays, APressWithinTheLockTimeOfATakenPressIsIgnored) {
    openRow(2);  // three essays
    // Taken at 0, 120 and 230 ms; the presses at 60 and at 170 ms (50 ms
    // after the taken one at 120) change nothing.
    const struct {
        double at;
        // The times bound the lock: 60 ms after a taken press is too soon, 110 ms (120 to 230) is
        // enough. The press at 230 comes just 60 ms after the ignored one at 170, so an ignored
        // press must not start the lock anew.
        const char* counter;
    } presses[] = {{0, "2/3"}, {60, "2/3"}, {120, "3/3"}, {170, "3/3"}, {230, "1/3"}};
    double now = 0;
    for (const auto& p : presses) {
        SCOPED_TRACE(p.at);
        h.advance(p.at - now);
        now = p.at;
        press("下一篇");
        EXPECT_EQ(counter(), p.counter);
    }
}

TEST_F(Essays, PromptShowsTheYearsPromptAndPictureForEveryEssay) {
    const app::YearGroup first =
        app::groupByYear(app::decodeArticles(app::embedded::articles1()))[0];
    ASSERT_FALSE(first.front().picture.empty());
    openRow(1);
    // The first year has two essays, so both are visited, and the prompt is compared with that of
    // the year's first essay both times.
    for (int essay = 0; essay < 2; ++essay) {
        SCOPED_TRACE(essay);
        ASSERT_TRUE(h.tapText("題目"));
        h.advance(10);
        auto prompt = h.findNamed("articlesPromptText");
        ASSERT_EQ(prompt.size(), 1u);
        EXPECT_EQ(std::static_pointer_cast<engine::Text>(prompt[0])->text(), first.front().prompt);
        auto picture = h.findNamed("articlesPromptPicture");
        ASSERT_EQ(picture.size(), 1u);
        EXPECT_DOUBLE_EQ(picture[0]->width(), 300);
        // The words of the essay under it take no tap.
        h.tap(160, 200);
        h.advance(100);
        EXPECT_FALSE(h.app->state.shell.webviewOpen) << "the overlay covers the screen";
        ASSERT_TRUE(h.tapText("返 回"));
        h.advance(10);
        EXPECT_TRUE(h.findNamed("articlesPrompt").empty());
        ASSERT_TRUE(h.tapText("下一篇"));
        h.advance(150);
    }
    back();
    openRow(2);  // a year whose prompt has no picture
    ASSERT_TRUE(h.tapText("題目"));
    h.advance(10);
    EXPECT_EQ(h.findNamed("articlesPromptText").size(), 1u);
    EXPECT_TRUE(h.findNamed("articlesPromptPicture").empty());
}

// The prompt's "返 回" spans the whole width, whatever the screen's shape.
TEST(EssayShape, ThePromptsReturnButtonIsFullWidth) {
    for (auto [width, height] : {std::pair{360, 640}, {768, 1024}, {1080, 2340}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Harness h({.deviceWidth = width, .deviceHeight = height});
        // The list is never opened here, so the state the reader needs is filled in by hand before
        // the scene change.
        h.app->moduleState<app::ArticleState>().allArticles =
            app::groupByYear(app::decodeArticles(app::embedded::articles1()));
        h.app->moduleState<app::ArticleState>().selectArticle = 1;
        h.engine->scenes().gotoScene("articles1");
        h.advance(10);
        ASSERT_TRUE(h.tapText("題目"));
        h.advance(10);
        auto label = h.findText("返 回");
        ASSERT_TRUE(label && label->parent());
        const engine::Bounds b = label->parent()->contentBounds();  // the button's
        // Layout units, not device pixels: the same 0 to 320 is expected on all three devices.
        EXPECT_NEAR(b.xMin, 0, 1e-9);
        EXPECT_NEAR(b.xMax, 320, 1e-9);
        EXPECT_LE(b.yMax, 480 - h.app->state.layout.bottomHeight);
    }
}

TEST_F(Essays, ReaderOfAYearThatIsNotThereOpensEmpty) {
    // Years are selected from 1, so 0 and -3 lie before the first and 999 stands for one past the
    // last. The buttons must still be there to tap.
    for (int select : {0, -3, 999}) {
        state().selectArticle = select;
        h.engine->scenes().gotoScene("articles1");
        h.advance(10);
        ASSERT_EQ(h.scene(), "articles1");
        EXPECT_EQ(counter(), "0/0");
        ASSERT_TRUE(h.tapText("下一篇"));
        ASSERT_TRUE(h.tapText("題目"));
        h.advance(150);
        back();
    }
}

// The reader of the list's first year on a device `width` by `height`.
struct ShapedReader {
    ShapedReader(int width, int height) : h(options(width, height)) {
        h.engine->scenes().gotoScene("level0");
        h.advance(10);
        h.engine->scenes().gotoScene("articles");
        h.advance(10);
        EXPECT_TRUE(h.tapNamed("articlesRow"));
        h.advance(10);
        EXPECT_EQ(h.scene(), "articles1");
    }
    // Static, because it is called to build the harness before that member exists.
    static testing_support::HarnessOptions options(int width, int height) {
        testing_support::HarnessOptions o;
        o.deviceWidth = width;
        o.deviceHeight = height;
        return o;
    }
    // What the essay's area holds: the words first.
    const engine::Group& essay() const {
        // The list of found objects is gone after this line, so the reference is good while the
        // screen still holds the area. With no area, at() throws.
        return static_cast<engine::ScrollView&>(*h.findNamed("articlesEssay").at(0)).content();
    }
    Harness h;
};

// On a tall phone the essay's lines come closer than its words are high: a
// tap a little below a word's centre opens that word, not the one under it.
TEST(EssayReader, ATapJustBelowAWordOpensItOnATallPhone) {
    ShapedReader reader(1080, 2340);
    Harness& h = reader.h;
    ASSERT_EQ(h.scene(), "articles1");
    const auto& content = reader.essay();
    std::vector<std::shared_ptr<engine::Button>> words;
    for (const auto& child : content.children())
        if (auto word = std::dynamic_pointer_cast<engine::Button>(child)) words.push_back(word);
    ASSERT_FALSE(words.empty());
    // Collects the height of each line by noting where y changes from one word to the next, which
    // relies on the words coming in reading order.
    std::vector<double> lines{words.front()->y};
    for (const auto& word : words)
        if (lines.back() != word->y) lines.push_back(word->y);
    ASSERT_GE(lines.size(), 4u) << "the essay runs over more than three lines";
    const double halfStep = (lines[1] - lines[0]) / 2;
    // The words of the first three lines that are letters alone.
    int tapped = 0;
    for (const auto& word : words) {
        if (word->y > lines[2]) break;
        std::string label = word->labelText()->text();
        // The label has to equal the looked-up word, which is compared with the end of the address
        // below; words with punctuation or digits are skipped for the same reason.
        label.pop_back();  // the trailing space
        if (label.empty() || !std::all_of(label.begin(), label.end(),
                                          [](unsigned char c) { return std::isalpha(c); }))
            continue;
        SCOPED_TRACE(label);
        const engine::Bounds b = word->contentBounds();
        const size_t before = h.webViews.size();
        // Stays one unit short of both the midpoint to the next line and the word's own lower
        // edge. With a line step of 20 and a word height of 30, that is min(10, 15) - 1 = 9 below
        // the centre.
        const double below = std::min(halfStep, b.height() / 2) - 1;
        h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2 + below);
        ASSERT_EQ(h.webViews.size(), before + 1);
        EXPECT_TRUE(h.lastWebView()->loaded.back().ends_with("?q=" + label))
            << h.lastWebView()->loaded.back();
        h.backKey();
        ++tapped;
    }
    // Keeps the test from passing when the filter has skipped nearly all the words.
    EXPECT_GE(tapped, 10);
}

// The essay starts 14 x the aspect factor below its area's top, which on a
// tall phone is less than half a line: there the first line moves down to
// the area's top, and elsewhere it stays.
TEST(EssayReader, TheFirstLineStartsInsideItsAreaOnEveryShape) {
    for (auto [width, height] : {std::pair{360, 640}, std::pair{768, 1024}, std::pair{1080, 2340},
                                 std::pair{1440, 3200}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ShapedReader reader(width, height);
        ASSERT_EQ(reader.h.scene(), "articles1");
        std::vector<std::shared_ptr<engine::Button>> firstLine;
        for (const auto& child : reader.essay().children())
            if (auto word = std::dynamic_pointer_cast<engine::Button>(child);
                word && (firstLine.empty() || word->y == firstLine.front()->y))
                firstLine.push_back(word);
        ASSERT_FALSE(firstLine.empty());
        // The top edge of the word's box in the content's coordinates; below zero it would stick
        // out above the area.
        for (const auto& word : firstLine)
            EXPECT_GE(word->y + word->localBox().yMin, 0) << word->labelText()->text();
        const double a = reader.h.app->state.layout.a;
        // At a factor of 1 the first line must sit at exactly 14. At 0.8 or less the line may have
        // been moved, so just the edge check above applies.
        if (a > 0.8) {
            EXPECT_DOUBLE_EQ(firstLine.front()->y, 14 * a) << "where 14 x a is enough";
        }
    }
}
