/*
 * Turns a unit value into text: numberText() formats a number, a string passes unchanged, absence
 * gives "".
 */
#include "core/wordRecord.h"

#include "core/records.h"

namespace app {

std::string unitText(const UnitValue& unit) {
    if (const double* number = std::get_if<double>(&unit)) return numberText(*number);
    if (const std::string* text = std::get_if<std::string>(&unit)) return *text;
    return "";
}

}  // namespace app
