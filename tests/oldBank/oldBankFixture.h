// Small old question banks and the ways into the year list and the quiz.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "core/appState.h"
#include "exams/examSets.h"
#include "exams/oldBankState.h"
#include "support/harness.h"

namespace old_bank {

using json = nlohmann::json;
using testing_support::Harness;

// A question of bank `unit` and year `year` whose right option is "right"
// (in the place "R" names) and whose others are "<stem> o1", "<stem> o2" ...
inline json question(int unit, long year, const std::string& stem, json r = "B",
                     bool fiveOptions = false) {
    json q = {{"Z", "學測"}, {"ZZ", year}, {"unit", unit}, {"Q", stem + " fits _ here."}};
    const std::string letters = fiveOptions ? "ABCDE" : "ABCD";
    const size_t right = r.is_string() ? letters.find(r.get<std::string>()[0])
                                       : static_cast<size_t>(r.get<int>() - 1);
    for (size_t k = 0; k < letters.size(); ++k)
        q[std::string(1, letters[k])] = k == right ? "right" : stem + " o" + std::to_string(k + 1);
    q["R"] = r;
    return q;
}

// Bank 1 with year sets 110 (three questions) and 111 (two); bank 2 opens on
// 111 too (two questions), then 112 (one).
inline json smallBank() {
    return json::array({question(1, 110, "a1", "B"), question(1, 110, "a2", 5, true),
                        question(1, 110, "a3", "C"), question(1, 111, "b1", 1),
                        question(1, 111, "b2", "D"), question(2, 111, "c1", "A"),
                        question(2, 111, "c2", 2), question(2, 112, "d1", "B")});
}

// Bank 1 alone, with `sets` year sets of `size` questions, years from 100 up.
inline json longBank(int sets, int size = 2) {
    json bank = json::array();
    for (int y = 0; y < sets; ++y)
        for (int k = 0; k < size; ++k)
            bank.push_back(question(1, 100 + y, "y" + std::to_string(y) + "q" + std::to_string(k)));
    return bank;
}

inline void useBank(Harness& h, const json& bank) {
    app::exams::examSets(*h.app).replaced["oldBank"] = bank.dump();
}

inline void go(Harness& h, const std::string& scene) {
    h.engine->scenes().removeScene(scene);
    h.engine->scenes().gotoScene(scene);
    h.advance(20);
}

// The year list of bank `bank`, as the "more" menu opens it.
// When it shows already, it is left first, as for another screen.
inline void openYearList(Harness& h, int bank) {
    h.app->state.exams.selectType = bank;
    if (h.scene() == "pastExam0") {
        h.engine->scenes().reload("pastExam0");
        h.advance(20);
    } else {
        go(h, "pastExam0");
    }
}

}  // namespace old_bank
