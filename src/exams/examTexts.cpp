/*
 * Serves the compiled-in exam JSON by name: embeddedText looks the name up in a fixed table that
 * pairs it with the generated function returning that text.
 */
#include "exams/examTexts.h"

#include <utility>

// Defined by the sources the build generates from src/exams/data.
namespace app::embedded {
std::string_view sections();
std::string_view exam1();
std::string_view exam1WordBank();
std::string_view exam2();
std::string_view exam2WordBank();
std::string_view exam2Structure();
std::string_view exam3();
std::string_view exam4();
std::string_view exam5();
std::string_view exam6();
std::string_view oldBank();
}  // namespace app::embedded

namespace app::exams {

std::string_view embeddedText(std::string_view name) {
    // The table holds function pointers, so a text is fetched when its name is asked for. A new
    // data file needs a declaration above and a row here.
    static const std::pair<std::string_view, std::string_view (*)()> kTexts[] = {
        {"sections", &embedded::sections},
        {"exam1", &embedded::exam1},
        {"exam1WordBank", &embedded::exam1WordBank},
        {"exam2", &embedded::exam2},
        {"exam2WordBank", &embedded::exam2WordBank},
        {"exam2Structure", &embedded::exam2Structure},
        {"exam3", &embedded::exam3},
        {"exam4", &embedded::exam4},
        {"exam5", &embedded::exam5},
        {"exam6", &embedded::exam6},
        {"oldBank", &embedded::oldBank},
    };
    for (const auto& [n, text] : kTexts)
        if (n == name) return text();
    // An unknown name ends here as an empty view, not an error.
    return {};
}

}  // namespace app::exams
