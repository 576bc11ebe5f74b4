/*
 * Plays the questions of the shared quizArray one at a time and keeps score. The build resets the
 * totals, fixes an option order for each question and makes the bars; from then on draw rebuilds
 * the scrolling content for every step, swipe or change of text size. A first tap on an option
 * stores the answer and mark counts it, while a redraw calls mark without counting. The totals and
 * the wrongly answered questions stay in the shared state, where the result screen picks them up
 * once the user confirms the end of the test.
 */
#include "exams/pastExamQuiz.h"

#include <algorithm>
#include <cmath>

#include "exams/clockSeed.h"
#include "exams/examRuns.h"
#include "lib/alert.h"
#include "lib/btn.h"
#include "lib/scrollHandOff.h"
#include "lib/showBtnWords.h"
#include "lib/topBar.h"
#include "lib/webDictionary.h"

namespace app::exams {

using engine::Color;
using engine::Font;

namespace {

const double kMinSize = 8, kMaxSize = 24, kSizeStep = 0.5, kDefaultSize = 16;
const double kBottomBarHeight = 30;
// A touch that travels this far sideways, drifting less than kSwipeDrift up
// or down, turns to the next or the previous question.
const double kSwipeDistance = 30, kSwipeDrift = 20;
const double kScrollToTopMs = 250;
const double kRowHeight = 39;
const double kPictureWidth = 297, kOptionPictureWidth = 250;

// The text size that "quizLabelSize" holds; never written, or outside the
// sizes the buttons reach, it is 16.
double storedTextSize(const App& app) {
    // A record that was never written reads as 0, which lies below the smallest size and so falls
    // to 16 by the same test as a value out of range.
    const double size = app.records.number("quizLabelSize").value_or(0);
    return size >= kMinSize && size <= kMaxSize ? size : kDefaultSize;
}

// A step between two questions keeps the scroll position when they share
// their passage: both have one of the same text, or both have the same
// empty text. A missing passage is like no other.
bool samePassage(const Question& a, const Question& b) {
    // get_if gives null when the field holds something other than a string, so two questions
    // without a passage text count as different.
    const auto* x = std::get_if<std::string>(&a.QQ);
    const auto* y = std::get_if<std::string>(&b.QQ);
    return x && y && *x == *y;
}

std::string title(const ExamState& exam) {
    const std::string paper = fieldText(exam.select2);
    if (paper == "隨機試題") return exam.select1 + " 隨機試題";
    return paper + "年 " + exam.select1;
}

struct Picture {
    std::string path;
    engine::Size size;
};

// The first of `names` that the bundle holds.
std::optional<Picture> firstPicture(App& app, const std::vector<std::string>& names) {
    // The width must be above 0 because addPicture divides by it.
    for (const std::string& name : names)
        if (auto size = app.platform.images->naturalSize(name); size && size->width > 0)
            return Picture{name, *size};
    return std::nullopt;
}

// Places the picture centred with its top at `top`, scaled down to at most
// `maxWidth`, its height multiplied by the aspect factor; returns its box.
engine::Bounds addPicture(App& app, engine::Group& content, const Picture& picture, double top,
                          double maxWidth) {
    // A picture is never enlarged. One of 600 x 300 with a limit of 297 and an aspect factor of
    // 1.2 becomes 297 wide and 300 x 297 / 600 x 1.2 = 178.2 high; one 200 wide stays at 200.
    const double width = std::min(picture.size.width, maxWidth);
    const double height = picture.size.height * width / picture.size.width * app.state.layout.a;
    app.engine.newImage(content, picture.path, 160, top + height / 2, width, height);
    return {160 - width / 2, top, 160 + width / 2, top + height};
}

std::shared_ptr<engine::Text> whiteText(App& app, engine::Group& g, const std::string& text,
                                        double x, double size) {
    const LayoutState& l = app.state.layout;
    auto t = app.engine.newText(g, text, x, l.topBgY0 + l.topBgY / 2, Font::system(), size);
    t->anchorX = 0;
    t->fill = Color::grey(1);
    return t;
}

}  // namespace

PastExamQuiz::PastExamQuiz(App& app)
    : Screen(app, {.back = Back::to("pastExamPage2")}), exam_(examState(app)) {}

void PastExamQuiz::build() {
    AppState& s = app_.state;
    size_ = storedTextSize(app_);
    s.quiz.rightNum = 0;
    s.quiz.wrongNum = 0;
    // The result screen's review puts a copy into quizArray before it comes here, so clearing this
    // list leaves the run intact.
    exam_.wrongQuizArray.clear();
    position_ = 0;

    const QuestionList& run = exam_.quizArray;
    // Both vectors run parallel to quizArray: answers_ and orders_ are indexed by position_, and
    // an empty answer means not answered yet.
    answers_.assign(run.size(), std::nullopt);
    seedFromClock(app_);
    orders_.clear();
    // The order is drawn once per run and not in draw, so a question keeps its numbering when the
    // user comes back to it or changes the text size.
    for (const QuestionPtr& q : run)
        orders_.push_back(optionOrder(options(*q).size(), app_.random));

    form_.emplace(app_, view(), [this]() -> engine::NativeWebView& { return ownWebView(); });
    // The content layer is made before the mark layer, and both before the bars, so that the large
    // mark lies over the question and the bars over both, whatever draw later adds to the layers.
    contentLayer_ = app_.engine.newGroup(view());
    markLayer_ = app_.engine.newGroup(view());
    addTitleBar();
    addBottomBar();
    // Comes last, because draw writes to the position text, the counters and the two step buttons
    // that the bars create, and reads answers_ and orders_.
    draw(0);
}

void PastExamQuiz::leaving() {
    // form_ is empty until build has made it, hence the test.
    if (form_) form_->forget();
}

void PastExamQuiz::addTitleBar() {
    auto& e = app_.engine;
    const LayoutState& l = app_.state.layout;
    engine::Group& g = view();
    const double y = l.topBgY0 + l.topBgY / 2;
    addTopBar(app_, "", 160, g);
    backBtn(
        app_, [this](const engine::TouchEvent&) { goBack(); }, g);

    auto heading = whiteText(app_, g, title(exam_), 46, 14);
    // At most 14 half-point steps, so the heading shrinks from 14 to no less than 7.
    for (int i = 0; i < 14 && heading->width() > 100; ++i)
        heading->setFontSize(heading->size() - 0.5);

    struct SizeButton {
        const char* icon;
        double x, by;
        const char* name;
    };
    for (SizeButton b : {SizeButton{"image1/fontSize1.png", 162, -kSizeStep, "textSmaller"},
                         SizeButton{"image1/fontSize2.png", 188, kSizeStep, "textLarger"}}) {
        pictureButton(app_, g,
                      {.file = b.icon,
                       .pressed = b.icon,
                       .x = b.x,
                       .y = y,
                       .width = 22,
                       .height = 22 * l.a,
                       .onRelease = [this, by = b.by] { changeTextSize(by); },
                       .name = b.name});
    }
    e.newImage(g, "images/circled2.png", 211, y, 13, 13 * l.a)->tint = Color::grey(1);
    rightCount_ = whiteText(app_, g, "0", 220, 13);
    e.newImage(g, "images/wrong2.png", 247, y, 12, 12 * l.a)->tint = Color::grey(1);
    wrongCount_ = whiteText(app_, g, "0", 256, 13);
    positionText_ = whiteText(app_, g, "", 314, 13);
    // Anchored at its right end, the text grows to the left when "9/50" becomes "10/50".
    positionText_->anchorX = 1;
}

void PastExamQuiz::addBottomBar() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    // The bar's centre, half its height above the bottom inset. An inset of 20 puts it at 445, so
    // the bar spans 430 to 460, and draw ends the scroll view at the same 430.
    const double y = 480 - s.layout.bottomHeight - kBottomBarHeight / 2;
    e.newRect(view(), 160, y, 320, kBottomBarHeight)->fill = Color::grey(s.theme.mainBgColor);
    e.newLine(view(), {0, y - kBottomBarHeight / 2}, {320, y - kBottomBarHeight / 2})->stroke =
        Color::grey(0.5, 0.3);

