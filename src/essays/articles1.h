// The essay reader: one year's model essays, one at a time, laid out as
// tappable words with the grading comment below; "上一篇" and "下一篇" page
// with wrap-around, "題目" shows the year's prompt and its picture.
#pragma once

#include <memory>

#include "core/app.h"
#include "engine/engine.h"
#include "engine/widgets/scrollView.h"
#include "essays/articleSets.h"
#include "lib/screen.h"

namespace app {

class Articles1 : public Screen {
public:
    explicit Articles1(App& app);

private:
    void build() override;
    void addButtons();
    void showEssay();
    // A press of a paging button: taken unless it comes within the lock's
    // time of the last taken one.
    void page(bool forward);
    void openPrompt();

    // Copied as the screen loads: the list may be rebuilt meanwhile.
    YearGroup group_;
    size_t n_ = 1;
    bool locked_ = false;
    double areaTop_ = 0, areaBottom_ = 0;
    std::shared_ptr<engine::Text> counter_;
    std::shared_ptr<engine::Group> essayLayer_;
    std::shared_ptr<engine::ScrollView> area_;
};

}  // namespace app
