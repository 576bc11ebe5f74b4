#include "exams/examTexts.h"

#include <utility>

// Defined by the sources the build generates from src/exams/data.
namespace embedded {
extern const std::string_view sectionsJson;
extern const std::string_view exam1Json;
extern const std::string_view exam1WordBankJson;
extern const std::string_view exam2Json;
extern const std::string_view exam2WordBankJson;
extern const std::string_view exam2StructureJson;
extern const std::string_view exam3Json;
extern const std::string_view exam4Json;
extern const std::string_view exam5Json;
extern const std::string_view exam6Json;
}  // namespace embedded

namespace app::exams {

std::string_view embeddedText(std::string_view name) {
    static const std::pair<std::string_view, const std::string_view*> kTexts[] = {
        {"sections", &embedded::sectionsJson},
        {"exam1", &embedded::exam1Json},
        {"exam1WordBank", &embedded::exam1WordBankJson},
        {"exam2", &embedded::exam2Json},
        {"exam2WordBank", &embedded::exam2WordBankJson},
        {"exam2Structure", &embedded::exam2StructureJson},
        {"exam3", &embedded::exam3Json},
        {"exam4", &embedded::exam4Json},
        {"exam5", &embedded::exam5Json},
        {"exam6", &embedded::exam6Json},
    };
    for (const auto& [n, text] : kTexts)
        if (n == name) return *text;
    return {};
}

}  // namespace app::exams
