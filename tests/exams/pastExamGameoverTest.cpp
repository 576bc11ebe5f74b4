// The results screen: what it shows, the attempt it adds to the history (and
// the run with nothing answered that it does not), retry and mistake review.
#include <gtest/gtest.h>

#include <filesystem>

#include "examQuizScreens.h"
#include "exams/pastExamGameover.h"
#include "support/atShape.h"

using exam_quiz_screens::ExamScreens;
using exam_quiz_screens::FieldValue;
using exam_quiz_screens::QuestionList;
using exam_quiz_screens::questions;
using exam_quiz_screens::vocabulary;
using json = nlohmann::json;

namespace {

using Results = ExamScreens;

// The results as the question screen leaves them.
struct Ended : Results {
    // The constructor taking options would suppress the implicit default one, and TEST_F needs a
    // default-constructible fixture.
    Ended() = default;
    explicit Ended(testing_support::HarnessOptions o) : Results(std::move(o)) {}
    // Sets the run's outcome directly instead of playing it, then enters the results. The counts
    // and `wrongQuestions` are independent, so a test can give wrong answers with an empty review
    // list. `paper` is a number for a year's paper or a string for the random test.
    void end(int right, int wrong, QuestionList wrongQuestions = {}, FieldValue paper = 109.0,
             const std::string& section = "詞彙題") {
        exam().select0 = "學測";
        exam().select1 = section;
        exam().select2 = std::move(paper);
        quiz().rightNum = right;
        quiz().wrongNum = wrong;
        exam().wrongQuizArray = std::move(wrongQuestions);
        // The paper list is visited first so that it is the page the results are entered from.
        // Removing the results scene before going to it makes a second end() in one test build the
        // screen again from the new state.
        h.engine->scenes().gotoScene("pastExamPage2");
        h.engine->scenes().removeScene("pastExamGameover");
        h.engine->scenes().gotoScene("pastExamGameover");
        h.advance(20);
    }
};

TEST_F(Ended, ShowsTheCountsAndRecordsTheAttemptWithTheLocalTime) {
    // Single-digit month, day, hour and minute, so the stored time must pad them with zeros; the
    // seconds are dropped.
    h.system.local = {2027, 5, 4, 9, 7, 30};
    QuestionList wrong = questions({vocabulary("w1")});
    end(2, 1, wrong);
    EXPECT_EQ(h.app->state.shell.previousPage, "pastExamPage2");
    EXPECT_TRUE(h.shows("測試結果"));
    EXPECT_TRUE(h.shows("109年 詞彙題"));
    EXPECT_TRUE(h.shows("2"));
    EXPECT_TRUE(h.shows("1"));
    EXPECT_TRUE(h.shows("此次作答的正確率："));
    // 2 of 3 is 66.7 percent.
    EXPECT_TRUE(h.shows("67"));
    EXPECT_TRUE(h.shows("%"));
    EXPECT_TRUE(h.shows("繼續加油！"));
    EXPECT_TRUE(h.shows("錯誤複習"));
    EXPECT_TRUE(h.shows("再次測驗"));
    EXPECT_TRUE(h.shows("返 回"));
    // Compared as raw text, which also pins the compact form and that the paper 109.0 is written
    // as 109.
    EXPECT_EQ(h.document("pastExamStatistics.json"),
              R"({"學測_詞彙題":[{"n":109,"r":2,"t":"2027-05-04 09:07","w":1}]})");

    // The next attempt of the section goes first; another section has its key.
    h.system.local = {2027, 5, 4, 10, 0, 0};
    // The string paper changes the heading: the section comes first and no 年 is added.
    end(3, 0, {}, "隨機試題");
    EXPECT_TRUE(h.shows("詞彙題 隨機試題"));
    EXPECT_FALSE(h.shows("隨機試題年 詞彙題"));
    EXPECT_TRUE(h.shows("100"));
    EXPECT_TRUE(h.shows("太棒了！"));
    EXPECT_FALSE(h.shows("錯誤複習"));
    // The clock has not moved since the second attempt, so both carry 10:00. The new section gets
    // its own key and leaves the other list as it was.
    end(0, 2, {}, 108.0, "閱讀測驗");
    EXPECT_EQ(document("pastExamStatistics.json"), json::parse(R"({"學測_詞彙題": [
                  {"n": "隨機試題", "r": 3, "t": "2027-05-04 10:00", "w": 0},
                  {"n": 109, "r": 2, "t": "2027-05-04 09:07", "w": 1}],
                  "學測_閱讀測驗": [{"n": 108, "r": 0, "t": "2027-05-04 10:00", "w": 2}]})"));
}

// 150 of 151 is 99.3 percent. The percentage rounds up, which would give 100, but a run with a
// wrong answer is held at 99.
TEST_F(Ended, AHundredWithAWrongAnswerShows99) {
    end(150, 1, questions({vocabulary("w1")}));
    EXPECT_TRUE(h.shows("99"));
    EXPECT_FALSE(h.shows("100"));
    EXPECT_TRUE(h.shows("繼續加油！"));
}

// With no answers there is no ratio to take: the screen shows 0 and still offers the retry.
TEST_F(Ended, ARunWithNothingAnsweredIsNotRecorded) {
    end(0, 0);
    EXPECT_TRUE(h.shows("0"));
    EXPECT_TRUE(h.shows("繼續加油！"));
    EXPECT_FALSE(h.shows("錯誤複習"));
    EXPECT_TRUE(h.shows("再次測驗"));
    EXPECT_FALSE(h.document("pastExamStatistics.json"));

    // With a history already stored, the file must stay the same to the byte.
    const std::string before = R"({"學測_詞彙題":[{"n":109,"r":1,"t":"2027-01-01 00:00","w":0}]})";
    h.writeDocument("pastExamStatistics.json", before);
    end(0, 0);
    EXPECT_EQ(h.document("pastExamStatistics.json"), before);
}

