/*
 * Lists the papers of the chosen kind and section and turns a tap into a run for the quiz scene.
 * The constructor derives the papers, and each build reads the bookmarks and counts them before
 * the list is made, since drawing a row needs its count. Row 0 is the random test and row k is
 * listed_[k - 1], a numbering shared by the counts, the stored last choice and startRun. A tap on
 * a row or on its marker ends in startRun, which fills the shared exam state before it changes the
 * scene.
 */
#include "exams/pastExamPage2.h"

#include <cmath>
#include <numeric>

#include "core/jsonTable.h"
#include "engine/widgets/button.h"
#include "exams/attemptList.h"
#include "exams/clockSeed.h"
#include "exams/examList.h"
#include "exams/examRuns.h"
#include "exams/examSets.h"
#include "exams/examSources.h"
#include "exams/examState.h"
#include "lib/alert.h"
#include "lib/btn.h"
#include "lib/topBar.h"

namespace app {

using engine::Color;
using engine::Font;
using engine::TouchEvent;
using json = nlohmann::json;

namespace {

const char* kBookmarks = "pastExam.json";
const char* kLastPapers = "pastExamSelect2.json";
// Also stored in select2 for a random run, where the quiz and result screens compare it with their
// own copy of this text to choose their titles. A change here must be made there too.
const char* kRandomTest = "隨機試題";

// The key of the last-paper map: the kind directly followed by the section.
std::string lastPaperKey(const exams::ExamState& es) {
    // Reading the tinted row and saving the choice both go through this key, so the two cannot
    // drift apart.
    return es.select0 + es.select1;
}

// The row the map names: a whole number from 0, else none stored (the
// random test's row).
size_t storedRow(const json& map, const std::string& key) {
    auto it = map.find(key);
    if (it == map.end() || !it->is_number()) return 0;
    const double v = it->get<double>();
    // The range is checked before the cast, as converting a negative or too large double to size_t
    // is undefined. A stored 3 gives row 3, while -1 and 2.5 give row 0.
    return v >= 0 && v <= 1e9 && v == std::floor(v) ? static_cast<size_t>(v) : 0;
}

}  // namespace

PastExamPage2::PastExamPage2(App& app) : Screen(app, {.back = Back::to("pastExamPage1")}) {
    const exams::ExamState& es = exams::examState(app);
    const exams::ExamSets& sets = exams::examSets(app);
    listed_ = exams::listedPapers(exams::sectionQuestions(
        es.select0, es.select1, [&sets](std::string_view name) { return sets.text(name); }));
}

void PastExamPage2::build() {
    exams::ExamState& es = exams::examState(app_);
    // Drops the previous run; startRun fills the list again just before the quiz opens.
    es.quizArray.clear();

    bookmarks_ = loadJsonMap(app_, kBookmarks);
    counts_.assign(listed_.size() + 1, 0);
    for (size_t k = 0; k < listed_.size(); ++k)
        counts_[k + 1] = exams::bookmarkCount(listed_[k], bookmarks_);
    // The vector has at least one element, so begin() + 1 is valid even without papers, and the
    // sum is then 0. Papers with 2, 0 and 3 bookmarks give counts_ of 5, 2, 0, 3.
    counts_[0] = std::accumulate(counts_.begin() + 1, counts_.end(), 0);

    const json history = loadJsonMap(app_, exams::kHistoryFile);
    const bool hasAttempts =
        !exams::attemptsOf(history, exams::historyKey(es.select0, es.select1)).empty();

    exams::examBackground(app_, view());
    // Must follow the filling of counts_, because the list draws its first rows, and so reads the
    // counts, while it is being made.
    addList();
    addTitleBar(hasAttempts);
}

void PastExamPage2::addTitleBar(bool hasAttempts) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const exams::ExamState& es = exams::examState(app_);
    const double barY = s.layout.topBgY0 + s.layout.topBgY / 2;

    addTopBar(app_, "", 160, view());
    auto title = e.newText(view(), es.select0 + " - " + es.select1, 160, barY, Font::system(), 16);
    title->fill = Color::grey(1);
    // Each pass takes half a point off and measures again, at most 12 times, so a long title ends
    // no smaller than 10 even if it is still wider than 210.
    for (int i = 0; i < 12 && title->width() > 210; ++i) title->setFontSize(title->size() - 0.5);
    title->name = "paperListTitle";

    backBtn(
        app_, [this](const TouchEvent&) { goBack(); }, view());

