// The quiz menu: the words the word list handed over, narrowed by the
// bookmark and familiarity filters, their count, the four quiz modes (the
// four-choice ones only from ten words up) and the start of a run.
#pragma once

#include <array>
#include <memory>

#include "core/app.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "lib/screen.h"
#include "quiz/quizLayout.h"
#include "quiz/quizMenu.h"

namespace app {

class Quiz0 : public Screen {
public:
    explicit Quiz0(App& app);

private:
    struct ModeButton {
        engine::GroupPtr group;
        std::shared_ptr<engine::Button> button;
        std::shared_ptr<engine::Text> label, shadow;
    };

    void build() override;
    void addPanel(double top);
    void addCheckBox(double y, bool on, const char* record, const char* name);
    void drawDots();
    void addModeButtons(double top);
    void select(int mode);
    void recount();
    void nextClass();
    void start();

    quiz::Filters filters() const;

    WordList inRange_;
    std::array<ModeButton, 4> modes_;
    engine::GroupPtr dots_;
    double dotsY_ = 0;
    // What the heights of the panel and the mode rows are multiplied by.
    double unit_ = 1;
    std::shared_ptr<engine::Text> count_, note_;
};

}  // namespace app
