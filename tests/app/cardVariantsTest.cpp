/*
 * Runs the two word card variants in a simulated app and compares what they show and how they
 * react to touches. Cards sets up plain test screens for the list and the word card, and open
 * builds a variant from the given records. Most cases put both scenes through the same steps and
 * then check where they differ, such as paging, tags and the example magnifier.
 */
#include <gtest/gtest.h>

#include "support/harness.h"
#include "support/testScreen.h"
#include "support/touchAt.h"

using engine::TouchEvent;
using testing_support::addTestScreen;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::touchAreaOf;

namespace {

// Scene names: the first card turns pages on a swipe, the second does not.
const char* kPaging = "words1 - 複製 (2)";
const char* kPlain = "words1 - 複製";

// Sets the word and its meaning and leaves the rest at its defaults, so a case fills in just the
// examples it is about.
app::WordPtr record(const std::string& a) {
    auto w = std::make_shared<app::WordRecord>();
    w->A = a;
    w->C = a + "的意思";
    return w;
}

HarnessOptions options() {
    HarnessOptions o;
    o.settings = {{"cambridgeDictionaryHost", "https://cam.test"},
                  {"translateHost", "https://tr.test"}};
    return o;
}

// Kept apart from the gtest fixture so that the marker test can make a new one, with its own
// harness, for each device shape.
struct Cards {
    explicit Cards(HarnessOptions o = options()) : h(std::move(o)) {
        addTestScreen(h, "list", "level");
        addTestScreen(h, "words1", "list");
        h.app->state.study.wordList = "list";
        h.engine->scenes().gotoScene("list");
    }
    // Going to the list first means the scene is not the current one when it is removed, and
    // removing it makes the next visit build it anew. The records and the 1-based position must be
    // in the state before that visit, since the card reads them while building.
    void open(const std::string& scene, app::WordList words, int position = 1) {
        h.engine->scenes().gotoScene("list");
        h.engine->scenes().removeScene(scene);
        h.app->state.study.showWords = std::move(words);
        h.app->state.study.levelSelect2 = position;
        h.engine->scenes().gotoScene(scene);
        h.advance(20);
    }
    int count(const std::string& text) {
        int n = 0;
        for (const auto& t : h.visibleTexts()) n += t->text() == text;
        return n;
    }
    void swipeLeft() {
        // A quick move of 80 units to the left within 50 ms.
        h.touch(TouchEvent::Phase::Began, 200, 300);
        h.advance(50);
        h.touch(TouchEvent::Phase::Moved, 120, 300);
        h.touch(TouchEvent::Phase::Ended, 120, 300);
        h.advance(150);
    }
    Harness h;
};

struct CardVariants : ::testing::Test, Cards {};

// The familiarity marker at x 305 and the heart at x 260 take touches on
// areas that lie on the screen and apart, at every shape.
TEST(CardVariantMarkers, TakeTouchesOnTheScreenAtEveryShape) {
    // Height to width runs from 1.33 (768x1024) to 2.22 (1440x3200), so the vertical stretch
    // differs widely between the shapes.
    const struct {
        int width, height;
    } shapes[] = {{360, 640}, {640, 960}, {768, 1024}, {1080, 2340}, {1440, 3200}};
    for (const auto& shape : shapes)
        for (const char* scene : {kPaging, kPlain}) {
            SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height) + " " +
                         scene);
            HarnessOptions o = options();
            o.deviceWidth = shape.width;
            o.deviceHeight = shape.height;
            Cards cards(o);
            cards.open(scene, {record("apple")});
            std::vector<engine::Bounds> areas;
            // The order matters: areas[0] is the right-hand marker and areas[1] the left-hand one,
            // which the overlap check after the loop relies on.
            for (const auto& [name, x] : {std::pair{"memoryBtn", 305.0}, {"saveBtn", 260.0}}) {
                SCOPED_TRACE(name);
                const auto found = cards.h.findNamed(name);
                ASSERT_EQ(found.size(), 1u);
                EXPECT_EQ(found[0]->x, x);
                const auto area = touchAreaOf(found[0]);
                ASSERT_TRUE(area);
                areas.push_back(area->contentBounds());
                EXPECT_GE(areas.back().xMin, 0);
                EXPECT_LE(areas.back().xMax, 320);
            }
            EXPECT_GE(areas[0].xMin, areas[1].xMax) << "the two areas overlap";
        }
}

