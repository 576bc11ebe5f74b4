/*
 * Decodes the section list once and answers which sections a kind has and which kind a stored
 * choice means. Bad entries are dropped while decoding, so the lookups can rely on both texts
 * being present.
 */
#include "exams/examSections.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "exams/examTexts.h"
#include "exams/trailingCommas.h"

namespace app::exams {

SectionList decodeSectionList(std::string_view json) {
    SectionList list;
    // With exceptions off, broken text gives a discarded value, which the array test below turns
    // into an empty list.
    const auto doc = nlohmann::json::parse(withoutTrailingCommas(json), nullptr, false);
    if (!doc.is_array()) return list;
    for (const auto& entry : doc) {
        if (!entry.is_object()) continue;
        auto kind = entry.find("B"), name = entry.find("C");
        if (kind == entry.end() || name == entry.end() || !kind->is_string() || !name->is_string())
            continue;
        list.push_back({kind->get<std::string>(), name->get<std::string>()});
    }
    return list;
}

const SectionList& sectionList() {
    static const SectionList list = decodeSectionList(embeddedText("sections"));
    return list;
}

std::vector<std::string> sectionsOf(const SectionList& list, std::string_view kind) {
    std::vector<std::string> names;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].kind != kind) continue;
        // The neighbour is looked up in the whole list, so a repeat after an entry of another kind
        // is kept.
        if (i > 0 && list[i - 1].kind == list[i].kind && list[i - 1].name == list[i].name) continue;
        names.push_back(list[i].name);
    }
    return names;
}

std::string chosenKind(const SectionList& list, std::string_view stored) {
    const bool named =
        std::any_of(list.begin(), list.end(), [&](const Section& s) { return s.kind == stored; });
    return std::string(named ? stored : kDefaultKind);
}

}  // namespace app::exams
