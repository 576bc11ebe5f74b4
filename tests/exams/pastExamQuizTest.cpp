// The question screen: answering and marking, the look-up of a second tap,
// the counts, stepping and swiping with the scroll position, the text size,
// pictures with their carry-forward, and leaving or ending the run.
#include <gtest/gtest.h>

#include "examQuizScreens.h"

using exam_quiz_screens::ExamScreens;
using exam_quiz_screens::FieldValue;
using exam_quiz_screens::QuestionList;
using exam_quiz_screens::questions;
using exam_quiz_screens::vocabulary;
using json = nlohmann::json;

namespace {

using Screen = ExamScreens;

const engine::Color kTheme24{24 / 255.0, 97 / 255.0, 174 / 255.0, 0.24};
const engine::Color kGrey24 = engine::Color::grey(0.5, 0.24);
const engine::Color kClear{1, 1, 1, 0};

// A passage long enough to scroll, its paragraphs indented.
std::string longPassage(const std::string& tag) {
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += "　　The " + tag + " story goes on with its sentence number " + std::to_string(i) +
                " and then a few more words to fill the line.\n";
    return text;
}

std::string passageQuestion(const std::string& id, const std::string& passage) {
    return R"("N": ")" + id + R"(", "QQ": )" + json(passage).dump() + R"(, "Q": "What of )" + id +
           R"(?", "A": ")" + id + R"(-a", "B": ")" + id + R"(-b", "R": "A")";
}

TEST_F(Screen, ARightAnswerCountsOnceAndATapOnAnAnsweredOptionLooksItUp) {
    start(questions({vocabulary("q1"), vocabulary("q2")}));
    EXPECT_EQ(h.scene(), "pastExamQuiz");
    EXPECT_EQ(h.app->state.shell.previousPage, "pastExamPage2");
    EXPECT_TRUE(h.shows("110年 詞彙題"));
    EXPECT_TRUE(h.shows("1/2"));
    EXPECT_TRUE(h.shows("題目編號 : q1"));

    ASSERT_TRUE(tapOption("q1-b"));
    EXPECT_EQ(quiz().rightNum, 1);
    EXPECT_EQ(quiz().wrongNum, 0);
    EXPECT_TRUE(exam().wrongQuizArray.empty());
    EXPECT_EQ(rowTint("q1-b"), kTheme24);
    EXPECT_EQ(rowTint("q1-a"), kClear);
    EXPECT_EQ(h.findNamed("rightMark").size(), 1u);
    EXPECT_TRUE(h.webViews.empty());

    // The answer stays; the option is looked up in the dictionary.
    ASSERT_TRUE(tapOption("q1-c"));
    EXPECT_EQ(quiz().rightNum, 1);
    EXPECT_EQ(quiz().wrongNum, 0);
    EXPECT_EQ(rowTint("q1-b"), kTheme24);
    EXPECT_EQ(rowTint("q1-c"), kClear);
    ASSERT_TRUE(h.lastWebView());
    EXPECT_TRUE(h.lastWebView()->loaded.back().starts_with("https://cam.test/"));
    EXPECT_TRUE(h.lastWebView()->loaded.back().ends_with("?q=q1%2Dc"));
}

