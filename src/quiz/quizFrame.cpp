/*
 * Draws the parts shared by the quiz screens into the view of the scene they are given, and
 * prepares the app state for a run. A run begins with startRun, which fixes the word list and the
 * total that setCounter later prints. The title bar has to be added before the counter can be set,
 * because the counter text is created there. For each asked word, addMarkers replaces the marker
 * buttons, feeding them word maps that are reloaded when their files change. The free functions
 * measure text and build the option texts and picture buttons.
 */
#include "quiz/quizFrame.h"

#include <algorithm>
#include <cmath>

#include "core/jsonTable.h"
#include "lib/alert.h"
#include "lib/btn.h"
#include "lib/memoryBtn.h"
#include "lib/saveBtn.h"
#include "lib/topBar.h"
#include "quiz/quizRun.h"

namespace app::quiz {

using engine::Color;
using engine::Font;

namespace {

// Takes the handle by reference and leaves it empty. A handle whose group is already gone is
// simply reset.
void removeGroup(std::weak_ptr<engine::Group>& held) {
    if (auto g = held.lock()) g->removeSelf();
    held.reset();
}

}  // namespace

void startRun(App& app) {
    // A reference, so the filtering and the shuffle act on the study state's own list.
    WordList& words = app.state.study.showWords;
    std::erase_if(words, [](const WordPtr& w) { return !isAskable(w); });
    shuffleWords(words, app.random);
    QuizState& q = app.state.quiz;
    // Counted after the erase: 12 records of which 2 cannot be asked give 10.
    q.wordsCount = static_cast<int>(words.size());
    q.rightNum = 0;
    q.wrongNum = 0;
    q.wrongWordsArray.emplace();
    q.isRight.reset();
}

QuizFrame::QuizFrame(App& app, const engine::Scene& screen, bool familiarityRun)
    : app_(app), screen_(screen), familiarityRun_(familiarityRun) {}

// With the default offset, a background of 1 gives 0.05, near black, and a background of 0 gives
// 0.95, near white.
Color QuizFrame::ink(double offset) const {
    return Color::grey(std::abs(1 - app_.state.theme.mainBgColor - offset));
}

void QuizFrame::addTitleBar() {
    const LayoutState& l = app_.state.layout;
    addTopBar(app_, "", 160, view());
    backBtn(
        app_,
        [this](const engine::TouchEvent&) {
            app_.engine.scenes().gotoScene("quiz0", engine::SceneEffect::Fade, 350);
        },
        view())
        ->name = "quizBack";
    counter_ =
        app_.engine.newText(view(), "", 160, l.topBgY0 + l.topBgY / 2, Font::systemBold(), 18);
    counter_->fill = Color::grey(1);
    counter_->name = "questionCounter";
}

// Needs addTitleBar first: counter_ is null until then.
void QuizFrame::setCounter(int number) {
    counter_->setText(questionCounter(number, app_.state.quiz.wordsCount));
}

void QuizFrame::addMarkers(const std::string& word,
                           std::weak_ptr<engine::Group>& familiarityHandle) {
    const LayoutState& l = app_.state.layout;
    const double y = l.topBgY0 + l.topBgY / 2;
    const MarkerPlaces places = markerPlaces(app_.loadRecord("page07_mode10"),
                                             app_.loadRecord("page07_mode4"), familiarityRun_);
    // The places lie 30 apart, the right one 15 from the screen's edge: each
    // marker takes touches 30 wide, so that none reaches over its neighbour
    // or off the screen.
    if (places.familiarity) {
        removeGroup(familiarityHandle);
        familiarityHandle = memoryBtn::showBtn(app_, word, view(), *places.familiarity, y,
                                               current(familiarity_, memoryBtn::kFile), kNarrow);
    }
    // The shared handle is held by reference, so the assignment below stores the new heart where
    // saveGroup0 finds it next time.
    if (places.heart) {
        std::weak_ptr<engine::Group>& heart = saveBtn::saveGroup0(app_);
        removeGroup(heart);
        heart = saveBtn::showBtn(app_, word, view(), *places.heart, y,
                                 current(bookmarks_, saveBtn::kFile), kNarrow);
    }
}

std::shared_ptr<const nlohmann::json> QuizFrame::current(KeptMap& kept, const char* file) {
    // The stamp is taken before the file is read. If the file is saved in between, the kept stamp
    // is the older one and the next call reads again.
    std::optional<FileStamp> stamp = fileStamp(app_.documentsPath(file));
    // The null test matters on the first call for a file without a stamp: both stamps are then
    // absent and compare equal, though nothing has been loaded.
    if (!kept.map || stamp != kept.stamp) {
        // A new map is made instead of changing the old one, so buttons still holding the earlier
        // pointer keep a consistent map.
        kept.map = std::make_shared<const nlohmann::json>(loadJsonMap(app_, file));
        kept.stamp = stamp;
    }
    return kept.map;
}

std::shared_ptr<engine::RoundedRect> QuizFrame::addQuestionBox(double top, double height) {
    const ThemeState& t = app_.state.theme;
    auto box = app_.engine.newRoundedRect(view(), 160, top + height / 2, 300, height, 10);
    box->fill = themeTint(t.rgb1, t.rgb2, t.rgb3, 0.2);
    box->stroke = Color::grey(0.6, 0.6);
    box->strokeWidth = 1;
    box->name = "questionBox";
    return box;
}

std::shared_ptr<engine::Button> QuizFrame::addEndButton(const std::string& label, double x,
                                                        double y, double width) {
    auto button = btn1(
        app_, label, x, y, width, 34,
        [this](const engine::TouchEvent&) {
            roundedAlert(app_, "提示", "是否要結束測驗?", &view(),
                         [this] { app_.engine.scenes().gotoScene("gameover"); });
        },
        view());
    button->name = "endButton";
    return button;
}

namespace {

// The explicit line break gives two lines at whatever width the text is wrapped.
const char* kTwoLines = "國\n國";

}  // namespace

double textHeight(App& app, const std::string& text, const Font& font, double size,
                  double width) {
    engine::Text probe(app.platform.textMetrics);
    probe.setFont(font);
    probe.setFontSize(size);
    probe.setWrapWidth(width);
    probe.setText(text);
    return probe.height();
}

double twoLineHeight(App& app, double size, double width) {
    return textHeight(app, kTwoLines, Font::system(), size, width);
}

OptionText::OptionText(engine::Engine& engine, engine::Group& parent, double left, double centreY,
                       double width, double maxHeight, double size)
    : group_(engine.newGroup(parent)), left_(left), centreY_(centreY), width_(width) {
    text_ = engine.newText(*group_, kTwoLines, left, centreY, Font::system(), size, width);
    // The limit is measured from the two-line sample, which is why the text is created with it and
    // emptied only afterwards.
    limit_ = std::min(text_->height(), maxHeight);
    text_->anchorX = 0;
    text_->setText("");
}

// Can be called again for each new question, so both branches set the anchor, the position and the
// clip. With centreY_ 200 and limit_ 40, a text 36 high is centred on 200, while one 60 high
// starts at 180 and is cut at 220.
void OptionText::setText(const std::string& text) {
    text_->setText(text);
    if (text_->height() <= limit_) {
        text_->anchorY = 0.5;
        text_->y = centreY_;
        // Drops the clip that a longer text before this one may have left.
        group_->clip.reset();
        return;
    }
    text_->anchorY = 0;
    text_->y = centreY_ - limit_ / 2;
    group_->clip =
        engine::Bounds{left_ - 2, centreY_ - limit_ / 2, left_ + width_ + 2, centreY_ + limit_ / 2};
}

std::shared_ptr<engine::Button> speakerButton(App& app, engine::Group& group, double x, double y,
                                              double size, std::function<void()> onRelease,
                                              std::string name) {
    return pictureButton(app, group,
                         {.file = "image/voice1.png",
                          .pressed = "image/voice2.png",
                          .x = x,
                          .y = y,
                          .width = size,
                          .height = size * app.state.layout.a,
                          .onRelease = std::move(onRelease),
                          .name = std::move(name)});
}

std::shared_ptr<engine::Button> magnifierButton(App& app, engine::Group& group, double x, double y,
                                                double size, std::function<void()> onRelease) {
    return pictureButton(app, group,
                         {.file = "images/magnifier.png",
                          .x = x,
                          .y = y,
                          .width = size,
                          .height = size * app.state.layout.a,
                          .onRelease = std::move(onRelease),
                          .name = "magnifier"});
}

}  // namespace app::quiz