TEST_F(Ended, AnUnreadableHistoryIsMovedAsideBeforeTheAttemptIsSaved) {
    // Cut off inside the list, so it does not parse. Its text must survive unchanged in the .bad
    // file, while the new history starts with this one attempt.
    h.writeDocument("pastExamStatistics.json", "{\"學測_詞彙題\": [");
    end(1, 0);
    EXPECT_EQ(h.document("pastExamStatistics.json.bad"), "{\"學測_詞彙題\": [");
    ASSERT_TRUE(document("pastExamStatistics.json"));
    EXPECT_EQ((*document("pastExamStatistics.json"))["學測_詞彙題"].size(), 1u);
}

TEST_F(Ended, ReturnGoesBackToThePaperList) {
    end(1, 0);
    ASSERT_TRUE(h.tapText("返 回"));
    EXPECT_EQ(h.scene(), "pastExamPage2");
}

// From the question screen to the results and round again.
TEST_F(Results, RetryRunsTheSameQuestionsAndReviewTheWrongOnesInTheOrderAnswered) {
    QuestionList run = questions({vocabulary("q1"), vocabulary("q2"), vocabulary("q3")});
    start(run, "詞彙題", 109.0);
    tapOption("q1-a");  // wrong
    h.tapNamed("nextQuestion");
    h.tapNamed("nextQuestion");
    tapOption("q3-c");  // wrong
    h.tapNamed("previousQuestion");
    tapOption("q2-b");  // right
    endRun();
    ASSERT_EQ(h.scene(), "pastExamGameover");
    // 1 right of 3 is 33.3 percent, rounded up to 34.
    EXPECT_TRUE(h.shows("34"));

    ASSERT_TRUE(h.tapText("再次測驗"));
    EXPECT_EQ(h.scene(), "pastExamQuiz");
    EXPECT_EQ(exam().quizArray, run);
    EXPECT_EQ(quiz().rightNum + quiz().wrongNum, 0);
    EXPECT_TRUE(exam().wrongQuizArray.empty());
    EXPECT_TRUE(h.shows("1/3"));
    // Right on q1, wrong on q2 and q3. The first run missed q1 and q3, so a review of q2 and q3
    // proves that the wrong list was started anew by the retry.
    tapOption("q1-b");
    h.tapNamed("nextQuestion");
    tapOption("q2-d");
    h.tapNamed("nextQuestion");
    tapOption("q3-a");
    endRun();

    ASSERT_TRUE(h.tapText("錯誤複習"));
    EXPECT_EQ(exam().quizArray, (QuestionList{run[1], run[2]}));
    EXPECT_TRUE(h.shows("1/2"));
    EXPECT_TRUE(h.shows("題目編號 : q2"));
    // Wrong on q2, with q3 left unanswered: the review counts 0 right and 1 wrong.
    tapOption("q2-a");
    endRun();
    // A review is recorded as a run of the paper it reviews.
    const json history = *document("pastExamStatistics.json");
    // The first run, the retry and the review, with the newest in front.
    ASSERT_EQ(history["學測_詞彙題"].size(), 3u);
    EXPECT_EQ(history["學測_詞彙題"][0],
              (json{{"n", 109}, {"r", 0}, {"t", "2027-03-09 08:05"}, {"w", 1}}));

    // Again after a review: the reviewed questions, not the whole paper.
    ASSERT_TRUE(h.tapText("再次測驗"));
    // The review's own wrong list would hold q2 alone; getting q2 and q3 shows that the retry
    // takes the run just ended.
    EXPECT_EQ(exam().quizArray, (QuestionList{run[1], run[2]}));
}

// Every text and button lies between the title bar and the bottom inset,
// the buttons one under another clear of the line above them; the 16:9
// screen keeps its look.
TEST(PastExamGameoverLayout, TheColumnFitsAboveTheBottomInsetAtEveryShape) {
    for (auto [width, height] :
         {std::pair{360, 640}, {640, 960}, {768, 1024}, {1080, 2340}, {1440, 3200}}) {
        for (bool withReview : {true, false}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) +
                         (withReview ? " with 錯誤複習" : ""));
            testing_support::AtShape<Ended> s(exam_quiz_screens::examOptions(), width, height);
            // One right and one wrong give 50 percent in both cases, so the line 繼續加油！ is there to
            // measure from. The question list alone decides whether the review button appears.
            s.end(1, 1, withReview ? questions({vocabulary("w1")}) : QuestionList{});
            const app::LayoutState& l = s.h.app->state.layout;
            // Lower edge of what has been checked so far; y grows downwards. It moves on to each
            // button's bottom, so an overlap between neighbours fails as well.
            double above = s.h.findText("繼續加油！")->contentBounds().yMax;
            for (const char* label : {"錯誤複習", "再次測驗", "返 回"}) {
                auto text = s.h.findText(label);
                if (!withReview && std::string(label) == "錯誤複習") {
                    EXPECT_EQ(text, nullptr);
                    continue;
                }
                ASSERT_NE(text, nullptr) << label;
                // The label's parent group is measured, so the whole button counts and not just
                // its text.
                const engine::Bounds button = text->parent()->contentBounds();
                EXPECT_GE(button.yMin, above) << label;
                EXPECT_LE(button.yMax, 480 - l.bottomHeight) << label;
                above = button.yMax;
            }
            // 360x640 is the 16:9 shape: there the column's unit must equal the layout's `a`, with
            // three buttons or with two.
            if (width == 360) {
                EXPECT_EQ(app::exams::PastExamGameover::verticalUnit(l, withReview ? 3 : 2), l.a);
            }
        }
    }
}

}  // namespace
