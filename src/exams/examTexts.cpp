#include "exams/examTexts.h"

#include <utility>

// Defined by the sources the build generates from src/exams/data.
namespace embedded {
extern const std::string_view sectionsJson;
}  // namespace embedded

namespace app::exams {

std::string_view embeddedText(std::string_view name) {
    static const std::pair<std::string_view, const std::string_view*> kTexts[] = {
        {"sections", &embedded::sectionsJson},
    };
    for (const auto& [n, text] : kTexts)
        if (n == name) return *text;
    return {};
}

}  // namespace app::exams