    // The icon is only dimmed when there are no attempts; its touch area stays active and
    // openStatistics answers with a message.
    e.newImage(view(), "images/statisticsIcon.png", 298, barY, 24, 24 * s.layout.a)->alpha =
        hasAttempts ? 0.9 : 0.4;
    invisibleButton(app_, view(), 298, barY, 44, s.layout.topBgY, [this] {
        openStatistics();
    })->name = "statisticsIcon";
}

void PastExamPage2::addList() {
    const AppState& s = app_.state;
    list_ = exams::examList(
        app_, view(),
        {.top = s.layout.topBgY0 + s.layout.topBgY,
         .rows = listed_.size() + 1,
         .tinted = storedRow(loadJsonMap(app_, kLastPapers), lastPaperKey(exams::examState(app_))),
         .render = [this](engine::Group& row, size_t index,
                          double height) { renderRow(row, index, height); },
         .open =
             [this](size_t index) {
                 if (!markerUsed_) startRun(index, false);
             }});
}

void PastExamPage2::renderRow(engine::Group& row, size_t index, double height) {
    if (index > listed_.size()) return;
    exams::rowLabel(app_, row,
                    index == 0 ? kRandomTest : exams::paperTitle(listed_[index - 1].year), height);
    if (counts_[index] != 0) addMarker(row, index, height);
}

void PastExamPage2::addMarker(engine::Group& row, size_t index, double height) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    auto heart = e.newImage(row, "images/heart1.png", 281, height / 2, 15, 12.3 * s.layout.a);
    heart->tint = s.theme.color();
    auto count =
        e.newText(row, "x" + std::to_string(counts_[index]), 291, height / 2, Font::system(), 12);
    count->anchorX = 0;
    // The grey is taken as a distance from the background so that it contrasts either way: a
    // background of 1 gives 0.1, a background of 0 gives 0.9.
    count->fill = Color::grey(std::abs(0.9 - s.theme.mainBgColor), 0.7);

    // The touch area is much wider than the heart: centred on 293 and 54 wide, it covers the row's
    // right end from 266 to 320.
    auto button = engine::Button::make(
        e, row,
        {.x = 320 - 27,
         .y = height / 2,
         .width = 54,
         .height = height,
         .defaultFile = "image/no.png",
         .overFile = "image/no1.png",
         .onRelease =
             [this, index](const TouchEvent&) {
                 // Set before the run starts, since the row's own handler may get the same touch.
                 // The timer clears it again, which matters when startRun only shows its message
                 // and the list stays in use.
                 markerUsed_ = true;
                 app_.engine.after(lifetime(), 30, [this] { markerUsed_ = false; });
                 startRun(index, true);
             },
         // A dragging touch goes to the list, as from the row (which the list
         // is still making when the first markers are drawn).
         .onEvent = [this](const TouchEvent& t) { return list_ && list_->takesOver(t); }});
    button->alpha = 0.5;
    button->name = "bookmarkRun";
}

void PastExamPage2::startRun(size_t position, bool bookmarkedOnly) {
    exams::ExamState& es = exams::examState(app_);
    if (position > listed_.size()) return;
    // The seed has to come before buildRun, which draws from app_.random.
    exams::seedFromClock(app_);
    exams::QuestionList run =
        exams::buildRun(listed_, position, bookmarkedOnly, bookmarks_, es.select1, app_.random);
    // The question screen needs a question: a section without papers, or a
    // paper of never-asked questions, starts nothing and keeps no choice.
    if (run.empty()) {
        alert2(app_, "沒有可作答的題目");
        return;
    }
    json last = loadJsonMap(app_, kLastPapers);
    // The row number is kept, not the year, and a run of bookmarked questions stores it too, so
    // either way of starting tints this row next time.
    last[lastPaperKey(es)] = position;
    saveJsonMap(app_, kLastPapers, last);

    es.select2 = position == 0 ? exams::FieldValue{std::string(kRandomTest)}
                               : exams::FieldValue{listed_[position - 1].year};
    es.quizArray = std::move(run);
    app_.engine.scenes().gotoScene("pastExamQuiz");
}

void PastExamPage2::openStatistics() {
    const exams::ExamState& es = exams::examState(app_);
    // The history is read again at the tap, so the answer does not depend on how the icon was
    // drawn.
    const json history = loadJsonMap(app_, exams::kHistoryFile);
    if (exams::attemptsOf(history, exams::historyKey(es.select0, es.select1)).empty()) {
        alert2(app_, "目前沒有紀錄");
        return;
    }
    app_.engine.scenes().gotoScene("pastExamStatistics");
}

}  // namespace app