    struct Slot {
        const char* label;
        const char* name;
        std::function<void()> act;
    };
    const Slot slots[] = {
        {"上一題 ", "previousQuestion", [this] { step(-1); }},
        {"結束測驗", "endQuiz",
         [this] {
             // The test can be ended at any question. Those left unanswered add to neither total
             // and are not among the wrong ones.
             roundedAlert(app_, "提示", "是否要結束測驗 ?", &view(),
                          [this] { app_.engine.scenes().gotoScene("pastExamGameover"); });
         }},
        {" 下一題", "nextQuestion", [this] { step(1); }},
    };
    // Three equal slots with their centres at about 53, 160 and 267.
    const double width = 320.0 / 3;
    std::shared_ptr<engine::Button> buttons[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = engine::Button::make(
            e, view(),
            {.x = width * (i + 0.5),
             .y = y,
             .width = width,
             .height = kBottomBarHeight,
             .shape = engine::ButtonOptions::Shape::Rect,
             .fillDefault = Color{1, 1, 1, 0},
             .fillOver = s.theme.color(0.15),
             .label = slots[i].label,
             .font = Font::system(),
             .fontSize = 15,
             .labelDefault = s.theme.color(),
             .labelOver = s.theme.color(),
             .onRelease = [act = slots[i].act](const engine::TouchEvent&) { act(); }});
        buttons[i]->name = slots[i].name;
    }
    // draw dims these two at the ends of the run, so they are kept; the middle one never changes.
    previous_ = buttons[0];
    next_ = buttons[2];
}

