#include "lib/wordsSound.h"

namespace app {

double speechRate(const App& app) {
    double rate = app.records.number("page07_mode8").value_or(0);
    return rate == 0 ? 0.9 : rate;
}

void wordsSound1(App& app, const std::string& text) {
    app.log(text);
    double rate = speechRate(app);
    engine::Speech* speech = app.platform.speech;
    if (!speech) return;
    speech->stop();
    speech->speak(text, {.language = "en-US", .pitch = 1, .rate = rate, .volume = 1});
}

}  // namespace app
