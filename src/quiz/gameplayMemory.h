// The familiarity run: each word of the run with its phonetics, spoken; its
// meaning on request, then a rating "低", "中" or "高" that is saved at once
// in the familiarity map and counted for the results. After the last rating
// the results screen follows by itself.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/app.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "lib/screen.h"
#include "quiz/quizFrame.h"
#include "quiz/quizLayout.h"

namespace app {

class GameplayMemory : public Screen {
public:
    explicit GameplayMemory(App& app);

private:
    void build() override;
    void leaving() override;
    void addReveal();
    void addBottomRow();
    void showWord();
    void reveal();
    void addRatings();
    void rate(int level);
    std::string shownWord() const;

    quiz::QuizFrame frame_;
    nlohmann::json familiarity_;
    int number_ = 0;
    bool revealed_ = false;
    std::shared_ptr<engine::RoundedRect> box_;
    quiz::FamiliarityPlaces places_{};
    std::shared_ptr<engine::Text> word_, phonetics_, revealLabel_;
    std::optional<quiz::OptionText> meaning_;
    engine::GroupPtr ratings_;
    std::weak_ptr<engine::Group> noFamiliarityButton_;
};

}  // namespace app
