/*
 * Lays marked-up sentences out as word buttons inside a test harness, then checks the labels,
 * colours, positions and dictionary look-ups that result. Reader holds the harness and one scroll
 * view: fresh() swaps in an empty view, lay() fills it, and items() and lines() read the buttons
 * back from the view's children. Because items() reports everything in the view, tests that run
 * several cases call fresh() before each one. A look-up shows as one more web view, so tests
 * compare the count before and after a tap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/widgets/button.h"
#include "lib/showBtnWords.h"
#include "lookup/mottoLayout.h"
#include "support/harness.h"
#include "support/testScreen.h"

using engine::Color;
using testing_support::addTestScreen;
using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

// Look-ups are compared as whole strings, so a word appended to this must be in its URL-encoded
// form, such as Well%2C for "Well,".
const std::string kDictionary =
    "https://cam.test/zht/%E6%90%9C%E7%B4%A2/"
    "%E8%8B%B1%E8%AA%9E-%E6%BC%A2%E8%AA%9E-%E7%B9%81%E9%AB%94/"
    "direct/?q=";
// The word card's arguments.
const double kLeft = 15, kWidth = 295, kSize = 14 * 1.1;
const Color kRed{1, 0.15, 0.15, 1};

// The host settings must agree with kDictionary, which begins with the same cam.test address.
HarnessOptions options(int deviceWidth = 360, int deviceHeight = 640) {
    HarnessOptions o;
    o.deviceWidth = deviceWidth;
    o.deviceHeight = deviceHeight;
    o.settings = {{"cambridgeDictionaryHost", "https://cam.test"},
                  {"translateHost", "https://tr.test"}};
    return o;
}

// A snapshot of one word as laid out. The position and colour are copies taken when items() ran,
// and width is that of the label's text, not of the button.
struct Item {
    std::shared_ptr<engine::Button> button;
    std::string label;
    double x, y, width;
    Color color;
    bool italic;
};

// A screen holding one full-screen scroll view, into which the sentences
// are laid out.
struct Reader {
    // The order matters: the scene must exist before it is entered, and must be current before
    // fresh() asks for its view.
    explicit Reader(HarnessOptions o) : h(std::move(o)) {
        addTestScreen(h, "reader", "level0");
        h.engine->scenes().gotoScene("reader");
        fresh();
    }

    // A new, empty view in place of the last one.
    void fresh() {
        // The view is still null on the first call, which comes from the constructor.
        if (view) view->removeSelf();
        view = engine::ScrollView::make(*h.engine, h.engine->scenes().current()->view(),
                                        {.left = 0, .top = 0, .width = 320, .height = 480});
    }

    // Returns the y of the last line laid, or y itself when there is no text.
    double lay(const std::optional<std::string>& text, double y = 60) {
        return app::showBtnWords2(*h.app, text, kLeft, y, kWidth, view->content(), *view, kSize);
    }

    // Children that are not buttons are skipped. Italics are recognised by the font's name, since
    // that is how the mark shows on the label.
    std::vector<Item> items() const {
        std::vector<Item> out;
        for (const auto& child : view->content().children()) {
            auto b = std::dynamic_pointer_cast<engine::Button>(child);
            if (!b) continue;
            const auto& t = b->labelText();
            out.push_back(
                {b, t->text(), b->x, b->y, t->width(), *t->fill, t->font().name == "Times-Italic"});
        }
        return out;
    }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const Item& i : items()) out.push_back(i.label);
        return out;
    }
    // The items grouped by line, top to bottom.
    std::vector<std::vector<Item>> lines() const {
        // A line is a run of neighbouring items with exactly equal y. This relies on the children
        // standing in reading order and on the words of one line sharing the very same value.
        std::vector<std::vector<Item>> out;
        for (const Item& i : items()) {
            if (out.empty() || out.back().front().y != i.y) out.emplace_back();
            out.back().push_back(i);
        }
        return out;
    }
    double a() const { return h.app->state.layout.a; }
    size_t lookUps() const { return h.webViews.size(); }
    // Empty when no web view was opened or the last one loaded nothing.
    std::string lastLookUp() const {
        auto v = h.lastWebView();
        return v && !v->loaded.empty() ? v->loaded.back() : "";
    }
    // Taps the centre of the first item with this exact label, trailing space included. It returns
    // at once, so a repeated word is tapped only once.
    void tapItem(const std::string& label) {
        for (const Item& i : items()) {
            if (i.label != label) continue;
            engine::Bounds b = i.button->contentBounds();
            h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
            return;
        }
        ADD_FAILURE() << "no item " << label;
    }

    Harness h;
    std::shared_ptr<engine::ScrollView> view;
};

struct SentenceLayout : ::testing::Test, Reader {
    SentenceLayout() : Reader(options()) {}
};

// Mixes two word lengths so that lines differ in natural width: longText(4) is "sea word word
// sea".
std::string longText(int words) {
    std::string text;
    for (int i = 0; i < words; ++i) text += (i ? " " : "") + std::string(i % 3 ? "word" : "sea");
    return text;
}

// looks runs parallel to labels, one letter for each expected item.
struct MarkCase {
    std::string text;
    std::vector<std::string> labels;
    std::vector<char> looks;  // n normal, r red, i italic (normal colour)
};

// A star reddens one word, and turns a number such as *3. or *10. into a bracketed one; *0., *11.
// and *3., lie just outside that form and keep their text. When a word has both marks, the italic
// look wins and the red is dropped.
TEST_F(SentenceLayout, MarksChangeHowWordsShow) {
    const MarkCase cases[] = {
        {"a *red word", {"a ", "red ", "word "}, {'n', 'r', 'n'}},
        {"see *3. here", {"see ", "  (3)    ", "here "}, {'n', 'r', 'n'}},
        {"*10.", {"  (10)    "}, {'r'}},
        {"*11.", {"11. "}, {'r'}},
        {"*3.,", {"3., "}, {'r'}},
        {"*0.", {"0. "}, {'r'}},
        {"an ^italic^ word", {"an ", "italic ", "word "}, {'n', 'i', 'n'}},
        {"*^both^", {"both "}, {'i'}},
        {"a_b", {"a_____b "}, {'n'}},
        {"one；two", {"one; ", "two "}, {'n', 'n'}},
        {"two  spaces", {"two ", " ", "spaces "}, {'n', 'n', 'n'}},
        {"a\nb", {"a ", "b "}, {'n', 'n'}},
        {"a \n b", {"a ", "b "}, {'n', 'n'}},
        {"", {" "}, {'n'}},
        {"\u3000\u3000年代", {"\u3000\u3000年代 "}, {'n'}},
    };
    // The red channel is -0.12 here; its absolute value below gives the expected grey of 0.12.
    const Color normal = Color::grey(0.88 - 1);
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.text);
        fresh();
        lay(c.text);
        // Stops the test on a mismatch, because the loop below indexes looks by the item's
        // position.
        ASSERT_EQ(labels(), c.labels);
        auto got = items();
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(got[i].label);
            EXPECT_EQ(got[i].italic, c.looks[i] == 'i');
            Color want = c.looks[i] == 'r' ? kRed : Color::grey(std::abs(normal.r));
            EXPECT_DOUBLE_EQ(got[i].color.r, want.r);
            EXPECT_DOUBLE_EQ(got[i].color.g, want.g);
        }
    }
}

TEST_F(SentenceLayout, NormalWordsAreLightInDarkMode) {
    // Set before laying out. The expected grey is then 0.88 - 0.095 = 0.785.
    h.app->state.theme.mainBgColor = 0.095;
    lay("dark *red");
    auto got = items();
    EXPECT_NEAR(got[0].color.r, 0.785, 1e-9);
    EXPECT_EQ(got[1].color, kRed);
}

TEST_F(SentenceLayout, WrappedLinesAreJustifiedAndTheLastIsNot) {
    double last = lay(longText(60));
    auto rows = lines();
    ASSERT_GE(rows.size(), 3u);
    for (size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(r);
        const auto& row = rows[r];
        EXPECT_DOUBLE_EQ(row.front().x, kLeft - 2);
        // With a size of 15.4, lines stand 1.318 * 15.4, about 20.3, times the layout's a apart.
        EXPECT_NEAR(row.front().y, 60 + r * 1.318 * kSize * a(), 1e-9);
        // Starting from the first word's x makes this the right edge the line would have without
        // justification.
        double natural = row.front().x;
        for (const Item& i : row) natural += i.width;
        if (r + 1 < rows.size()) {
            // The line holds what fits before x 310, and the next word did not.
            EXPECT_LE(natural, kWidth + 15);
            EXPECT_GT(natural + rows[r + 1].front().width, kWidth + 15);
            // The justified edge is 13 + 295 = 308, while words are accepted up to 310, so a
            // nearly full line is squeezed slightly rather than stretched.
            EXPECT_NEAR(row.back().x + row.back().width, kLeft - 2 + kWidth, 1e-9);
            double gap = row[1].x - (row[0].x + row[0].width);
            for (size_t i = 1; i < row.size(); ++i)
                EXPECT_NEAR(row[i].x - (row[i - 1].x + row[i - 1].width), gap, 1e-9);
        } else {
            for (size_t i = 1; i < row.size(); ++i)
                EXPECT_DOUBLE_EQ(row[i].x, row[i - 1].x + row[i - 1].width);
        }
    }
    EXPECT_DOUBLE_EQ(last, rows.back().front().y);
    EXPECT_DOUBLE_EQ(h.app->state.study.nowYY, last);
}

TEST_F(SentenceLayout, AWordWiderThanTheLineStandsAloneUnjustified) {
    // Sixty wide letters exceed the limit of 310 by themselves. A line of one word has no gaps to
    // share out, so each word stays at x 13.
    std::string wide(60, 'W');
    lay("a " + wide + " b");
    auto rows = lines();
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 1u);
        EXPECT_DOUBLE_EQ(row.front().x, kLeft - 2);
    }
    EXPECT_GT(rows[1].front().width, kWidth + 15);
}

TEST_F(SentenceLayout, ALineFeedStartsAParagraphFurtherDownAndLeft) {
    // The first paragraph wraps, so its last line is the one the break ends:
    // it keeps its natural spacing though a line follows it.
    double last = lay(longText(20) + "\nnext line\n");
    auto rows = lines();
    ASSERT_GE(rows.size(), 4u);
    // Counting from the end: the blank line, the second paragraph, then the last line of the first
    // paragraph.
    const auto& ended = rows[rows.size() - 3];
    for (size_t i = 1; i < ended.size(); ++i)
        EXPECT_DOUBLE_EQ(ended[i].x, ended[i - 1].x + ended[i - 1].width);
    const auto& paragraph = rows[rows.size() - 2];
    EXPECT_EQ(paragraph.front().label, "next ");
    EXPECT_DOUBLE_EQ(paragraph.front().x, kLeft - 7);
    // The paragraph step of 2.3 sizes replaces the usual 1.318, and the line starts at x 8 instead
    // of 13.
    EXPECT_NEAR(paragraph.front().y, ended.front().y + 2.3 * kSize * a(), 1e-9);
    // The final line feed opens a paragraph holding one blank word: the
    // returned y includes that paragraph's gap.
    const auto& blank = rows.back();
    ASSERT_EQ(blank.size(), 1u);
    EXPECT_EQ(blank.front().label, " ");
    EXPECT_NEAR(last, paragraph.front().y + 2.3 * kSize * a(), 1e-9);
    EXPECT_DOUBLE_EQ(blank.front().y, last);
    EXPECT_DOUBLE_EQ(h.app->state.study.nowYY, last);
}

// Missing text and empty text differ: the first leaves nowYY at 123, while the second lays one
// blank word and sets nowYY to 77.
TEST_F(SentenceLayout, WithoutTextNothingIsDrawnAndNowYYStays) {
    h.app->state.study.nowYY = 123;
    EXPECT_DOUBLE_EQ(lay(std::nullopt, 77), 77);
    EXPECT_TRUE(items().empty());
    EXPECT_DOUBLE_EQ(h.app->state.study.nowYY, 123);

    EXPECT_DOUBLE_EQ(lay("", 77), 77);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_DOUBLE_EQ(items()[0].x, kLeft - 2);
    EXPECT_DOUBLE_EQ(h.app->state.study.nowYY, 77);
}

// Punctuation stays in the look-up, but star, caret and leading wide spaces are dropped. Words
// holding Chinese or an underscore, and blank words, open nothing.
TEST_F(SentenceLayout, ATapLooksUpTheWordWithoutItsMarks) {
    const struct {
        std::string text, tapped;
        std::optional<std::string> lookedUp;  // URL-encoded
    } cases[] = {
        {"Well, *done", "Well, ", "Well%2C"},
        {"*done well", "done ", "done"},
        {"an ^idea^", "idea ", "idea"},
        {"fill *3. in", "  (3)    ", "%283%29"},
        {"\u3000\u3000Once upon", "\u3000\u3000Once ", "Once"},
        {"in 1990年 it", "1990年 ", std::nullopt},
        {"a_b c", "a_____b ", std::nullopt},
        {"two  spaces", " ", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        fresh();
        size_t before = lookUps();
        lay(c.text);
        tapItem(c.tapped);
        if (c.lookedUp) {
            ASSERT_EQ(lookUps(), before + 1);
            EXPECT_EQ(lastLookUp(), kDictionary + *c.lookedUp);
            h.backKey();  // closes the overlay for the next case
        } else {
            EXPECT_EQ(lookUps(), before);
        }
    }
}

// The cases sit on both sides of a movement of 10: 9 still counts as a tap, 11 does not. A
// sideways drag of 11 cancels the look-up too, yet leaves the scroll offset at 0.
TEST_F(SentenceLayout, ADragFromAWordScrollsInsteadOfLookingUp) {
    const struct {
        double dx, dy;
        bool looksUp;
        double offset;
    } cases[] = {
        {0, -11, false, -11}, {11, 0, false, 0}, {-11, 0, false, 0},
        {0, -9, true, 0},     {9, 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dx << "," << c.dy);
        fresh();
        // Two hundred words starting at y 300 run past the bottom of the view, which gives it room
        // to scroll.
        lay(longText(200), 300);
        size_t before = lookUps();
        Item word = items()[4];
        engine::Bounds b = word.button->contentBounds();
        engine::Point from{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
        h.drag(from, {from.x + c.dx, from.y + c.dy});
        EXPECT_EQ(lookUps(), before + (c.looksUp ? 1 : 0));
        EXPECT_DOUBLE_EQ(view->contentOffsetY(), c.offset);
        EXPECT_FALSE(word.button->pressed());
        if (c.looksUp) h.backKey();
    }
}

// Lines come closer than a word's label is high on every shape taller than
// 4:3; a tap a little above or below a word's centre must still open that
// word, not the one of the line next to it.
TEST(SentenceBands, ATapNearAWordOpensTheWordOfItsOwnLine) {
    // Every word is different, so the address looked up tells exactly which button took the tap.
    // Plain lower-case letters need no URL encoding.
    const std::string text =
        "alpha bravo charlie delta echo foxtrot golf hotel india juliett kilo lima mike "
        "november oscar papa quebec romeo sierra tango uniform victor whiskey xray yankee zulu";
    const struct {
        int width, height;
    } shapes[] = {{360, 640}, {768, 1024}, {1080, 2340}, {1440, 3200}};
    const struct {
        const char* name;
        std::function<void(Reader&)> lay;
    } layouts[] = {
        {"tappable sentence", [&](Reader& r) { r.lay(text); }},
        {"serif words",
         [&](Reader& r) {
             app::motto::showBtnWords2(*r.h.app, text, 11, 60, 298, r.view->content());
         }},
    };
    for (const auto& shape : shapes) {
        // The device size goes in through the harness options, so each shape needs a Reader of its
        // own.
        Reader r(options(shape.width, shape.height));
        for (const auto& layout : layouts) {
            SCOPED_TRACE(::testing::Message()
                         << shape.width << "x" << shape.height << " " << layout.name);
            r.fresh();
            layout.lay(r);
            const auto rows = r.lines();
            ASSERT_GE(rows.size(), 3u);
            const double step = rows[1].front().y - rows[0].front().y;
            for (const Item& word : r.items()) {
                const engine::Bounds b = word.button->contentBounds();
                // Stays 1 unit inside the nearer of the line's half step and the label's edge.
                // With a step of 20 and a height of 26 this is min(10, 13) - 1 = 9; the
                // neighbouring label begins 20 - 13 = 7 from this centre, so the tap falls inside
                // both labels and the nearer line must win.
                const double near = std::min(step / 2, b.height() / 2) - 1;
                for (double dy : {-near, near}) {
                    SCOPED_TRACE(::testing::Message() << word.label << " dy " << dy);
                    const size_t before = r.lookUps();
                    r.h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2 + dy);
                    // Ends the test if no look-up opened, since lastLookUp() would otherwise
                    // report an earlier word.
                    ASSERT_EQ(r.lookUps(), before + 1);
                    std::string looked = word.label;
                    looked.pop_back();  // the trailing space
                    EXPECT_EQ(r.lastLookUp(), kDictionary + looked);
                    // Closes the overlay so that the next tap reaches the words again.
                    r.h.backKey();
                }
            }
        }
    }
}

}  // namespace
