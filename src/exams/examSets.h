// The question sets the paper list reads: the compiled-in ones, unless a test
// or a benchmark has put texts of its own in their place.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/app.h"
#include "exams/examTexts.h"

namespace app::exams {

struct ExamSets {
    // Set texts by name ("exam1"), each standing for the compiled-in set.
    std::map<std::string, std::string, std::less<>> replaced;

    std::string_view text(std::string_view name) const {
        auto it = replaced.find(name);
        return it == replaced.end() ? embeddedText(name) : std::string_view(it->second);
    }
};

inline ExamSets& examSets(App& app) {
    return app.moduleState<ExamSets>();
}

}  // namespace app::exams
