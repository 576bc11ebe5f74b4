/*
 * Opens the word card in a simulated app and checks what it shows, how swipes turn its pages and
 * how its note editor saves. The fixture registers simple screens in place of the two that lead to
 * the card, puts a word list and a position into the app state and then enters the card, which
 * builds itself from that state. Touches go in with simulated time between them, since the speed
 * of a swipe decides what it does. Notes pass through note.json, which the tests both prepare and
 * read back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/widgets/button.h"
#include "engine/widgets/scrollView.h"
#include "study/noteEditor.h"
#include "support/harness.h"
#include "support/testScreen.h"

using engine::TouchEvent;
using testing_support::addTestScreen;
using testing_support::FakeTextInput;
using testing_support::Harness;
using testing_support::HarnessOptions;
using json = nlohmann::json;

namespace {

// The meaning is derived from the word, so each record has a text of its own to look for. The
// remaining fields keep their defaults, which leaves the example section out.
app::WordPtr record(const std::string& a) {
    auto w = std::make_shared<app::WordRecord>();
    w->A = a;
    w->C = a + "的意思";
    return w;
}

// Numbers the words from 1, so "word3" is the word at position 3 and the two can be checked
// against each other.
app::WordList list(int n) {
    app::WordList words;
    for (int i = 1; i <= n; ++i) words.push_back(record("word" + std::to_string(i)));
    return words;
}

// Documents given by the caller win: emplace adds the parts of speech only when that key is
// absent. The entry for "blank" is deliberately empty, for the test of sections with nothing to
// show.
HarnessOptions options(std::map<std::string, std::string> documents = {}) {
    HarnessOptions o;
    o.statusBar = 24;
    o.documents = std::move(documents);
    // The documents copy of the map; a shipped one would be copied otherwise.
    o.documents.emplace("data/parts_of_speech.json", R"({"apple": "n. 名詞", "blank": ""})");
    o.settings = {{"cambridgeDictionaryHost", "https://cam.test"},
                  {"translateHost", "https://tr.test"}};
    return o;
}

// The app with stand-ins for the two screens that open the card.
struct Card : ::testing::Test {
    explicit Card(HarnessOptions o = options()) : h(std::move(o)) {
        addTestScreen(h, "words", "level");
        addTestScreen(h, "dic", "level0");
        h.engine->scenes().gotoScene("words");
    }

    // Passes through the `from` screen first because the card remembers where it was opened from.
    // `position` counts from 1.
    void open(app::WordList words, int position, const std::string& from = "words") {
        // The screens that open the card remove it once they show.
        h.engine->scenes().gotoScene(from);
        // An existing card would still show the old list; removing it makes the transition below
        // build a new one.
        h.engine->scenes().removeScene("words1");
        // List and position must be in place before the transition, since the card is built from
        // them at that moment.
        state().study.showWords = std::move(words);
        state().study.levelSelect2 = position;
        h.engine->scenes().gotoScene("words1");
        h.advance(20);
    }

    app::AppState& state() { return h.app->state; }
    int position() { return state().study.levelSelect2; }
    // Looks for the words of the list on the screen instead of trusting the position in the state,
    // so comparing it with position() catches a card that was not redrawn. Returns an empty string
    // when none is shown.
    std::string shownWord() {
        for (int i = 1; i <= static_cast<int>(state().study.showWords.size()); ++i)
            if (h.shows(state().study.showWords[i - 1]->A))
                return state().study.showWords[i - 1]->A;
        return "";
    }
    // Walks the view tree with a stack, taking the last children first, and returns the first
    // scroll view it meets. It is null on a screen without one, so only call it with a word on
    // show.
    std::shared_ptr<engine::ScrollView> content() {
        auto* scene = h.engine->scenes().current();
        std::vector<engine::ObjectPtr> stack(scene->view().children().begin(),
                                             scene->view().children().end());
        while (!stack.empty()) {
            auto o = stack.back();
            stack.pop_back();
            if (auto v = std::dynamic_pointer_cast<engine::ScrollView>(o)) return v;
            if (auto g = std::dynamic_pointer_cast<engine::Group>(o))
                stack.insert(stack.end(), g->children().begin(), g->children().end());
        }
        return nullptr;
    }
    // A finger put down, moved once after `ms` and lifted.
    void swipe(engine::Point from, double dx, double dy, double ms) {
        h.touch(TouchEvent::Phase::Began, from.x, from.y);
        h.advance(ms);
        h.touch(TouchEvent::Phase::Moved, from.x + dx, from.y + dy);
        h.touch(TouchEvent::Phase::Ended, from.x + dx, from.y + dy);
        h.advance(150);
    }
    engine::Point overContent() { return {160, 400}; }
    // 70 x a below the title bar is still inside the coloured band, which is 80 x a high on this
    // card, so the touch lands beside the scrolling content and not on it.
    engine::Point overHeader() {
        return {160, state().layout.topBgY0 + state().layout.topBgY + 70 * state().layout.a};
    }
    // When the text is missing, records a failure and returns a default point, so the test goes on
    // instead of dereferencing null.
    engine::Point centreOf(const std::string& text) {
        auto t = h.findText(text);
        EXPECT_TRUE(t) << text;
        if (!t) return {};
        engine::Bounds b = t->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    // Null means that no editor is open: the most recent text input counts only if it is multiline
    // and has not been removed.
    std::shared_ptr<FakeTextInput> editorBox() {
        auto box = h.lastTextInput();
        return box && box->multiline && !box->removed ? box : nullptr;
    }
    // Tells a missing file, which gives no value, from a saved one; a file that is not valid JSON
    // makes the parser throw.
    std::optional<json> notes() {
        auto text = h.document("note.json");
        if (!text) return std::nullopt;
        return json::parse(*text);
    }
    int count(const std::string& text) {
        int n = 0;
        for (const auto& t : h.visibleTexts()) n += t->text() == text;
        return n;
    }

    Harness h;
};

// The phonetics stay inside the theme-colour band under the title bar, on
// the word card and its variants, whatever the screen's shape: below it the
// white brackets would be lost on the background.
TEST(CardShape, ThePhoneticsStayInsideTheBand) {
    // This local type hides the fixture of the same name within the test, which starts its own app
    // for each shape.
    struct Card {
        const char* scene;
        double band;  // x a
    };
    // The limits scale with the aspect factor: for a = 0.84375, a band of 80 ends 67.5 below the
    // title bar.
    const Card cards[] = {{"words1", 80}, {"words1 - 複製 (2)", 80}, {"words1 - 複製", 92}};
    for (auto [width, height] : {std::pair{360, 640}, {768, 1024}, {1080, 2340}, {1440, 3200}}) {
        for (const Card& card : cards) {
            SCOPED_TRACE(std::string(card.scene) + " at " + std::to_string(width) + "x" +
                         std::to_string(height));
            HarnessOptions o = options();
            o.deviceWidth = width;
            o.deviceHeight = height;
            Harness h(o);
            auto w = record("apple");
            w->B = "ˋæpl";
            h.app->state.study.showWords = {w};
            h.app->state.study.levelSelect2 = 1;
            h.engine->scenes().gotoScene(card.scene);
            h.advance(20);
            ASSERT_EQ(h.scene(), card.scene);
            std::shared_ptr<engine::Text> phonetics;
            // The phonetics are found by the opening bracket the card puts before them, since they
            // carry no name here.
            for (const auto& t : h.visibleTexts())
                if (t->text().starts_with("[ ")) phonetics = t;
            ASSERT_TRUE(phonetics);
            const auto& l = h.app->state.layout;
            const double barBottom = l.topBgY0 + l.topBgY;
            const engine::Bounds b = phonetics->contentBounds();
            const engine::Bounds word = h.findText("apple")->contentBounds();
            EXPECT_LE(b.yMax, barBottom + card.band * l.a);
            // Allows an overlap of one unit, because the measured boxes of the two texts may
            // touch.
            EXPECT_GE(b.yMin, word.yMax - 1) << "below the word";
        }
    }
}

TEST_F(Card, ShowsTheWholeRecord) {
    auto w = record("apple");
    w->B = "ˋæpl";
    w->CCC = "蘋果（另解）";
    // The second example is empty but has a translation, which must not appear: an example is
    // shown only together with its sentence. The marks * and ^ are not drawn, and each word of an
    // example is a text of its own with a space after it, hence "apple " and "Apples " below.
    w->s = {"An *apple a day.", "", "^Apples^ are red."};
    w->ss = {"一天一蘋果。", "不該出現", "蘋果是紅的。"};
    open({record("a"), record("b"), w, record("c")}, 3);

    EXPECT_EQ(h.scene(), "words1");
    for (const char* text : {"單字解釋", "3/4", "apple", "[ ˋæpl ]", "蘋果（另解）", "一天一蘋果。",
                             "蘋果是紅的。", "詞性", "n. 名詞", "備註", "apple ", "Apples "})
        EXPECT_TRUE(h.shows(text)) << text;
    // The longer explanation in CCC takes the place of C; both are set, and only one may show.
    EXPECT_FALSE(h.shows("apple的意思"));
    EXPECT_FALSE(h.shows("不該出現"));
    // One heading serves both visible examples.
    EXPECT_EQ(count("例句"), 1);
    EXPECT_EQ(state().shell.previousPage, "words");

    // The first translation's speaker speaks the sentence as stored.
    EXPECT_TRUE(h.tapNamed("exampleSpeaker"));
    ASSERT_FALSE(h.speech.spoken.empty());
    EXPECT_EQ(h.speech.spoken.back().text, "An *apple a day.");
}

TEST_F(Card, SectionsThatHaveNothingToShowAreLeftOut) {
    // The parts-of-speech document does have this word, with an empty text, so the section must
    // depend on the content and not on the key being found.
    auto blank = record("blank");  // an empty part of speech
    open({blank}, 1);
    EXPECT_FALSE(h.shows("例句"));
    EXPECT_FALSE(h.shows("詞性"));
    EXPECT_TRUE(h.shows("備註"));
    EXPECT_TRUE(h.shows("blank的意思"));
}

TEST_F(Card, AnEmptyListOpensTheScreenWithoutAWord) {
    open({}, 1);
    EXPECT_EQ(h.scene(), "words1");
    EXPECT_TRUE(h.shows("單字解釋"));
    EXPECT_FALSE(h.shows("備註"));
    // There is no word at position 1 of an empty list, so turning the page must not index into it.
    swipe(overHeader(), -80, 0, 50);
    EXPECT_EQ(h.scene(), "words1");
}

TEST_F(Card, AQuickSidewaysSwipeTurnsThePage) {
    // Each limit is tested from both sides. A swipe turns the page when it moves more than 65
    // sideways and less than 40 up or down in less than 200 ms: 66, 39 and 199 pass, while 65, 40
    // and 200 do not. The last case shows that a longer way does not make up for being slow.
    // Moving right goes back, moving left goes on.
    const struct {
        double dx, dy, ms;
        int turnsBy;  // -1 previous, +1 next
    } cases[] = {
        {66, 0, 100, -1}, {-66, 0, 100, 1},  {66, 39, 199, -1}, {-66, -39, 199, 1},
        {65, 0, 100, 0},  {-65, 0, 100, 0},  {66, 40, 100, 0},  {-66, -40, 100, 0},
        {66, 0, 200, 0},  {-120, 0, 250, 0},
    };
    for (bool header : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << (header ? "header " : "content ") << c.dx << ","
                                              << c.dy << " in " << c.ms << " ms");
            // Opened again for every case, so each swipe starts from the middle of the list with
            // room on both sides.
            open(list(5), 3);
            swipe(header ? overHeader() : overContent(), c.dx, c.dy, c.ms);
            EXPECT_EQ(position(), 3 + c.turnsBy);
            EXPECT_EQ(shownWord(), "word" + std::to_string(3 + c.turnsBy));
            EXPECT_TRUE(h.shows(std::to_string(3 + c.turnsBy) + "/5"));
        }
    }
}

TEST_F(Card, TheTouchThatTurnedAPageTurnsNoOther) {
    open(list(5), 3);
    engine::Point p = overContent();
    h.touch(TouchEvent::Phase::Began, p.x, p.y);
    h.advance(50);
    // This move already turns the page. The next two each add 80 more within 50 ms, enough for a
    // turn of their own if the touch were not used up, which would end at 5 instead of 4.
    h.touch(TouchEvent::Phase::Moved, p.x - 70, p.y);
    h.advance(50);
    h.touch(TouchEvent::Phase::Moved, p.x - 150, p.y);
    h.advance(50);
    h.touch(TouchEvent::Phase::Moved, p.x - 230, p.y);
    h.touch(TouchEvent::Phase::Ended, p.x - 230, p.y);
    EXPECT_EQ(position(), 4);
}

TEST_F(Card, ASwipeThatBeginsOnAnExampleWordTurnsOnceTheWordLetsGo) {
    auto w = record("word2");
    w->s[0] = "tap here";
    open({record("word1"), w, record("word3")}, 2);
    engine::Point p = centreOf("here ");
    h.touch(TouchEvent::Phase::Began, p.x, p.y);
    h.advance(30);
    // The word hands the touch over here: the swipe counts from this point.
    h.touch(TouchEvent::Phase::Moved, p.x - 12, p.y);
    h.advance(30);
    // The finger is now 72 from where it went down but only 60 from where the word let go, which
    // is too little. The next move makes that 66 and turns the page.
    h.touch(TouchEvent::Phase::Moved, p.x - 12 - 60, p.y);
    EXPECT_EQ(position(), 2);
    h.advance(30);
    h.touch(TouchEvent::Phase::Moved, p.x - 12 - 66, p.y);
    h.touch(TouchEvent::Phase::Ended, p.x - 12 - 66, p.y);
    EXPECT_EQ(position(), 3);
    EXPECT_TRUE(h.webViews.empty());  // the word looked nothing up
}

TEST_F(Card, AtEitherEndASwipeBuildsTheSameCardAgainAtItsTop) {
    // The line breaks make the note tall enough for the content to scroll; otherwise there would
    // be no offset to lose.
    auto longNote = std::string(40, '\n');
    for (int first : {1, 4}) {
        SCOPED_TRACE(first);
        h.writeDocument("note.json",
                        json{{"word" + std::to_string(first), "a" + longNote + "b"}}.dump());
        open(list(4), first);
        // Negative offsets are scrolled down. Since the word stays the same at either end of the
        // list, the return to 0 is the visible sign that the card was built again.
        content()->setContentOffsetY(-200);
        ASSERT_LT(content()->contentOffsetY(), 0);
        swipe(overHeader(), first == 1 ? 80 : -80, 0, 100);
        EXPECT_EQ(position(), first);
        EXPECT_EQ(shownWord(), "word" + std::to_string(first));
        EXPECT_EQ(content()->contentOffsetY(), 0);
    }
}

TEST_F(Card, OpenedFromTheLookupItHidesTheCounterAndReturnsThere) {
    open({record("found")}, 1, "dic");
    EXPECT_EQ(state().shell.previousPage, "dic");
    EXPECT_FALSE(h.shows("1/1"));
    swipe(overContent(), -80, 0, 100);
    EXPECT_EQ(shownWord(), "found");
    EXPECT_FALSE(h.shows("1/1"));

    // A confirmed note rebuilds the card, which still returns to the lookup.
    h.tapText("備註");
    ASSERT_TRUE(editorBox());
    editorBox()->type("n");
    h.tapText("確認");
    h.advance(20);
    EXPECT_EQ(h.scene(), "words1");
    // The card is rebuilt from within itself, and that must not replace the screen it was first
    // opened from.
    EXPECT_EQ(state().shell.previousPage, "dic");
    EXPECT_TRUE(h.tapNamed("backBtn"));
    EXPECT_EQ(h.scene(), "dic");
}

TEST_F(Card, AConfirmedNoteIsSavedWithItsLineBreaksAndShown) {
    // An entry for another word, to show that saving adds to the file and does not replace it.
    h.writeDocument("note.json", json{{"other", "kept"}}.dump());
    open(list(3), 2);
    h.tapText("備註");
    auto box = editorBox();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->focused);
    EXPECT_EQ(box->placeholder, "未輸入");
    box->type("first line\nsecond line");
    h.tapText("確認");
    h.advance(20);

    EXPECT_TRUE(box->removed);
    EXPECT_FALSE(box->focused);
    EXPECT_EQ(notes(), (json{{"other", "kept"}, {"word2", "first line\nsecond line"}}));
    EXPECT_EQ(h.scene(), "words1");
    auto shown = h.findText("first line\nsecond line");
    ASSERT_TRUE(shown);
    // The heading is one line high, so more than 1.8 times its height proves that the line break
    // is drawn as a second line.
    EXPECT_GT(shown->height(), 1.8 * h.findText("備註")->height());
    EXPECT_FALSE(h.shows("確認"));

    // Opening again holds the saved note; an empty note is kept as empty.
    h.tapText("備註");
    ASSERT_TRUE(editorBox());
    EXPECT_EQ(editorBox()->value, "first line\nsecond line");
    editorBox()->type("");
    h.tapText("確認");
    h.advance(20);
    EXPECT_EQ(notes(), (json{{"other", "kept"}, {"word2", ""}}));
}

TEST_F(Card, ANoteThatIsNoValidUtf8IsSavedWithAReplacementCharacter) {
    open(list(3), 1);
    h.tapText("備註");
    ASSERT_TRUE(editorBox());
    // The byte 0xFF cannot occur in UTF-8, and the JSON library throws by default when asked to
    // write such text. The expected bytes EF BF BD are the replacement character U+FFFD.
    editorBox()->type("note \xff end");
    h.tapText("確認");
    h.advance(20);
    EXPECT_EQ(notes(), (json{{"word1", "note \xEF\xBF\xBD end"}}));
    EXPECT_FALSE(app::NoteEditor::current(*h.app));
}

TEST_F(Card, XClosesTheEditorAndSavesNothing) {
    open(list(3), 1);
    h.tapText("備註");
    auto box = editorBox();
    ASSERT_TRUE(box);
    box->type("thrown away");
    h.tapText("x");
    EXPECT_TRUE(box->removed);
    EXPECT_FALSE(box->focused);
    EXPECT_FALSE(h.shows("確認"));
    // The file did not exist before, so closing with x must not even create an empty one.
    EXPECT_FALSE(h.document("note.json"));
    EXPECT_FALSE(app::NoteEditor::current(*h.app));
    EXPECT_EQ(h.scene(), "words1");
}

TEST_F(Card, TheEditorCoverHoldsBackTouchesOnTheCard) {
    open(list(3), 2);
    h.tapText("備註");
    swipe(overContent(), -80, 0, 100);
    EXPECT_EQ(position(), 2);
    // A true result only means that the button was found and tapped. The cover takes the touch, so
    // the scene stays the same.
    EXPECT_TRUE(h.tapNamed("backBtn"));
    EXPECT_EQ(h.scene(), "words1");
}

TEST_F(Card, ANoteConfirmedAfterTheCardWasLeftGoesToItsOwnWord) {
    h.writeDocument("note.json", json{{"word1", "one"}}.dump());
    open(list(3), 2);
    h.tapText("備註");
    auto box = editorBox();
    ASSERT_TRUE(box);
    box->type("for word2");

    h.backKey();
    h.advance(20);
    EXPECT_EQ(h.scene(), "words");
    ASSERT_FALSE(box->removed);  // the editor stays above the next screen
    // Meanwhile the list changed under it: a note saved elsewhere, another
    // list that is shorter than the old position.
    h.writeDocument("note.json", json{{"word1", "one"}, {"x", "new"}}.dump());
    // The position stays at 2 while the list shrinks to one word, so the card opened by the
    // confirmation has to cope with a position past the end.
    state().study.showWords = {record("solo")};
    state().study.levelSelect2 = 2;

    h.tapText("確認");
    h.advance(20);
    // The note goes under the word the editor was opened for, not under the one now in the list.
    // The entry "x" survives because the file is read again when saving, not taken from when the
    // editor opened.
    EXPECT_EQ(notes(), (json{{"word1", "one"}, {"x", "new"}, {"word2", "for word2"}}));
    EXPECT_EQ(h.scene(), "words1");
    EXPECT_EQ(shownWord(), "solo");
    EXPECT_EQ(state().shell.previousPage, "words");
}

TEST_F(Card, ANoteConfirmedOverAnEmptyListStillOpensTheCard) {
    open(list(2), 1);
    h.tapText("備註");
    h.backKey();
    // With the list empty, the key for the note can only come from what the editor kept when it
    // opened.
    state().study.showWords.clear();
    editorBox()->type("kept");
    h.tapText("確認");
    h.advance(20);
    EXPECT_EQ(notes(), (json{{"word1", "kept"}}));
    EXPECT_EQ(h.scene(), "words1");
    EXPECT_TRUE(h.shows("單字解釋"));
}

TEST_F(Card, ANoteThatCannotBeSavedStaysInTheEditor) {
    // note.json is a folder that cannot be moved aside, so no save can
    // replace it.
    std::filesystem::create_directories(h.documentsDir() / "note.json");
    // A damaged note.json is normally moved to this name. A folder with something in it cannot be
    // replaced by a rename, so that way out is blocked too.
    std::filesystem::create_directories(h.documentsDir() / "note.json.bad" / "full");
    open(list(2), 1);
    h.tapText("備註");
    auto box = editorBox();
    ASSERT_TRUE(box);
    box->type("precious");
    h.tapText("確認");
    h.advance(20);
    // The editor closes only after a successful save, so the typed text is still there for another
    // try.
    EXPECT_FALSE(box->removed);
    EXPECT_EQ(box->value, "precious");
    EXPECT_TRUE(h.shows("確認"));
}

// The options are completed in a lambda before the base fixture starts the app, so both broken
// documents are there from the beginning. The parts of speech are assigned, not emplaced, because
// options() has already put a valid text under that key.
struct CardWithBrokenMaps : Card {
    CardWithBrokenMaps()
        : Card([] {
              auto o = options({{"note.json", "{not json"}});
              o.documents["data/parts_of_speech.json"] = "[1, 2";
              return o;
          }()) {}
};

TEST_F(CardWithBrokenMaps, OpensWithoutPartOfSpeechAndKeepsTheBrokenNotes) {
    open({record("apple")}, 1);
    EXPECT_TRUE(h.shows("apple"));
    EXPECT_FALSE(h.shows("詞性"));
    EXPECT_TRUE(h.shows("備註"));
    // The unreadable notes are set aside under another name with their content unchanged, so a
    // later save cannot overwrite them.
    EXPECT_EQ(h.document("note.json.bad"), "{not json");
}

}  // namespace