// Rebuilds the view for position_, which step has already moved. The argument step tells only the
// direction taken, with 0 for a redraw in place, and swiped tells that a touch on the old view is
// still going on.
void PastExamQuiz::draw(int step, bool swiped) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const QuestionList& run = exam_.quizArray;

    // The scroll position: kept for a redraw, for a step within a passage
    // and for a step that reaches either end of the run; otherwise the new
    // question scrolls up to its top.
    double offset = scroll_ ? scroll_->contentOffsetY() : 0;
    const bool reachedEnd =
        (step < 0 && position_ == 0) || (step > 0 && position_ + 1 == run.size());
    // The index of the question just left: after a step forward to position 3 it is 2, after a
    // step back to 3 it is 4. In a redraw of the last question it lies past the end, so the test
    // of step != 0 below must stay ahead of the access to run[left].
    const size_t left = step > 0 ? position_ - 1 : position_ + 1;
    const bool toTop = step != 0 && !reachedEnd && !samePassage(*run[left], *run[position_]);
    // A new view for each question. The view a swipe left keeps that touch,
    // out of sight, until it ends: the rest of the swipe moves nothing here.
    if (auto old = retired_.lock()) old->removeSelf();
    if (scroll_ && swiped) {
        scroll_->isVisible = false;
        retired_ = scroll_;
    } else if (scroll_) {
        scroll_->removeSelf();
    }
    // The entries point weakly at rectangles of the old view; addOptions makes new ones.
    tints_.clear();
    const double top = s.layout.topBgY0 + s.layout.topBgY;
    scroll_ = engine::ScrollView::make(
        e, *contentLayer_,
        {.left = 0,
         .top = top,
         .width = 320,
         .height = 480 - s.layout.bottomHeight - kBottomBarHeight - top,
         .hideBackground = true,
         .listener = [this, view = ++views_](const engine::ScrollEvent& ev) {
             if (view == views_) {
                 onScroll(ev);
             } else if (ev.phase == engine::ScrollEvent::Phase::Ended) {
                 swipeLocked_ = false;
                 if (auto old = retired_.lock()) old->removeSelf();
             }
         }});

    positionText_->setText(std::to_string(run.empty() ? 0 : position_ + 1) + "/" +
                           std::to_string(run.size()));
    // Dimming is for the eye only; step itself refuses to go past either end.
    previous_->alpha = position_ == 0 ? 0.3 : 1;
    next_->alpha = position_ + 1 >= run.size() ? 0.3 : 1;
    // With no questions the screen keeps its bars and shows "0/0". Everything below needs
    // run[position_].
    if (run.empty()) return;

    const QuestionPtr& question = run[position_];
    engine::Group& content = scroll_->content();
    // addPassage is an argument here and so runs first; its result is the y at which the options
    // begin.
    const double bottom = addOptions(content, *question, addPassage(content, *question));
    addToolsRow(app_, *scroll_, content, bottom + 24, question, exam_.select1, *form_);
    // Lets the tools row scroll up clear of the bottom bar.
    e.newRect(content, 160, bottom + 60, 1, 40)->isVisible = false;

    // The new view first takes over the old offset and then, for a new passage, glides from there
    // to the top, so the change does not look like a jump.
    scroll_->setContentOffsetY(offset);
    if (toTop) scroll_->scrollToY(0, kScrollToTopMs);
    // Brings back the tints and the large mark of a question answered earlier without adding to
    // the totals again.
    mark(false);
}

