// The URL encoders on any text: the form encoding of the dictionaries and
// of a content file's name (string.urlEncode), a path segment (the account
// in the device paths) and a content file's whole address.
#include "core/strings.h"
#include "fuzzSupport.h"
#include "lib/downloadData.h"

namespace {

bool onlyBytesOf(const std::string& text, std::string_view allowed) {
    for (char c : text) {
        bool alphanumeric =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!alphanumeric && allowed.find(c) == std::string_view::npos) return false;
    }
    return true;
}

std::string withCrLf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const std::string form = app::string::urlEncode(text);
    fuzz::check(onlyBytesOf(form, "%+"), "the form encoding left a byte as it is");
    fuzz::check(fuzz::percentDecoded(form, true) == withCrLf(text),
                "the form encoding does not decode back");

    const std::string segment = app::string::encodePathSegment(text);
    fuzz::check(onlyBytesOf(segment, "%-._~"), "a path segment holds a byte it may not");
    fuzz::check(fuzz::percentDecoded(segment) == text, "a path segment does not decode back");

    // A content file: its name before the first full stop in the form
    // encoding, the rest one path segment that decodes to itself.
    const std::string base = fuzz::kServer + "/english/";
    const std::string url = app::contentFileUrl(base, text);
    fuzz::check(url.starts_with(base), "a content address left its base");
    const std::string tail = url.substr(std::min(url.size(), base.size()));
    fuzz::check(tail.find_first_of("/?# \r\n\t") == std::string::npos,
                "a content address is more than one path segment: " + url);
    const size_t nameDot = text.find('.'), tailDot = tail.find('.');
    fuzz::check((nameDot == std::string::npos) == (tailDot == std::string::npos),
                "a content address moved its first full stop");
    if (nameDot != std::string::npos && tailDot != std::string::npos) {
        fuzz::check(fuzz::percentDecoded(tail.substr(0, tailDot), true) ==
                        withCrLf(text.substr(0, nameDot)),
                    "a content name does not decode back before its full stop");
        fuzz::check(fuzz::percentDecoded(tail.substr(tailDot)) == text.substr(nameDot),
                    "a content name does not decode back from its full stop");
    }
    return 0;
}