TEST_F(Screen, AWrongAnswerTintsBothRowsAndJoinsTheWrongListInTheOrderAnswered) {
    QuestionList run = questions({vocabulary("q1"), vocabulary("q2"), vocabulary("q3")});
    start(run);
    ASSERT_TRUE(h.tapNamed("nextQuestion"));
    ASSERT_TRUE(h.tapNamed("nextQuestion"));
    ASSERT_TRUE(tapOption("q3-a"));
    EXPECT_EQ(rowTint("q3-a"), kGrey24);
    EXPECT_EQ(rowTint("q3-b"), kTheme24);
    EXPECT_EQ(h.findNamed("wrongMark").size(), 1u);
    ASSERT_TRUE(h.tapNamed("previousQuestion"));
    EXPECT_TRUE(h.findNamed("wrongMark").empty());  // the mark went with its question
    ASSERT_TRUE(tapOption("q2-d"));
    ASSERT_TRUE(h.tapNamed("previousQuestion"));
    ASSERT_TRUE(tapOption("q1-b"));

    EXPECT_EQ(quiz().rightNum, 1);
    EXPECT_EQ(quiz().wrongNum, 2);
    EXPECT_EQ(exam().wrongQuizArray, (QuestionList{run[2], run[1]}));
    EXPECT_TRUE(h.shows("1"));
    EXPECT_TRUE(h.shows("2"));

    // Back on an answered question: its marks again, nothing counted.
    ASSERT_TRUE(h.tapNamed("nextQuestion"));
    EXPECT_EQ(rowTint("q2-d"), kGrey24);
    EXPECT_EQ(rowTint("q2-b"), kTheme24);
    EXPECT_EQ(h.findNamed("wrongMark").size(), 1u);
    ASSERT_TRUE(tapOption("q2-b"));
    EXPECT_EQ(quiz().rightNum, 1);
    EXPECT_EQ(quiz().wrongNum, 2);
    EXPECT_EQ(exam().wrongQuizArray.size(), 2u);
}

TEST_F(Screen, TheLookUpTakesTheOptionsOwnTextNeverItsNumber) {
    // Twelve options: the display numbers run to two digits.
    std::string fields = R"("N": "many", "Q": "Pick one.", "R": "A")";
    const std::string letters = "ABCDEFGHIJKL";
    for (char c : letters) fields += std::string(R"(, ")") + c + R"(": "w)" + c + "\"";
    fields.replace(fields.find(R"("L": "wL")"), 9, R"("L": " spaced\t")");
    start(questions({fields}));
    EXPECT_EQ(shownOptions().size(), 12u);
    // The rows are shuffled and do not all fit: each is scrolled into view.
    auto tapInView = [&](const std::string& text) {
        auto view = content();
        view->setContentOffsetY(0);
        auto label = optionLabel(text);
        if (!label) return false;
        view->setContentOffsetY(view->contentBounds().yMin - label->contentBounds().yMin);
        return tapOption(text);
    };
    ASSERT_TRUE(tapInView("wA"));
    ASSERT_TRUE(tapInView(" spaced\t"));
    // string.urlEncode of the text as stored.
    EXPECT_TRUE(h.lastWebView()->loaded.back().ends_with("?q=+spaced%09"));
}

TEST_F(Screen, AnEmptyOptionIsNotLookedUp) {
    start(questions({R"("N": "e", "Q": "Pick.", "A": "", "B": "full", "R": "B")"}));
    ASSERT_TRUE(tapOption("full"));
    ASSERT_TRUE(tapOption(""));
    EXPECT_TRUE(h.webViews.empty());
}

TEST_F(Screen, OptionOrdersAreDrawnAtEntryAndKeptForTheVisit) {
    QuestionList run;
    for (int i = 1; i <= 6; ++i) run.push_back(questions({vocabulary("q" + std::to_string(i))})[0]);
    start(run);
    std::vector<std::vector<std::string>> first;
    for (int i = 0; i < 6; ++i) {
        first.push_back(shownOptions());
        h.tapNamed("nextQuestion");
    }
    for (int i = 5; i >= 0; --i) {
        EXPECT_EQ(shownOptions(), first[static_cast<size_t>(i)]) << i;
        h.tapNamed("previousQuestion");
    }
    // Every option is shown once, whatever its place.
    std::vector<std::string> q1 = first[0];
    std::sort(q1.begin(), q1.end());
    EXPECT_EQ(q1, (std::vector<std::string>{"q1-a", "q1-b", "q1-c", "q1-d"}));

    // The next entry, seconds later, draws them anew.
    h.engine->scenes().gotoScene("pastExamPage2");
    h.advance(3000);
    h.system.wallClock += 3;
    start(run);
    std::vector<std::vector<std::string>> second;
    for (int i = 0; i < 6; ++i) {
        second.push_back(shownOptions());
        h.tapNamed("nextQuestion");
    }
    EXPECT_NE(second, first);
}