// Lays out the passage with its picture, the stem, the question's picture
// and its id from the top of the content down; returns where the options
// begin. What follows a laid-out text starts 18 x a below the centre of its
// last line; a picture at the very top starts right there.
double PastExamQuiz::addPassage(engine::Group& content, const Question& q) {
    const double a = app_.state.layout.a, gap = 18 * a;
    double y = gap;  // the centre of the next text's first line, or the next picture's top
    bool atTop = true;
    // Used for both kinds of picture. Only one that opens the content starts at 0; after any text
    // or picture atTop is false and y already includes the gap.
    auto placePicture = [&](const Picture& picture) {
        engine::Bounds box = addPicture(app_, content, picture, atTop ? 0 : y, kPictureWidth);
        addPictureTouchArea(app_, *scroll_, content, box, picture.path, *form_);
        y = box.yMax + gap;
        atTop = false;
    };

    const bool passage = hasPassage(q);
    // A passage that is only a picture gets no text here, which leaves atTop set so that its
    // picture starts at the very top.
    if (passage && !isPictureOnlyPassage(q)) {
        y = showBtnWords2(app_, fieldText(q.QQ), 10, y, 310, content, *scroll_, 0.8 * size_) + gap;
        atTop = false;
    }
    if (passage) {
        // The path may come from an earlier question, so it is looked up once more to get its
        // size.
        if (auto path = passagePicture())
            if (auto picture = firstPicture(app_, {*path})) placePicture(*picture);
    }
    const std::string stem = stemText(q);
    // With a passage above it the stem is marked "Q: " and set smaller: at a size of 16 it gets
    // 12.8, without a passage 14.4.
    y = showBtnWords2(app_, passage ? "Q: " + stem : stem, 12, y, 308, content, *scroll_,
                      (passage ? 0.8 : 0.9) * size_) +
        gap;
    atTop = false;
    if (auto picture = firstPicture(app_, questionPictureNames(q))) placePicture(*picture);

    auto id =
        app_.engine.newText(content, "題目編號 : " + q.id(), 310, y, Font::system(), 0.6 * size_);
    id->anchorX = 1;
    id->fill = Color::grey(0.6);
    // y is the centre of the id line, so half its height leads to its lower edge, and 8 x a is the
    // space before the first separator.
    return y + id->height() / 2 + 8 * a;
}