TEST_F(CardVariants, TheFirstThreeExamplesShowAndTheTagOnlyOverTheFirst) {
    auto w = record("apple");
    // The blank first sentence must not let a later one move up: numbers 2 and 3 show, 4 to 6 do
    // not, and the tag, tied to number 1, is absent.
    w->s = {"", "Red apples.", "Green apples.", "Fourth one.", "Fifth one.", "Sixth one."};
    w->ss = {"", "紅蘋果。", "青蘋果。", "第四", "第五", "第六"};
    for (const char* scene : {kPaging, kPlain}) {
        SCOPED_TRACE(scene);
        open(scene, {w});
        EXPECT_TRUE(h.shows("紅蘋果。"));
        EXPECT_TRUE(h.shows("青蘋果。"));
        for (const char* never : {"第四", "第五", "第六", "例句"}) EXPECT_FALSE(h.shows(never));
        EXPECT_TRUE(h.shows("[  ]"));  // the brackets without a phonetic
        EXPECT_EQ(h.app->state.shell.previousPage, "list");
    }
    // With sentence 1 filled in, the paging card gains its one tag, while the plain card still has
    // none.
    w->s[0] = "An apple.";
    open(kPaging, {w});
    EXPECT_EQ(count("例句"), 1);
    open(kPlain, {w});
    EXPECT_EQ(count("例句"), 0);
}

TEST_F(CardVariants, OnlyThePagingCardHasTheFixedPartOfSpeechTag) {
    open(kPaging, {record("apple")});
    EXPECT_TRUE(h.shows("詞性"));
    // The record gives no part of speech, so this text comes from the card itself.
    EXPECT_TRUE(h.shows("noteText1"));
    open(kPlain, {record("apple")});
    EXPECT_FALSE(h.shows("詞性"));
    EXPECT_TRUE(h.shows("備註\u3000 "));
}

TEST_F(CardVariants, OnlyThePagingCardTurnsPages) {
    open(kPaging, {record("one"), record("two")});
    swipeLeft();
    EXPECT_TRUE(h.shows("two"));
    EXPECT_EQ(h.app->state.study.levelSelect2, 2);
    EXPECT_FALSE(h.shows("2/2"));  // no counter
    open(kPlain, {record("one"), record("two")});
    // The same swipe that turned the paging card from 1 to 2 must leave this one at 1.
    swipeLeft();
    EXPECT_TRUE(h.shows("one"));
    EXPECT_EQ(h.app->state.study.levelSelect2, 1);
}

TEST_F(CardVariants, AnExampleMagnifierLooksTheWholeSentenceUp) {
    auto w = record("apple");
    w->s[0] = "I ate an apple.";
    open(kPlain, {w});
    ASSERT_TRUE(h.tapNamed("exampleSpeaker"));
    EXPECT_EQ(h.speech.spoken.back().text, "I ate an apple.");
    ASSERT_TRUE(h.tapNamed("exampleMagnifier"));
    ASSERT_TRUE(h.lastWebView());
    // rfind with position 0 finds the text at the very start or not at all, so this checks that
    // the address begins with the translation host.
    EXPECT_EQ(h.lastWebView()->loaded.back().rfind("https://tr.test", 0), 0u);
    // The whole sentence is sent encoded: spaces become plus signs and the full stop %2E.
    EXPECT_NE(h.lastWebView()->loaded.back().find("I+ate+an+apple%2E"), std::string::npos);
}

TEST_F(CardVariants, AConfirmedNoteGoesToTheWordCardAndLeavesTheKeyboardAlone) {
    for (const char* scene : {kPaging, kPlain}) {
        SCOPED_TRACE(scene);
        open(scene, {record("apple")});
        ASSERT_TRUE(h.tapNamed("noteButton"));
        auto box = h.lastTextInput();
        ASSERT_TRUE(box && box->multiline);
        // The scene name in the note tells the two rounds apart, so the second cannot pass on what
        // the first one stored.
        box->type(std::string("crunchy ") + scene);
        ASSERT_TRUE(h.tapText("確認"));
        EXPECT_TRUE(box->removed);
        EXPECT_TRUE(box->focused);
        EXPECT_EQ(h.scene(), "words1");
        EXPECT_NE(h.document("note.json")->find(std::string("crunchy ") + scene),
                  std::string::npos);

        // The confirmed note led away to "words1", so the card is opened again to test closing
        // with "x", which stays on the card.
        open(scene, {record("apple")});
        ASSERT_TRUE(h.tapNamed("noteButton"));
        box = h.lastTextInput();
        ASSERT_TRUE(h.tapText("x"));
        EXPECT_TRUE(box->removed);
        EXPECT_TRUE(box->focused);
        EXPECT_EQ(h.scene(), scene);
    }
}

}  // namespace
