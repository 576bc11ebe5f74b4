// The results of a quiz run: the mode, the right and wrong counts and the
// accuracy with its ring, or after a familiarity run how many words were
// rated each level. "錯誤複習" opens the word list on the missed words,
// "確 認" goes back to the word list (the old bank's year list after its
// quiz).
#pragma once

#include <memory>
#include <string>

#include "core/app.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "lib/screen.h"

namespace app {

class Gameover : public Screen {
public:
    explicit Gameover(App& app);

private:
    void build() override;
    // `unit`: what the block's heights are multiplied by.
    void addAccuracy(double top, double unit);
    void addTally(double top);
    engine::Color ink() const;

    std::string previous_;
};

}  // namespace app
