// The question tools: the translation of the sentence with its answer, the
// error-report form with the question id, and the bookmark heart.
#include <gtest/gtest.h>

#include <filesystem>

#include "examQuizScreens.h"
#include "exams/questionTools.h"
#include "support/atShape.h"

using exam_quiz_screens::ExamScreens;
using exam_quiz_screens::questions;
using exam_quiz_screens::vocabulary;
using json = nlohmann::json;

namespace {

// Wraps the fields in a one-element list because `questions` takes a list, then returns the
// question by value, so the result doesn't depend on the temporary list or its pointer.
app::exams::Question one(const std::string& fields) {
    return *questions({fields}).at(0);
}

TEST(Translation, TheStemWithTheRightOptionInEveryBlankWithoutStarsAndDoubledSpaces) {
    struct Case {
        const char* fields;
        const char* sentence;
    };
    // The right option goes into each blank: "I _ it, and you _ it." with "saw" has it twice. With
    // no "R", or with "#" for it, the blank becomes nothing and the full stop stays. Pairs of
    // spaces are replaced in one pass, so four spaces are two pairs and leave two. A leading space
    // is dropped, and a question without "Q" gives an empty sentence.
    const Case cases[] = {
        {R"("Q": "He _ to school.", "A": "run", "B": "walks", "R": "B")", "He walks to school."},
        {R"("Q": "I _ it, and you _ it.", "A": "saw", "R": "A")", "I saw it, and you saw it."},
        {R"("Q": "A *very* _ day.", "A": "good", "R": "A")", "A very good day."},
        // Each pair of spaces becomes one, from the left: three leave two.
        {R"("Q": "a  b   c    d", "A": "x", "R": "A")", "a b  c  d"},
        {R"("Q": "An option  _.", "A": " spaced ", "R": "A")", "An option  spaced ."},
        {R"("Q": "No answer _.", "A": "x")", "No answer ."},
        {R"("Q": "Never asked _.", "A": "x", "R": "#")", "Never asked ."},
        {R"("Q": 21, "A": "x", "R": "A")", "21"},
        {R"("Q": " Lead _.", "A": "x", "R": "A")", "Lead x."},
        {R"("QQ": "p", "Q": "3", "A": "x", "R": "A")", "(3) 為"},
        {R"("A": "x", "R": "A")", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        EXPECT_EQ(app::exams::translationSentence(one(c.fields)), c.sentence);
    }
}

using Tools = ExamScreens;

TEST_F(Tools, TranslateStandsInVocabularyAndDialogueSectionsOnly) {
    for (const char* section : {"詞彙題", "對話題", "高考 - 詞彙題", "閱讀測驗", "題組"}) {
        SCOPED_TRACE(section);
        start(questions({vocabulary("q1")}), section);
        // The match is on a part of the name, so a prefixed section such as "高考 - 詞彙題" still
        // counts, while "閱讀測驗" and "題組" hold neither word.
        const bool shown = std::string(section).find("詞彙") != std::string::npos ||
                           std::string(section).find("對話") != std::string::npos;
        EXPECT_EQ(h.shows("翻 譯"), shown);
        EXPECT_TRUE(h.shows("問題回報"));
        EXPECT_EQ(h.findNamed("pastExamHeart").size(), 1u);
    }
}

TEST_F(Tools, TranslateOpensTheSentenceWithItsAnswerBeforeAnyAnswer) {
    // One stem brings together stars, a doubled space, two blanks and a comma, so the address
    // below shows both the clean-up and the encoding.
    const std::string question =
        R"("N": "t1", "Q": "She *always* _ tea,  not _.", "A": "coffee", "B": "drinks", "R": "B")";
    start(questions({question}));
    ASSERT_TRUE(h.tapNamed("translate"));
    ASSERT_TRUE(h.lastWebView());
    // Here a space is written as "+", and the comma and full stop as %2C and %2E; the report
    // form's query writes a space as %20 instead.
    EXPECT_EQ(h.lastWebView()->loaded.back(),
              "https://tr.test/?hl=zh-TW#en/zh-TW/She+always+drinks+tea%2C+not+drinks%2E");
    // Neither counter moves, so opening the translation is not taken as an answer.
    EXPECT_EQ(quiz().rightNum + quiz().wrongNum, 0);

    // The record is read at each tap.
    h.backKey();  // closes the overlay
    // Written while the same question screen stays open: the next tap must switch zh-TW to zh-CN
    // without a new start.
    h.writeDocument("language", "1");
    ASSERT_TRUE(h.tapNamed("translate"));
    EXPECT_EQ(h.lastWebView()->loaded.back(),
              "https://tr.test/?hl=zh-CN#en/zh-CN/She+always+drinks+tea%2C+not+drinks%2E");
}

TEST_F(Tools, TheErrorReportCarriesTheQuestionIdAsAQueryValue) {
    struct Case {
        const char* id;
        const char* query;
    };
    // Left as they are, "&" and "#" would end the value early and "+" could be read as a space. A
    // character outside ASCII is escaped byte by byte in UTF-8, so 題 becomes three escapes.
    const Case cases[] = {
        {"e5_111_1_2", "e5_111_1_2"},  // read character for character
        {"e6_110_2_31", "e6_110_2_31"},
        {"e1 a&b=c#d+e", "e1%20a%26b%3Dc%23d%2Be"},
        {"題_1", "%E9%A1%8C_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The id is pasted into the JSON text unescaped, so a case must not hold a quote or a
        // backslash.
        start(questions({R"("N": ")" + std::string(c.id) + R"(", "Q": "Q?", "A": "x", "R": "A")"}));
        ASSERT_TRUE(h.tapNamed("errorReport"));
        // Compares the whole list of loads, so a second load, or one left from the previous case,
        // would fail too.
        EXPECT_EQ(
            h.lastWebView()->loaded,
            (std::vector<std::string>{"https://forms.test/report?usp=pp_url&entry.2086884663=" +
                                      std::string(c.query)}));
        EXPECT_FALSE(h.lastWebView()->removed);
    }
}

TEST_F(Tools, TwoTapsOnTheHeartAddTheKeyWithOneAndRemoveItKeepingTheOtherKeys) {
    // The old question bank's bookmarks share the file.
    h.writeDocument("pastExam.json", R"({"bank1_12": 1, "e0_old": 1})");
    start(questions({vocabulary("q1"), vocabulary("q2")}));
    // Looks the heart up again on each call, because moving between questions draws it anew. The
    // alpha tells how the state came about: 0.01 is drawn without a bookmark, 1 drawn with one,
    // 0.8 just added by a tap and 0 just removed.
    auto filled = [&] { return h.findNamed("pastExamHeartFilled").at(0)->alpha; };
    EXPECT_EQ(filled(), 0.01);

    ASSERT_TRUE(h.tapNamed("pastExamHeart"));
    // Comparing the whole map also catches a save that drops the keys of other questions.
    EXPECT_EQ(document("pastExam.json"), (json{{"bank1_12", 1}, {"e0_old", 1}, {"q1", 1}}));
    EXPECT_EQ(filled(), 0.8);
    ASSERT_TRUE(h.tapNamed("pastExamHeart"));
    EXPECT_EQ(document("pastExam.json"), (json{{"bank1_12", 1}, {"e0_old", 1}}));
    EXPECT_EQ(filled(), 0);

    // Every later drawing shows what the file holds; one heart at a time.
    ASSERT_TRUE(h.tapNamed("pastExamHeart"));
    h.tapNamed("nextQuestion");
    EXPECT_EQ(h.findNamed("pastExamHeart").size(), 1u);
    EXPECT_EQ(filled(), 0.01);
    h.tapNamed("previousQuestion");
    EXPECT_EQ(filled(), 1);
    start(questions({vocabulary("q1")}));
    EXPECT_EQ(filled(), 1);
}

TEST_F(Tools, AHeartWhoseSaveFailsShowsWhatTheFileHolds) {
    // A folder where the map should be: nothing can be saved over it.
    std::filesystem::create_directories(h.documentsDir() / "pastExam.json" / "x");
    // The move-aside name is blocked as well. The inner folder keeps each of the two from being
    // empty, so a rename can't simply replace it.
    std::filesystem::create_directories(h.documentsDir() / "pastExam.json.bad" / "x");
    start(questions({vocabulary("q1")}));
    ASSERT_TRUE(h.tapNamed("pastExamHeart"));
    // The tap ends at 0, not 0.8: the save failed, so the heart must not claim a bookmark that the
    // file doesn't hold.
    EXPECT_EQ(h.findNamed("pastExamHeartFilled").at(0)->alpha, 0);
    EXPECT_TRUE(std::filesystem::is_directory(h.documentsDir() / "pastExam.json"));
}

TEST_F(Tools, AnUnreadableBookmarkMapIsMovedAsideBeforeTheHeartSaves) {
    // Cut off in the middle of the object, so it doesn't parse. Though the text names q1, the
    // heart is first drawn empty.
    h.writeDocument("pastExam.json", "{\"q1\": 1,");
    start(questions({vocabulary("q1")}));
    EXPECT_EQ(h.findNamed("pastExamHeartFilled").at(0)->alpha, 0.01);
    ASSERT_TRUE(h.tapNamed("pastExamHeart"));
    // The broken text is kept byte for byte under the other name, and the new map starts with q1
    // alone.
    EXPECT_EQ(h.document("pastExam.json.bad"), "{\"q1\": 1,");
    EXPECT_EQ(document("pastExam.json"), (json{{"q1", 1}}));
}

TEST_F(Tools, AQuestionWithoutAnIdMakesNoBookmark) {
    start(questions({R"("Q": "No id?", "A": "x", "R": "A")"}));
    ASSERT_TRUE(h.tapNamed("pastExamHeart"));
    EXPECT_FALSE(h.document("pastExam.json"));
    // Still the alpha of the first drawing, neither 0.8 nor 0, so the tap changed nothing on the
    // heart either.
    EXPECT_EQ(h.findNamed("pastExamHeartFilled").at(0)->alpha, 0.01);
}

// Climbs from the parent, so an object that is itself the named group does not count as inside it.
bool inside(const engine::DisplayObject& o, const std::string& groupName) {
    for (const engine::Group* p = o.parent(); p; p = p->parent())
        if (p->name == groupName) return true;
    return false;
}

// The form and its return bar lie over the whole screen as one layer: no
// touch reaches the question screen beneath, its bottom buttons included,
// whatever the shape makes of the bar's height.
TEST(FormGroupLayout, TheFormTakesEveryTouchOverTheWholeScreenAtEveryShape) {
    for (auto [width, height] : {std::pair{360, 640}, {640, 960}, {768, 1024}, {1080, 2340}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        testing_support::AtShape<ExamScreens> s(exam_quiz_screens::examOptions(), width, height);
        s.start(questions({vocabulary("q1")}));
        ASSERT_TRUE(s.h.tapNamed("errorReport"));
        // Samples 240 rows at the left, middle and right. The points are the same for all four
        // shapes, as they are stage coordinates and not device pixels.
        for (double y = 1; y < 480; y += 2)
            for (double x : {5.0, 160.0, 315.0}) {
                engine::ObjectPtr top;
                // Takes the first hit that has a touch listener as the one that gets the touch,
                // which relies on `hitTest` listing the front objects first.
                for (const auto& o : s.h.engine->stage().hitTest({x, y}))
                    if (o->touchListener()) {
                        top = o;
                        break;
                    }
                // A point where nothing listens fails as well, so the layer may have no gap, even
                // one with nothing to touch beneath it.
                ASSERT_TRUE(top && inside(*top, "formGroup")) << "at (" << x << ", " << y << ")";
            }
    }
}

}  // namespace
