// Ways into the quiz screens for their tests: word lists handed to the quiz
// menu as the word list hands them, and what the screens show.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/wordRecord.h"
#include "engine/widgets/button.h"
#include "support/harness.h"
#include "support/testScreen.h"

namespace quiz_screens {

using json = nlohmann::json;
using testing_support::Harness;
using testing_support::HarnessOptions;

struct Entry {
    std::string a, c, b = "";
};

inline app::WordList records(const std::vector<Entry>& entries) {
    app::WordList out;
    int num = 0;
    for (const Entry& e : entries) {
        auto w = std::make_shared<app::WordRecord>();
        w->A = e.a;
        w->C = e.c;
        w->B = e.b;
        w->Num = ++num;
        out.push_back(w);
    }
    return out;
}

// `n` words "w1" ... with the meanings "m1" ...
inline std::vector<Entry> numbered(int n) {
    std::vector<Entry> out;
    for (int k = 1; k <= n; ++k) out.push_back({"w" + std::to_string(k), "m" + std::to_string(k)});
    return out;
}

// The quiz menu on `words`, entered as from the word list (a stand-in of
// that name, so that its back arrow has somewhere to go).
inline void openMenu(Harness& h, app::WordList words) {
    if (!h.engine->scenes().find("words"))
        testing_support::addTestScreen(h, "words", std::string("level"));
    h.app->state.study.quizWords = std::move(words);
    h.engine->scenes().gotoScene("quiz0");
    h.advance(10);
    if (h.scene() != "quiz0") throw std::runtime_error("quiz menu not shown");
}

// Selects the mode button `mode` and starts the run, waiting out the fade.
inline void startMode(Harness& h, int mode) {
    h.tapNamed("mode" + std::to_string(mode));
    h.tapNamed("startButton");
    h.advance(400);
}

inline std::shared_ptr<engine::Text> named(const Harness& h, const std::string& name,
                                           size_t index = 0) {
    auto found = h.findNamed(name);
    if (found.size() <= index) return nullptr;
    return std::dynamic_pointer_cast<engine::Text>(found[index]);
}

inline std::string textOf(const Harness& h, const std::string& name, size_t index = 0) {
    auto t = named(h, name, index);
    return t ? t->text() : "<none>";
}

inline std::shared_ptr<engine::Button> button(const Harness& h, const std::string& name) {
    auto found = h.findNamed(name);
    return found.empty() ? nullptr : std::dynamic_pointer_cast<engine::Button>(found[0]);
}

// Ends the run by the end button and "YES".
inline void endRun(Harness& h) {
    h.tapNamed("endButton");
    h.advance(300);
    h.tapText("YES");
    h.advance(300);
}

}  // namespace quiz_screens
