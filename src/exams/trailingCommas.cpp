/*
 * Copies JSON text in one pass, keeping track of whether it is inside a string and looking ahead
 * from each comma outside one.
 */
#include "exams/trailingCommas.h"

namespace app::exams {

namespace {

bool isJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::string withoutTrailingCommas(std::string_view json) {
    std::string out;
    out.reserve(json.size());
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            // An escape is copied as a pair, so that \" does not end the string.
            if (c == '\\' && i + 1 < json.size()) {
                out += c;
                out += json[++i];
                continue;
            }
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == ',') {
            size_t next = i + 1;
            while (next < json.size() && isJsonSpace(json[next])) ++next;
            // Only the comma is left out; the white space after it is still copied: "[1, ]" gives
            // "[1 ]".
            if (next < json.size() && (json[next] == ']' || json[next] == '}')) continue;
        }
        out += c;
    }
    return out;
}

}  // namespace app::exams