// The option orders of a run entered by a launch with the wall clock at
// `second`, the same time after launch as any other.
std::vector<std::vector<std::string>> optionOrdersOfALaunchAt(int64_t second) {
    struct Launch : ExamScreens {
        void TestBody() override {}
    } launch;
    launch.h.system.wallClock = second;
    QuestionList run;
    for (int i = 1; i <= 6; ++i) run.push_back(questions({vocabulary("q" + std::to_string(i))})[0]);
    launch.start(run);
    std::vector<std::vector<std::string>> orders;
    for (int i = 0; i < 6; ++i) {
        orders.push_back(launch.shownOptions());
        launch.h.tapNamed("nextQuestion");
    }
    return orders;
}

TEST(PastExamQuiz, LaunchesDrawOptionOrdersByTheWallClock) {
    const auto first = optionOrdersOfALaunchAt(1'800'000'000);
    EXPECT_EQ(optionOrdersOfALaunchAt(1'800'000'000), first);
    EXPECT_NE(optionOrdersOfALaunchAt(1'800'003'600), first);
}

TEST_F(Screen, TheStepButtonsAtTheEndsAndARunOfOneQuestion) {
    start(questions({vocabulary("q1"), vocabulary("q2")}));
    auto previous = h.findNamed("previousQuestion").at(0);
    auto next = h.findNamed("nextQuestion").at(0);
    EXPECT_EQ(previous->alpha, 0.3);
    EXPECT_EQ(next->alpha, 1);
    h.tapNamed("previousQuestion");  // tappable, does nothing
    EXPECT_TRUE(h.shows("1/2"));
    h.tapNamed("nextQuestion");
    EXPECT_TRUE(h.shows("2/2"));
    EXPECT_EQ(previous->alpha, 1);
    EXPECT_EQ(next->alpha, 0.3);
    h.tapNamed("nextQuestion");
    EXPECT_TRUE(h.shows("2/2"));

    h.engine->scenes().gotoScene("pastExamPage2");
    start(questions({vocabulary("only")}));
    EXPECT_EQ(h.findNamed("previousQuestion").at(0)->alpha, 0.3);
    EXPECT_EQ(h.findNamed("nextQuestion").at(0)->alpha, 0.3);
    h.drag({250, 300}, {100, 300});
    h.drag({100, 300}, {250, 300});
    EXPECT_TRUE(h.shows("1/1"));
    EXPECT_TRUE(h.shows("題目編號 : only"));
}

TEST_F(Screen, ASwipeStepsOnceAndOnlyWhenItStaysLevel) {
    start(questions({vocabulary("q1"), vocabulary("q2"), vocabulary("q3")}));
    // A long swipe passes the distance many times over: one step. This one
    // begins on the bookmark heart, which takes no tap then.
    const engine::Bounds heart = h.findNamed("pastExamHeart").at(0)->contentBounds();
    const engine::Point onHeart{(heart.xMin + heart.xMax) / 2, (heart.yMin + heart.yMax) / 2};
    h.drag(onHeart, {onHeart.x - 280, onHeart.y + 2}, 12);
    EXPECT_FALSE(h.document("pastExam.json"));
    EXPECT_TRUE(h.shows("2/3"));
    // Drifting 20 or more up or down is no swipe.
    h.drag({300, 250}, {200, 300}, 2);
    EXPECT_TRUE(h.shows("2/3"));
    // Short of 30 units is none either.
    h.drag({200, 250}, {175, 250}, 2);
    EXPECT_TRUE(h.shows("2/3"));
    // A swipe that begins on an option row steps, and answers nothing.
    auto row = optionLabel("q2-a")->contentBounds();
    h.drag({200, (row.yMin + row.yMax) / 2}, {120, (row.yMin + row.yMax) / 2}, 4);
    EXPECT_TRUE(h.shows("3/3"));
    EXPECT_EQ(quiz().rightNum + quiz().wrongNum, 0);
    h.drag({60, 250}, {200, 250}, 6);
    EXPECT_TRUE(h.shows("2/3"));
}

TEST_F(Screen, AStepKeepsTheScrollWithinAPassageAndScrollsUpToAnotherOne) {
    const std::string first = longPassage("first"), second = longPassage("second");
    QuestionList run = questions({passageQuestion("p1", first), passageQuestion("p2", first),
                                  passageQuestion("p3", second), passageQuestion("p4", second),
                                  passageQuestion("p5", first)});
    start(run, "閱讀測驗");
    content()->setContentOffsetY(-150);

    h.tapNamed("nextQuestion");  // the same passage
    EXPECT_EQ(content()->contentOffsetY(), -150);
    h.tapNamed("nextQuestion");  // another passage: up to the top in 250 ms
    EXPECT_GT(content()->contentOffsetY(), -150);
    EXPECT_LT(content()->contentOffsetY(), 0);
    h.advance(300);
    EXPECT_EQ(content()->contentOffsetY(), 0);

    content()->setContentOffsetY(-120);
    h.tapNamed("textLarger");  // a redraw keeps the place
    EXPECT_EQ(content()->contentOffsetY(), -120);
    // Reaching the last question keeps the place, passage or not.
    h.tapNamed("nextQuestion");
    h.tapNamed("nextQuestion");
    h.advance(300);
    EXPECT_TRUE(h.shows("5/5"));
    EXPECT_EQ(content()->contentOffsetY(), -120);
}

TEST_F(Screen, WithoutPassagesOnlyTwoEqualEmptyTextsKeepTheScroll) {
    // "QQ" as the data may give it: missing, "", "".
    QuestionList run = questions({R"("N": "a", "QQ": "", "Q": "A?", "A": "x", "R": "A")",
                                  R"("N": "b", "QQ": "", "Q": "B?", "A": "x", "R": "A")",
                                  R"("N": "c", "Q": "C?", "A": "x", "R": "A")",
                                  R"("N": "d", "Q": "D?", "A": "x", "R": "A")",
                                  R"("N": "e", "Q": "E?", "A": "x", "R": "A")"});
    // Each content tall enough to scroll.
    for (const auto& q : run) q->field('Q') = longPassage(q->id());
    start(run);
    struct Step {
        const char* to;
        bool kept;
    };
    for (Step s : {Step{"2/5", true}, Step{"3/5", false}, Step{"4/5", false}}) {
        content()->setContentOffsetY(-100);
        h.tapNamed("nextQuestion");
        h.advance(300);
        EXPECT_TRUE(h.shows(s.to));
        EXPECT_EQ(content()->contentOffsetY(), s.kept ? -100 : 0) << s.to;
    }
}

TEST_F(Screen, TheTextSizeStepsByAHalfBetween8And24AndIsWrittenAtEveryTap) {
    struct Case {
        const char* stored;
        const char* button;
        const char* written;
    };
    const Case cases[] = {
        {nullptr, "textSmaller", "15.5"},  // never written: 16
        {"16.5", "textLarger", "17"},     {"8", "textSmaller", "8"},
        {"24", "textLarger", "24"},       {"100", "textLarger", "16.5"},  // out of range: 16
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button + std::string(" from ") + (c.stored ? c.stored : "nothing"));
        if (c.stored) h.writeDocument("quizLabelSize", c.stored);
        h.engine->scenes().gotoScene("pastExamPage2");
        start(questions({vocabulary("q1")}));
        ASSERT_TRUE(h.tapNamed(c.button));
        EXPECT_EQ(h.document("quizLabelSize"), c.written);
        const double size = std::stod(c.written);
        EXPECT_DOUBLE_EQ(optionLabel("q1-a")->size(), 0.92 * size);
        EXPECT_DOUBLE_EQ(h.findText("題目編號 : q1")->size(), 0.6 * size);
    }
}

TEST_F(Screen, TheStemIsLaidOutFromACopy) {
    QuestionList run = questions(
        {R"("N": "c1", "QQ": "　　A *1. day and a *2. night.", "Q": 2, "A": "x", "R": "A")",
         R"("N": "c2", "QQ": "　　A *1. day and a *2. night.", "Q": " 1為", "A": "x", "R": "A")"});
    start(run, "綜合測驗(克漏字)");
    EXPECT_TRUE(h.shows("Q: "));
    EXPECT_TRUE(h.shows("(2) "));
    EXPECT_TRUE(h.shows("為 "));
    h.tapNamed("nextQuestion");
    EXPECT_TRUE(h.shows("(1) "));
    EXPECT_EQ(run[0]->field('Q'), FieldValue(2.0));
    EXPECT_EQ(run[1]->field('Q'), FieldValue(" 1為"));
}

TEST_F(Screen, PicturesAreTheFirstFormThatExistsAndOptionPicturesStandForEmptyTexts) {
    // Shipped pictures: e1_110_1_3.png (question), e5_111_1_4_A.PNG to _D.jpg
    // (options with empty texts), and e5_111_1_3_A.png, which is no form an
    // option picture is looked for in.
    start(questions({R"("N": "e1_110_1_3", "Q": "Look.", "A": "x", "R": "A")",
                     R"("N": "e5_111_1_4", "Q": "Which sign?", "A": "", "B": "", "C": "",
                         "D": "", "R": "C")",
                     R"("N": "e5_111_1_3", "Q": "Which one?", "A": "scissors", "R": "A")"}));
    EXPECT_EQ(pictures(), (std::vector<std::string>{"dataImage/e1_110_1_3.png"}));
    h.tapNamed("nextQuestion");
    std::vector<std::string> shown = pictures();
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "dataImage/e5_111_1_4_A.PNG", "dataImage/e5_111_1_4_B.jpg",
                         "dataImage/e5_111_1_4_C.PNG", "dataImage/e5_111_1_4_D.jpg"}));
    EXPECT_TRUE(shownOptions().empty());  // the pictures stand in place of the texts
    // The whole row answers.
    ASSERT_TRUE(h.tapNamed("option", 0));
    EXPECT_EQ(quiz().rightNum + quiz().wrongNum, 1);
    h.tapNamed("nextQuestion");
    EXPECT_TRUE(pictures().empty());
}

