// The past-exam question screen: the questions of the run (quizArray) one at
// a time, each with its passage and pictures, its stem, its options in an
// order drawn for the visit and its tools. An option tapped answers the
// question once and marks it at once; a later tap looks the option up. The
// counts of right and wrong answers stand in the title bar; the student
// steps with the bottom buttons or a sideways swipe, and ends the run with
// "結束測驗", which opens the results.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scrollView.h"
#include "exams/examState.h"
#include "exams/questionTools.h"
#include "lib/screen.h"

namespace app::exams {

class PastExamQuiz : public Screen {
public:
    explicit PastExamQuiz(App& app);

private:
    void build() override;
    void leaving() override;

    void addTitleBar();
    void addBottomBar();
    // Draws the question at the position after a step forward (+1), back
    // (-1) or none (0), in a new scroll view; `swiped` when a touch on the
    // old one made the step.
    void draw(int step, bool swiped = false);
    double addPassage(engine::Group& content, const Question& q);
    double addOptions(engine::Group& content, const Question& q, double cursor);
    // The passage picture of the question at the position: its own, or the
    // one its neighbour in the paper showed.
    std::optional<std::string> passagePicture();
    // Shows the tints and the large mark of the question's answer; with
    // counting, the answer also counts.
    void mark(bool counting);
    void tapOption(size_t letter);
    void step(int by, bool swiped = false);
    void changeTextSize(double by);
    void onScroll(const engine::ScrollEvent& event);
    void showCounts();

    ExamState& exam_;
    // Made with the view, which a screen has only once it is built.
    std::optional<FormGroup> form_;
    double size_ = 16;     // s: the text size
    size_t position_ = 0;  // in quizArray, from 0
    // For each position: the letter index of the option chosen, and the
    // order (option numbers from 1) in which the options are shown.
    std::vector<std::optional<size_t>> answers_;
    std::vector<std::vector<int>> orders_;
    // For each question id drawn: the passage picture it showed, "" for none.
    std::map<std::string, std::string> passagePictures_;
    // Closed by a swipe's step until that touch ends: one step a touch.
    bool swipeLocked_ = false;

    engine::GroupPtr contentLayer_, markLayer_;
    std::weak_ptr<engine::Image> bigMark_;
    std::shared_ptr<engine::ScrollView> scroll_;
    int views_ = 0;  // how many scroll views were made: the newest one's number
    std::weak_ptr<engine::ScrollView> retired_;       // left by a swipe, its touch still on
    std::vector<std::weak_ptr<engine::Rect>> tints_;  // by letter index
    std::shared_ptr<engine::Text> rightCount_, wrongCount_, positionText_;
    std::shared_ptr<engine::Button> previous_, next_;
};

}  // namespace app::exams
