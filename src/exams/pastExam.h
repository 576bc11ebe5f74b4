// The old question bank's quiz: the run the year list chose (a year set, its
// bookmarked questions or a random test of 15), one question at a time in a
// random order, its options in random slots. The first tap on an option
// answers and marks it; later taps speak or look up the option. The stem's
// words are spoken or looked up as the tap-mode switch says; "翻 譯" opens the
// completed sentence's translation, the heart bookmarks the question, and
// "結 束" opens the word-quiz results.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "exams/oldBank.h"
#include "lib/screen.h"

namespace app::exams {

class PastExam : public Screen {
public:
    explicit PastExam(App& app);

private:
    void build() override;
    void addTitleBar();
    void addSlots();
    void addBottomBar();
    void showNext();
    void layoutOptions();
    void tapSlot(size_t slot);
    void tapWord(const std::string& word);
    void switchMode();
    void translate();
    bool lookUpMode() const { return tapMode_ == 2; }

    int tapMode_ = 1;  // 1 speak, 2 look up ("effectMode")
    std::vector<oldBank::BankQuestionPtr> run_;
    std::vector<size_t> remaining_;  // positions in run_ not yet shown
    int number_ = 0;                 // the question on screen, from 1
    oldBank::BankQuestionPtr question_;
    oldBank::Slots slots_;
    bool answered_ = false;

    std::shared_ptr<engine::Text> counter_;
    std::weak_ptr<engine::Group> stem_;
    std::array<std::shared_ptr<engine::Button>, oldBank::kSlots> slotButtons_;
    std::array<std::shared_ptr<engine::Text>, oldBank::kSlots> slotTexts_;
    std::shared_ptr<engine::RoundedRect> highlight_;
    std::shared_ptr<engine::Image> rightMark_, wrongMark_;
    std::shared_ptr<engine::Button> next_, translate_;
};

}  // namespace app::exams
