// The model-essay list "作文佳作": two tabs in the title bar choose the exam
// (學測, 指考); the list shows its years, one row per run of essays of a year,
// with the year last opened in that set tinted. A row opens the reader.
#pragma once

#include "core/app.h"
#include "lib/screen.h"

namespace app {

class Articles : public Screen {
public:
    explicit Articles(App& app);

private:
    void build() override;
    void addTabs();
    void addList(double top);
    void openYear(size_t position);

    int tab_ = 1;
};

}  // namespace app