TEST_F(Screen, APassagePictureCarriesForwardOnlyBetweenNeighboursOfThePaper) {
    // e5_112_2_16 has a passage picture (a picture-only passage); the
    // questions after it in its group have none of their own.
    auto group = [] {
        return questions({R"("N": "e5_112_2_16", "QQ": " ", "Q": "When?", "A": "x", "R": "A")",
                          R"("N": "e5_112_2_17", "QQ": " ", "Q": "Where?", "A": "x", "R": "A")",
                          R"("N": "e5_112_2_18", "QQ": " ", "Q": "Who?", "A": "x", "R": "A")"});
    };
    start(group(), "題組", 112.0, "國中教育會考");
    const std::vector<std::string> picture{"dataImage/e5_112_2_16_Q.PNG"};
    EXPECT_EQ(pictures(), picture);
    // A picture-only passage takes no room: the picture starts right under
    // the title bar.
    auto image = h.findNamed("pictureViewer").at(0);
    EXPECT_NEAR(image->contentBounds().yMin, content()->contentBounds().yMin, 1e-9);
    h.tapNamed("nextQuestion");
    EXPECT_EQ(pictures(), picture);
    h.tapNamed("nextQuestion");
    EXPECT_EQ(pictures(), picture);

    // A bookmark-only run that left out 17: 18 is no neighbour of 16.
    h.engine->scenes().gotoScene("pastExamPage2");
    QuestionList run = group();
    run[0]->NN = 1;
    run[2]->NN = 3;
    start({run[0], run[2]}, "題組", 112.0, "國中教育會考");
    EXPECT_EQ(pictures(), picture);
    h.tapNamed("nextQuestion");
    EXPECT_TRUE(pictures().empty());
    EXPECT_TRUE(h.shows("題目編號 : e5_112_2_18"));
}

