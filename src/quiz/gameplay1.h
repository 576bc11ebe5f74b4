// The spelling quiz: the meaning of each word of the run, the word spoken,
// and a field to type it into, pre-filled with its first letter. A hint
// counts the letters still missing; a right answer moves on by itself after
// 1300 ms, a wrong one shows the word and waits for "下一題" or the word
// typed again.
#pragma once

#include <memory>
#include <string>

#include "core/app.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "lib/screen.h"
#include "quiz/quizFrame.h"

namespace app {

class Gameplay1 : public Screen {
public:
    explicit Gameplay1(App& app);

protected:
    // The hint of the variant with the bulb: the word's letters as blanks
    // after the first, which the student turns on and off.
    enum class Hint { MissingCount, Letters };
    Gameplay1(App& app, Hint hint);

private:
    void build() override;
    void leaving() override;
    void addField(double y);
    void addBottomRow(double y);
    void addBulb();
    void showWord();
    void showHint();
    void onField(const engine::TextInputEvent& event);
    void judge(const std::string& field);
    bool lastWord() const;
    const WordPtr& word() const;

    Hint hint_;
    quiz::QuizFrame frame_;
    int number_ = 0;
    std::string typed_;  // the word as typed: "’" made "'"
    engine::NativeTextInput* field_ = nullptr;
    std::shared_ptr<engine::Text> meaning_, hintText_, answer_;
    std::shared_ptr<engine::Image> tick_, cross_, bulb_;
    std::shared_ptr<engine::Button> next_;
    double meaningY_ = 0;
    engine::TimerHandle advance_;
};

}  // namespace app
