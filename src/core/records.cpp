#include "core/records.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/files.h"

namespace app {

bool isPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find("..") != std::string::npos) return false;
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

std::string numberText(double value) {
    if (value == 0) return "0";  // also for -0
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", value);
    return buf;
}

std::optional<double> parseNumber(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return std::nullopt;
    size_t end = text.find_last_not_of(" \t\r\n") + 1;
    std::string s = text.substr(begin, end - begin);
    const char* p = s.c_str();
    char* stop = nullptr;
    bool negative = *p == '-';
    const char* digits = (*p == '-' || *p == '+') ? p + 1 : p;
    double v;
    errno = 0;
    if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        // Hexadecimal digits only: strtoull itself would also take a sign or
        // spaces after the "0x" ("0x-1", "0x 5").
        const char* hex = digits + 2;
        if (*hex == '\0' || !std::all_of(hex, p + s.size(), [](char c) {
                return std::isxdigit(static_cast<unsigned char>(c));
            }))
            return std::nullopt;
        v = static_cast<double>(std::strtoull(hex, &stop, 16));
        if (negative) v = -v;
    } else {
        // strtod also takes "inf" and "nan", which are no numbers here.
        for (const char* c = digits; *c; ++c)
            if (std::isalpha(static_cast<unsigned char>(*c)) && *c != 'e' && *c != 'E')
                return std::nullopt;
        v = std::strtod(p, &stop);
    }
    if (stop == p || *stop != '\0') return std::nullopt;
    // Too large for its type ("1e400", seventeen hexadecimal digits): absent,
    // so the caller's default applies. Too small merely rounds towards 0.
    if (!std::isfinite(v) || (errno == ERANGE && std::abs(v) >= 1)) return std::nullopt;
    return v;
}

std::string Records::loadRecord(const std::string& key) const {
    if (!isPlainFileName(key)) return "0";
    std::string path = dir_ + "/" + key;
    if (auto content = readFile(path)) return *content;
    // The default a first reading leaves behind needs no fsync: lost or
    // emptied by a power cut, the key reads as never saved or as empty, and
    // callers take both as their default.
    writeFileAtomically(path, "0", Durability::Flush);
    return "0";
}

void Records::saveRecord(const std::string& key, const std::string& value) const {
    if (!isPlainFileName(key)) return;
    writeFileAtomically(dir_ + "/" + key, value);
}

void Records::saveRecord(const std::string& key, double value) const {
    // "inf" or "nan" would read back as no number: the old value stays.
    if (!std::isfinite(value)) return;
    saveRecord(key, numberText(value));
}

std::optional<double> Records::number(const std::string& key) const {
    return parseNumber(loadRecord(key));
}

}  // namespace app