TEST_F(Screen, ThePictureViewerAndTheFormOpenOneAtATimeAndGoWithTheScreen) {
    start(questions({R"("N": "e1_110_1_3", "Q": "Look.", "A": "x", "R": "A")"}));
    ASSERT_TRUE(h.tapNamed("pictureViewer"));
    ASSERT_EQ(h.webViews.size(), 1u);
    auto viewer = h.webViews[0];
    EXPECT_EQ(viewer->loaded,
              (std::vector<std::string>{"file://" + std::string(LEXICON_BUNDLE_DIR) +
                                        "/dataImage/e1_110_1_3.png"}));
    EXPECT_EQ(viewer->width, 320);
    const double bottom = 480 - h.app->state.layout.bottomHeight;
    const double bar = 30 * h.app->state.layout.a + 2;
    EXPECT_NEAR(viewer->y + viewer->height / 2, bottom - bar, 1e-9);
    // What lies under the viewer takes no tap.
    ASSERT_TRUE(tapOption("x"));
    EXPECT_EQ(quiz().rightNum + quiz().wrongNum, 0);
    EXPECT_EQ(h.webViews.size(), 1u);

    ASSERT_TRUE(h.tapNamed("returnBar"));
    EXPECT_TRUE(viewer->removed);
    EXPECT_TRUE(h.findNamed("formGroup").empty());

    ASSERT_TRUE(h.tapNamed("errorReport"));
    ASSERT_EQ(h.webViews.size(), 2u);
    EXPECT_FALSE(h.webViews[1]->removed);
    EXPECT_EQ(h.findNamed("formGroup").size(), 1u);
    h.tapNamed("errorReport");  // covered now: the form stays the one
    EXPECT_EQ(h.webViews.size(), 2u);

    // The back key leaves the screen, and the form's web view goes with it.
    h.backKey();
    h.advance(20);
    EXPECT_EQ(h.scene(), "pastExamPage2");
    EXPECT_TRUE(h.webViews[1]->removed);
}

