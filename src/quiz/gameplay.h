// The four-choice quiz: every word of the run asked once in a random order,
// English to Chinese or Chinese to English, four options of which one is
// right. A right answer moves on at once, a wrong one shows the right
// option and waits for "下一題".
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "core/app.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "lib/screen.h"
#include "quiz/fourChoice.h"
#include "quiz/quizFrame.h"
#include "quiz/quizLayout.h"

namespace app {

class Gameplay : public Screen {
public:
    explicit Gameplay(App& app);

private:
    struct Option {
        std::shared_ptr<engine::Button> button;
        std::optional<quiz::OptionText> text;
        double y = 0;
    };

    void build() override;
    void addOptions(const quiz::FourChoicePlaces& places);
    void addBottomRow(double y);
    void nextQuestion();
    void answer(int slot);
    std::shared_ptr<engine::Image> markAt(const char* picture, int slot);
    // The asked English word: the question from English, else the right
    // option.
    std::string englishWord() const;

    quiz::QuizFrame frame_;
    std::optional<quiz::FourChoice> questions_;
    std::optional<quiz::Question> question_;
    int number_ = 0;
    bool answered_ = false;
    std::shared_ptr<engine::Text> questionText_;
    double questionY_ = 0;
    std::array<Option, 4> options_;
    std::shared_ptr<engine::RoundedRect> highlight_;
    std::shared_ptr<engine::Image> cross_, rightMark_;
    std::shared_ptr<engine::Button> next_;
    std::weak_ptr<engine::Group> familiarityButton_;
};

}  // namespace app