// The option rows in the question's option order, each with its display
// number, under a separator line and each followed by one; returns the
// bottom of the last.
double PastExamQuiz::addOptions(engine::Group& content, const Question& q, double cursor) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const Color lineGrey = Color::grey(0.5, 0.3);
    const std::vector<std::string> texts = options(q);
    tints_.assign(texts.size(), {});
    e.newLine(content, {0, cursor}, {320, cursor})->stroke = lineGrey;

    const std::vector<int>& order = orders_[position_];
    for (size_t p = 0; p < order.size(); ++p) {
        // The order counts from 1. With 3, 1, 2 the first row shows texts[2] under the number 1.
        // Answers, tints and the test for right use this letter index, never the row's display
        // number, so they hold under any order.
        const size_t letter = static_cast<size_t>(order[p] - 1);
        const std::string& text = texts[letter];
        auto row = e.newGroup(content);
        row->y = cursor;
        auto picture = firstPicture(app_, optionPictureNames(q, letter));
        // Some options carry a single space as text when the picture is the whole option; both
        // cases get no label and so show no number.
        const bool pictureOnly = picture && (text.empty() || text == " ");

        std::shared_ptr<engine::Text> label;
        double bottom = 8;
        if (!pictureOnly) {
            label = e.newText(*row, std::to_string(p + 1) + ". " + text, 10, 8, Font::system(),
                              0.92 * size_, 301);
            label->anchorX = 0;
            label->anchorY = 0;
            label->fill = Color::grey(std::abs(0.79 - s.theme.mainBgColor));
            bottom += label->height();
        }
        if (picture) bottom = addPicture(app_, *row, *picture, bottom, kOptionPictureWidth).yMax;
        // Rows grow with their content but stay at least 39 high: a label 40 high gives 8 + 40 + 8
        // = 56, one 15 high would give 31 and gets 39.
        const double height = std::max(kRowHeight, bottom + 8);

        auto button = engine::Button::make(
            e, *row,
            {.x = 160,
             .y = height / 2,
             .width = 320,
             .height = height,
             .shape = engine::ButtonOptions::Shape::Rect,
             .fillDefault = Color{1, 1, 1, 0},
             .fillOver = Color::grey(0.5, 0.3),
             .onRelease = [this, letter](const engine::TouchEvent&) { tapOption(letter); },
             .onEvent = handDragsTo(*scroll_)});
        button->name = "option";
        // The button goes to the back first and the tint after it, so the tint ends up lowest,
        // then the button, then the label and picture.
        button->toBack();
        auto tint = e.newRect(*row, 160, height / 2, 320, height);
        tint->fill = Color{1, 1, 1, 0};
        tint->toBack();
        tints_[letter] = tint;

        cursor += height;
        e.newLine(content, {0, cursor}, {320, cursor})->stroke = lineGrey;
    }
    return cursor;
}

std::optional<std::string> PastExamQuiz::passagePicture() {
    const QuestionList& run = exam_.quizArray;
    const Question& q = *run[position_];
    std::string shown;
    // The question's own picture wins over one carried on from the question before.
    if (auto own = firstPicture(app_, passagePictureNames(q))) {
        shown = own->path;
    } else if (position_ > 0) {
        // Carried on from the question before, when the two stood next to
        // each other in the paper.
        const Question& before = *run[position_ - 1];
        // Both the passage and the paper's numbering must agree. In a random run two neighbours
        // may share an equal passage field without belonging together, and then nothing is carried
        // on.
        if (before.QQ == q.QQ && before.NN + 1 == q.NN)
            if (auto it = passagePictures_.find(before.id()); it != passagePictures_.end())
                shown = it->second;
    }
    // Stored for carried pictures too, so one can pass along a whole group: with numbers 31, 32
    // and 33 and a picture only for 31, question 33 gets it through 32. This works because the run
    // is walked one question at a time from the first, so the one before has been drawn already.
    passagePictures_[q.id()] = shown;
    if (shown.empty()) return std::nullopt;
    return shown;
}

