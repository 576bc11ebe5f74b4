#include <algorithm>

#include "exams/examPapers.h"
#include "exams/examSources.h"
#include "exams/examState.h"
#include "tour.h"

namespace tour {

namespace {

using app::exams::QuestionList;

// The run list of the paper of `year` in a section of the shipped data,
// numbered as the paper list numbers a paper's run.
QuestionList paperRun(const std::string& kind, const std::string& section, double year) {
    for (const auto& paper : app::exams::listedPapers(app::exams::sectionQuestions(kind, section)))
        if (paper.year == year) {
            QuestionList run = app::exams::runList(paper);
            for (size_t i = 0; i < run.size(); ++i) run[i]->NN = static_cast<int>(i + 1);
            return run;
        }
    return {};
}

// Starts a run as the paper list would, at the question `firstId`.
void startRun(testing_support::Harness& h, const std::string& kind, const std::string& section,
              double year, const std::string& firstId) {
    auto& exam = app::exams::examState(*h.app);
    exam.select0 = kind;
    exam.select1 = section;
    exam.select2 = year;
    exam.quizArray = paperRun(kind, section, year);
    h.engine->scenes().removeScene("pastExamQuiz");
    h.engine->scenes().gotoScene("pastExamQuiz");
    h.advance(20);
    for (const auto& q : exam.quizArray) {
        if (q->id() == firstId) break;
        h.tapNamed("nextQuestion");
    }
    h.advance(300);
}

// Taps the option row that shows `text`, whatever its number.
void tapOption(testing_support::Harness& h, const std::string& text) {
    for (const auto& t : h.visibleTexts()) {
        const std::string& s = t->text();
        if (s.size() > text.size() && s.ends_with(". " + text)) {
            engine::Bounds b = t->contentBounds();
            h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
            return;
        }
    }
}

void scrollDown(testing_support::Harness& h, double by) {
    h.drag({160, 380}, {160, 380 - by}, 8);
}

void road(Tour& tour, testing_support::HarnessOptions options, const std::string& suffix) {
    testing_support::Harness h(std::move(options));
    // A passage with its picture, answered wrongly.
    startRun(h, "學測", "閱讀測驗", 112, "e1_112_4_41");
    tour.shot(h, "pastExamQuiz-passage" + suffix);
    scrollDown(h, 260);
    tour.shot(h, "pastExamQuiz-passage-picture" + suffix);
    scrollDown(h, 400);
    tapOption(h, "Where students live");
    tour.shot(h, "pastExamQuiz-answered" + suffix);
    if (!suffix.empty()) {
        h.tapNamed("endQuiz");
        tour.shot(h, "pastExamQuiz-end" + suffix);
        h.tapNamed("YES");
        tour.shot(h, "pastExamGameover" + suffix);
        return;
    }
    h.tapNamed("textLarger");
    h.tapNamed("textLarger");
    h.tapNamed("textLarger");
    tour.shot(h, "pastExamQuiz-larger-text");
    h.tapNamed("textSmaller");
    h.tapNamed("textSmaller");
    h.tapNamed("textSmaller");

    // A vocabulary question with its picture and the translation tool.
    startRun(h, "學測", "詞彙題", 110, "e1_110_1_3");
    tour.shot(h, "pastExamQuiz-vocabulary");
    h.tapNamed("pictureViewer");
    tour.shot(h, "pastExamQuiz-picture-viewer");
    h.tapNamed("returnBar");
    scrollDown(h, 300);
    tapOption(h, "helping");
    h.tapNamed("pastExamHeart");
    tour.shot(h, "pastExamQuiz-tools");
    h.tapNamed("translate");
    tour.shot(h, "pastExamQuiz-translate");
    h.backKey();
    h.tapNamed("errorReport");
    tour.shot(h, "pastExamQuiz-error-report");
    h.tapNamed("returnBar");

    // Options that are pictures, and a picture-only passage.
    startRun(h, "國中教育會考", "詞彙題", 111, "e5_111_1_4");
    tour.shot(h, "pastExamQuiz-option-pictures");
    startRun(h, "國中教育會考", "題組", 112, "e5_112_2_16");
    h.tapNamed("option", 1);
    tour.shot(h, "pastExamQuiz-picture-passage");
    h.tapNamed("nextQuestion");
    tour.shot(h, "pastExamQuiz-picture-carried");
    h.tapNamed("endQuiz");
    h.advance(300);
    h.tapNamed("YES");
    tour.shot(h, "pastExamGameover");
}

}  // namespace

void examQuizRoad(Tour& tour) {
    road(tour, tour.options, "");
    auto dark = tour.options;
    dark.documents["page07_mode11"] = "0.905";  // dark mode
    road(tour, dark, "-dark");
}

}  // namespace tour
