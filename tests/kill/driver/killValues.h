// The two values the kill driver saves in turn, which the kill test expects
// to find whole after every kill.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace kill_values {

inline constexpr const char* kRecord = "killRecord";
inline constexpr const char* kMap = "killMap.json";

struct Values {
    // Large enough that a write takes a while, of different sizes, so a
    // file cut short or mixed can be neither.
    std::string recordA = "A" + std::string(150000, 'a');
    std::string recordB = "B" + std::string(90000, 'b');
    nlohmann::json mapA = {{"apple", 1}, {"pad", std::string(120000, 'x')}};
    nlohmann::json mapB = {{"apple", 2}, {"pear", 3}, {"pad", std::string(60000, 'y')}};
};

}  // namespace kill_values
