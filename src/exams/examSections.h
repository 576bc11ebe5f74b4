// The section list: the sections of each exam kind, in the order the section
// screen shows them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app::exams {

// One entry of the list. Its year "A" and code "P" are never read.
struct Section {
    std::string kind;  // "B"
    std::string name;  // "C": what the section screen shows and the sources name
};
using SectionList = std::vector<Section>;

// The kind the section screen starts with, and stands for any stored kind
// that the list does not name.
inline constexpr std::string_view kDefaultKind = "學測";

// Decodes a section list: a JSON array, a comma after its last element
// allowed. Elements without a text "B" and "C" are skipped; a text that is no
// array gives an empty list.
SectionList decodeSectionList(std::string_view json);

// The compiled-in section list, decoded at its first use.
const SectionList& sectionList();

// The section names of `kind` in list order, leaving out an entry that
// repeats the one just before it.
std::vector<std::string> sectionsOf(const SectionList& list, std::string_view kind);

// The kind that the stored choice `stored` (the record's text; "0" when it
// was never saved) stands for: itself when the list names it, else the
// default kind.
std::string chosenKind(const SectionList& list, std::string_view stored);

}  // namespace app::exams
