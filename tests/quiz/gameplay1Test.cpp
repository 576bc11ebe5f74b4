// The spelling quiz driven as a student would: the pre-filled first letter,
// the hint and its colour, the judgement, the timed move to the next word
// and leaving while it waits.
#include <gtest/gtest.h>

#include "lib/libWebView.h"
#include "quizScreens.h"

namespace quiz_screens {
namespace {

// Green is expected only when the hint's count is exactly zero; letters still missing and letters
// too many both give red.
const engine::Color kRed{1, 0.43, 0.43, 1};
const engine::Color kGreen{0.4502, 0.6588, 0.4255, 1};

// The run is shuffled, so the runs here hold one word, or words alike.
void openSpelling(Harness& h, std::vector<Entry> run) {
    openMenu(h, records(run));
    startMode(h, 3);
    // A thrown exception ends the calling test, where a failed ASSERT in this helper would only
    // return from the helper and let the test run on.
    if (h.scene() != "gameplay1") throw std::runtime_error("spelling quiz not shown");
}

// Each call asks the harness again, so it yields the input made last. Tests that must follow one
// input across a dialog or after its removal keep the pointer instead.
std::shared_ptr<testing_support::FakeTextInput> field(const Harness& h) {
    return h.lastTextInput();
}

// The picture of the open web overlay's close button.
std::shared_ptr<engine::Image> closeIcon(const engine::Group& group) {
    for (const auto& child : group.children()) {
        if (auto image = std::dynamic_pointer_cast<engine::Image>(child);
            image && image->path == "lib/webView/webClose2.png")
            return image;
        // The kind check is what makes the static_cast valid. The search goes depth first and
        // stops at the first match; null means no such picture at any depth.
        if (child->kind() == engine::DisplayObject::Kind::Group)
            if (auto found = closeIcon(static_cast<const engine::Group&>(*child))) return found;
    }
    return nullptr;
}

TEST(Gameplay1, PrefillHintAndColour) {
    Harness h;
    openSpelling(h, {{"apple", "蘋果"}});
    auto f = field(h);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->focused);
    EXPECT_NE(h.app->state.quiz.textField, nullptr);
    EXPECT_EQ(textOf(h, "questionCounter"), "1/1");
    EXPECT_EQ(f->value, "a");
    EXPECT_EQ(f->selected, "a");
    // The hint counts the word's length less the typed length: 5 - 1 = 4 here, then 5 - 5 = 0 for
    // "apple" and 5 - 6 = -1 for "apples", which is shown negative and not held at zero.
    EXPECT_EQ(textOf(h, "hint"), "(4)");
    EXPECT_EQ(named(h, "hint")->fill, kRed);
    f->type("apple");
    EXPECT_EQ(textOf(h, "hint"), "(0)");
    EXPECT_EQ(named(h, "hint")->fill, kGreen);
    f->type("apples");
    EXPECT_EQ(textOf(h, "hint"), "(-1)");
    EXPECT_EQ(named(h, "hint")->fill, kRed);
    // Nothing typed: the return key does nothing.
    f->type("");
    f->submit();
    // The optional stays empty until an answer is judged; an empty field judged as wrong would
    // hold false instead.
    EXPECT_FALSE(h.app->state.quiz.isRight.has_value());
}

// The first character is taken whole, even when it takes two bytes.
TEST(Gameplay1, FirstCharacterIsWhole) {
    Harness h;
    openSpelling(h, {{"éclair", "閃電泡芙"}});
    // Cutting after one byte would leave half of a UTF-8 sequence in the field.
    EXPECT_EQ(field(h)->value, "é");
    EXPECT_EQ(textOf(h, "hint"), "(5)");  // 7 bytes less the 2 of "é"
    EXPECT_EQ(textOf(h, "meaning"), "閃電泡芙");
}

TEST(Gameplay1, JudgingIgnoresLetterCaseOnly) {
    struct Case {
        const char* typed;
        bool right;
    };
    for (Case c : {Case{"APPLE", true}, {"Apple", true}, {"apple ", false}, {"appel", false}}) {
        SCOPED_TRACE(c.typed);
        Harness h;
        // Two words are needed because the last word of a run offers no "nextWord", which the
        // wrong cases expect. The new harness for each case starts the counts from zero.
        openSpelling(h, {{"apple", "蘋果"}, {"apple", "蘋果"}});
        field(h)->type(c.typed);
        field(h)->submit();
        // An empty optional equals neither true nor false, so this also proves that the answer was
        // judged.
        EXPECT_EQ(h.app->state.quiz.isRight, c.right);
        EXPECT_EQ(h.app->state.quiz.rightNum, c.right ? 1 : 0);
        EXPECT_EQ(h.findNamed("tick").size(), c.right ? 1u : 0u);
        EXPECT_EQ(h.findNamed("cross").size(), c.right ? 0u : 1u);
        EXPECT_EQ(h.findNamed("nextWord").size(), c.right ? 0u : 1u);
        EXPECT_EQ(h.findNamed("answer").size(), c.right ? 0u : 1u);
    }
}

TEST(Gameplay1, RightAnswerMovesOnAfter1300Ms) {
    Harness h;
    openSpelling(h, {{"cat", "貓"}, {"cat", "貓"}, {"cat", "貓"}});
    field(h)->type("cat");
    field(h)->submit();
    h.advance(1290);
    EXPECT_EQ(textOf(h, "questionCounter"), "1/3");
    // Submits while waiting do nothing.
    field(h)->submit();
    EXPECT_EQ(h.app->state.quiz.rightNum, 1);
    // 1290 + 20 = 1310 ms, just past the wait, so the two checks hold the move between 1290 and
    // 1310 ms.
    h.advance(20);
    EXPECT_EQ(textOf(h, "questionCounter"), "2/3");
    EXPECT_EQ(field(h)->value, "c");
    EXPECT_FALSE(h.app->state.quiz.isRight.has_value());
}

TEST(Gameplay1, AfterAMistakeTheExactWordMovesOnAndOtherCapitalsDoNot) {
    Harness h;
    openSpelling(h, {{"dog", "狗"}, {"dog", "狗"}});
    field(h)->type("dgo");
    field(h)->submit();
    ASSERT_EQ(h.app->state.quiz.wrongWordsArray->size(), 1u);
    // As a first answer "DOG" would be judged right; once the word has been missed, the retyped
    // text must match exactly.
    field(h)->type("DOG");
    field(h)->submit();
    EXPECT_EQ(textOf(h, "questionCounter"), "1/2");
    field(h)->type("dog");
    field(h)->submit();
    EXPECT_EQ(textOf(h, "questionCounter"), "2/2");
    // Still 1: neither the refused "DOG" nor the accepted "dog" was counted as a new answer.
    EXPECT_EQ(h.app->state.quiz.wrongNum, 1);
    // On the last word a mistake shows no "下一題" and retyping does nothing.
    field(h)->type("dgo");
    field(h)->submit();
    EXPECT_TRUE(h.findNamed("nextWord").empty());
    field(h)->type("dog");
    field(h)->submit();
    EXPECT_EQ(h.app->state.quiz.wrongNum, 2);
    endRun(h);
    EXPECT_EQ(h.scene(), "gameover");
    EXPECT_TRUE(h.shows("拚字"));
}

// The plain apostrophe is right for "’"; the record keeps the book's word.
TEST(Gameplay1, ApostropheTypedPlainAndRecordUnchanged) {
    Harness h;
    // The list is kept here, not built inside openSpelling, so that the record can be read again
    // after the judgement.
    app::WordList words = records({{"don’t", "不要"}});
    openMenu(h, words);
    startMode(h, 3);
    field(h)->type("don't");
    field(h)->submit();
    EXPECT_EQ(h.app->state.quiz.isRight, true);
    EXPECT_EQ(words[0]->A, "don’t");
    h.tapNamed("saveBtn");
    h.advance(100);
    // The bookmark's key has the curly apostrophe, so it comes from the record and not from the
    // typed text.
    EXPECT_EQ(json::parse(*h.document("saveWords.json")), json({{"don’t", 1}}));
}

TEST(Gameplay1, LeavingDuringTheWaitShowsNoWordAndClosesTheKeyboard) {
    Harness h;
    openSpelling(h, {{"cat", "貓"}, {"cat", "貓"}});
    auto f = field(h);
    f->type("cat");
    f->submit();
    h.tapNamed("quizBack");
    // Longer than the 1300 ms wait, so a move still pending after leaving would have run by now.
    h.advance(2000);
    EXPECT_EQ(h.scene(), "quiz0");
    EXPECT_TRUE(f->removed);
    EXPECT_FALSE(f->focused);
    EXPECT_EQ(h.app->state.quiz.textField, nullptr);
    EXPECT_FALSE(h.app->state.shell.showKeyBoard);
}

TEST(Gameplay1, TheEndDialogHidesTheFieldAndNoGivesItBackWithTheKeyboard) {
    Harness h;
    openSpelling(h, {{"cat", "貓"}});
    // The same input is checked before and after the dialog, so it must be hidden and shown again,
    // not replaced by a new one.
    auto f = field(h);
    ASSERT_TRUE(f->focused);
    h.tapNamed("endButton");
    h.advance(300);
    EXPECT_FALSE(f->visible) << "the field would lie over the dialog";
    ASSERT_TRUE(h.tapText("NO"));
    h.advance(300);
    EXPECT_EQ(h.scene(), "gameplay1");
    EXPECT_TRUE(f->visible);
    EXPECT_TRUE(f->focused);
}

TEST(Gameplay1, DictionaryClosedGivesTheKeyboardBack) {
    Harness h;
    openSpelling(h, {{"cat", "貓"}});
    auto f = field(h);
    h.tapNamed("magnifier");
    h.advance(100);
    auto overlay = app::libWebView::overlay(*h.app).webGroup.lock();
    ASSERT_TRUE(overlay);
    f->focused = false;  // the page took the keyboard
    auto close = closeIcon(*overlay);
    ASSERT_TRUE(close);
    const engine::Bounds b = close->contentBounds();
    h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);  // 35 ms pass after the release
    // The local overlay pointer still owns the group, so the handle reads as expired only if
    // closing resets it, not because the group was destroyed.
    EXPECT_TRUE(app::libWebView::overlay(*h.app).webGroup.expired());
    EXPECT_FALSE(f->focused);
    // 35 + 15 = 50 ms after the release: the focus comes back on a delay, not with the closing
    // itself.
    h.advance(15);
    EXPECT_TRUE(f->focused);
}

TEST(Gameplay1000, BulbTurnsTheLetterHintOnAndOff) {
    Harness h;
    h.app->state.study.showWords = records({{"tree", "樹"}});
    // The scene is entered without the menu, so showWords has to be filled before this call.
    h.engine->scenes().gotoScene("gameplay1000");
    h.advance(10);
    EXPECT_EQ(field(h)->value, "");
    EXPECT_EQ(textOf(h, "hint"), "");
    h.tapNamed("bulb");
    EXPECT_EQ(h.document("tipMode"), "1");
    // The first letter, then one underscore for each of the three letters left.
    EXPECT_EQ(textOf(h, "hint"), "t _ _ _");
    h.tapNamed("bulb");
    EXPECT_EQ(h.document("tipMode"), "0");
    EXPECT_EQ(textOf(h, "hint"), "");
}

}  // namespace
}  // namespace quiz_screens
