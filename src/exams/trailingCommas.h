// The section list is written with a comma after its last entry, which JSON
// does not allow and neither JSON library accepts.
#pragma once

#include <string>
#include <string_view>

namespace app::exams {

// The text without every comma that, outside a string, has only white space
// between it and the "]" or "}" that closes its array or object. Everything
// else, the insides of strings included, is kept byte for byte.
std::string withoutTrailingCommas(std::string_view json);

}  // namespace app::exams
