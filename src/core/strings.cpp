/*
 * Encodes text for URLs byte by byte, so a multi-byte UTF-8 character becomes several %XX groups.
 * The encoders share percentEncode and differ in the bytes they keep and, in urlEncode, in how
 * spaces and line feeds are written.
 */
#include "core/strings.h"

namespace app::string {

namespace {

bool isAsciiAlnum(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Every byte that `keep` refuses becomes %XX with upper-case hex digits.
template <typename Keep>
void percentEncode(std::string& out, unsigned char c, Keep keep) {
    static const char* hex = "0123456789ABCDEF";
    if (keep(c)) {
        out += static_cast<char>(c);
    } else {
        out += '%';
        // The high four bits come first: "/" is 0x2F, so 2, then F.
        out += hex[c >> 4];
        out += hex[c & 15];
    }
}

}  // namespace

std::string urlEncode(const std::string& text) {
    std::string out;
    // Room for %XX per byte; a line feed takes six characters, so the string may still grow.
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if (c == '\n') {
            out += "%0D%0A";
        } else if (c == ' ') {
            out += '+';
        } else {
            percentEncode(out, c, isAsciiAlnum);
        }
    }
    return out;
}

std::optional<std::string> urlEncode(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return urlEncode(*text);
}

bool starts(const std::string& text, const std::string& prefix) {
    // Compares at most prefix.size() bytes: a shorter text is unequal, and an empty prefix matches
    // every text.
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string encodePathSegment(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        percentEncode(out, c, [](unsigned char k) {
            return isAsciiAlnum(k) || k == '-' || k == '.' || k == '_' || k == '~';
        });
    }
    return out;
}

std::string encodeOnlyForPath(const std::string& text) {
    // The percent sign is not kept, so a "%20" already in the text comes out as "%2520".
    static const std::string kept = "-._~!$&'()*+,;=:@";
    std::string out;
    for (unsigned char c : text) {
        percentEncode(out, c, [](unsigned char k) {
            return isAsciiAlnum(k) || kept.find(static_cast<char>(k)) != std::string::npos;
        });
    }
    return out;
}

bool onlyDots(const std::string& text) {
    // The search gives npos for an empty text too, hence the separate test.
    return !text.empty() && text.find_first_not_of('.') == std::string::npos;
}

}  // namespace app::string
