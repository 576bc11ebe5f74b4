// Word records for the quiz rules' tables.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/wordRecord.h"

namespace quiz_test {

inline app::WordPtr word(const std::string& a, const std::string& c = "", int num = 0) {
    auto w = std::make_shared<app::WordRecord>();
    w->A = a;
    w->C = c;
    w->Num = num;
    return w;
}

// The words of a list, by "A", in order.
inline std::vector<std::string> spelled(const app::WordList& words) {
    std::vector<std::string> out;
    for (const auto& w : words) out.push_back(w ? w->A : "<null>");
    return out;
}

}  // namespace quiz_test