TEST_F(Screen, LeavingByTheBackArrowRecordsNothing) {
    start(questions({vocabulary("q1"), vocabulary("q2")}));
    tapOption("q1-a");
    ASSERT_TRUE(h.tapNamed("backBtn"));
    EXPECT_EQ(h.scene(), "pastExamPage2");
    EXPECT_FALSE(h.document("pastExamStatistics.json"));
}

TEST_F(Screen, EndingAsksFirstAndNoGoesOn) {
    start(questions({vocabulary("q1"), vocabulary("q2")}));
    tapOption("q1-b");
    ASSERT_TRUE(h.tapNamed("endQuiz"));
    h.advance(300);
    EXPECT_TRUE(h.shows("是否要結束測驗 ?"));
    ASSERT_TRUE(h.tapNamed("NO"));
    EXPECT_EQ(h.scene(), "pastExamQuiz");
    EXPECT_FALSE(h.shows("是否要結束測驗 ?"));
    tapOption("q1-c");  // still answered: a look-up
    EXPECT_EQ(quiz().rightNum, 1);
    h.backKey();  // closes the look-up
    EXPECT_EQ(h.scene(), "pastExamQuiz");
    endRun();
    EXPECT_EQ(h.scene(), "pastExamGameover");
    EXPECT_EQ(quiz().rightNum, 1);
    EXPECT_EQ(quiz().wrongNum, 0);
}

TEST_F(Screen, AnEmptyRunStillOpensAndEnds) {
    start({});
    EXPECT_EQ(h.scene(), "pastExamQuiz");
    EXPECT_TRUE(h.shows("0/0"));
    h.tapNamed("nextQuestion");
    h.drag({300, 250}, {100, 250});
    endRun();
    EXPECT_EQ(h.scene(), "pastExamGameover");
    EXPECT_FALSE(h.document("pastExamStatistics.json"));
}

}  // namespace
