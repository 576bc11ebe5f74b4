// The custom range picker "範圍選擇": a range of the open book's 35-word
// units, optionally only its bookmarked words or the words of one
// familiarity class, from which at most 35 words are drawn at random and
// saved as the book's custom unit for the combined list.
#pragma once

#include <memory>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/pickerWheel.h"
#include "lib/screen.h"

namespace app {

class Custom : public Screen {
public:
    explicit Custom(App& app);

    // The handler of "確認": asks before replacing a custom unit, refuses an
    // empty selection, else saves the selection and returns to the list.
    void showCustomWordsArray1();

private:
    void build() override;
    void leaving() override;

    void addField(int which, double x, double y);
    void showFields();
    void openWheel(int which);
    void closeWheel();
    void drawClassDots();
    void recount();
    void saveAndGo();

    int book_ = 0;
    int units_ = 0;
    int fields_[2] = {1, 1};
    int editing_ = 0;  // the field being edited: 0 the first, 1 the second
    bool bookmarkedOnly_ = false, familiarityOnly_ = false;
    int familiarityClass_ = 1;
    std::vector<int> selection_;

    std::weak_ptr<engine::Button> fieldButtons_[2];
    std::weak_ptr<engine::Group> classDots_;
    std::weak_ptr<engine::Text> count_, note_;
    std::weak_ptr<engine::PickerWheel> wheel_;
    std::weak_ptr<engine::Rect> catcher_;
    double classDotX_ = 0, classDotY_ = 0;
};

}  // namespace app
