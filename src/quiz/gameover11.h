// The results screen that keeps per-book counters of missed words: the
// right answers out of the run's words and their share, "錯誤複習" and
// "確認"; each build counts the run into "wrong_words<book>.json".
#pragma once

#include <string>

#include "core/app.h"
#include "lib/screen.h"

namespace app {

class Gameover11 : public Screen {
public:
    explicit Gameover11(App& app);

private:
    void build() override;
    void countWrongWords();
};

}  // namespace app