// Shows the outcome of the current question's answer, if it has one. counting is true only for a
// fresh answer, so each question enters the totals and wrongQuizArray at most once per run,
// however often it is redrawn.
void PastExamQuiz::mark(bool counting) {
    auto& e = app_.engine;
    AppState& s = app_.state;
    if (auto old = bigMark_.lock()) old->removeSelf();
    // Needed ahead of the early return, so that an unanswered question shows the current totals as
    // well; the second call at the end shows the totals after counting.
    showCounts();

    const std::optional<size_t>& answer = answers_[position_];
    if (!answer) return;
    const QuestionPtr& q = exam_.quizArray[position_];
    const bool right = isRight(*q, *answer);
    auto tint = [this](size_t letter, Color colour) {
        if (letter >= tints_.size()) return;
        if (auto rect = tints_[letter].lock()) rect->fill = colour;
    };
    const double a = s.layout.a;
    auto big = e.newImage(*markLayer_, right ? "images/circled2.png" : "images/wrong2.png", 160,
                          205, 130, 130 * a);
    big->alpha = 0.14;
    big->name = right ? "rightMark" : "wrongMark";
    bigMark_ = big;
    if (right) {
        tint(*answer, s.theme.color(0.24));
        big->tint = Color{0, 0.8, 0, 1};
        if (counting) ++s.quiz.rightNum;
    } else {
        tint(*answer, Color::grey(0.5, 0.24));
        // All options that count as right are tinted, as a question may accept more than one. The
        // chosen one is not among them here, so its grey stays.
        for (size_t i = 0; i < tints_.size(); ++i)
            if (isRight(*q, i)) tint(i, s.theme.color(0.24));
        big->tint = Color{1, 0, 0, 1};
        if (counting) {
            ++s.quiz.wrongNum;
            exam_.wrongQuizArray.push_back(q);
        }
    }
    showCounts();
}

void PastExamQuiz::showCounts() {
    rightCount_->setText(std::to_string(app_.state.quiz.rightNum));
    wrongCount_->setText(std::to_string(app_.state.quiz.wrongNum));
}

// The first tap is the answer and cannot be changed. Later taps on any option of the question look
// up that option's text instead, and an option without text does nothing.
void PastExamQuiz::tapOption(size_t letter) {
    if (!answers_[position_]) {
        answers_[position_] = letter;
        mark(true);
        return;
    }
    const std::string text = options(*exam_.quizArray[position_])[letter];
    if (!text.empty()) webDictionary(app_, text, &view());
}

void PastExamQuiz::step(int by, bool swiped) {
    const size_t count = exam_.quizArray.size();
    // Both ends are checked before position_ moves, since it is unsigned and 0 - 1 would wrap to a
    // huge index. The upper test adds 1 to the position rather than taking 1 from count, so an
    // empty run is refused too.
    if (by < 0 && position_ == 0) return;
    if (by > 0 && position_ + 1 >= count) return;
    position_ = by < 0 ? position_ - 1 : position_ + 1;
    draw(by, swiped);
}

// At 24 a further enlargement leaves the size alone, and likewise a reduction at 8. The redraw
// uses step 0, which keeps the question, its answer and the scroll position.
void PastExamQuiz::changeTextSize(double by) {
    if ((by < 0 && size_ > kMinSize) || (by > 0 && size_ < kMaxSize)) size_ += by;
    app_.saveRecord("quizLabelSize", size_);
    draw(0);
}

void PastExamQuiz::onScroll(const engine::ScrollEvent& ev) {
    // Frees the lock when a touch ends on the current view; for a touch that began on a
    // swiped-away view the listener in draw does it.
    if (ev.phase == engine::ScrollEvent::Phase::Ended) swipeLocked_ = false;
    if (ev.phase != engine::ScrollEvent::Phase::Moved) return;
    const double dx = ev.x - ev.xStart, dy = std::abs(ev.y - ev.yStart);
    // One touch turns at most one question: its moves go on after the threshold is passed, and
    // without the lock each of them would turn another.
    if (swipeLocked_ || dy >= kSwipeDrift) return;
    const size_t count = exam_.quizArray.size();
    // A touch from x 200 to 165 that drifts by 5 gives dx -35 and goes on to the next question;
    // with a drift of 20 or more it is left to scrolling. At the last question nothing is locked,
    // so the same touch can still turn back.
    if (dx < -kSwipeDistance && position_ + 1 < count) {
        swipeLocked_ = true;
        step(1, true);
    } else if (dx > kSwipeDistance && position_ > 0) {
        swipeLocked_ = true;
        step(-1, true);
    }
}

}  // namespace app::exams
