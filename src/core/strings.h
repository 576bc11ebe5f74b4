#pragma once

#include <optional>
#include <string>

namespace app::string {

// Line feeds become CR LF; every byte but ASCII letters, digits and spaces
// becomes %XX (upper-case hex); spaces become "+".
std::optional<std::string> urlEncode(const std::optional<std::string>& text);
std::string urlEncode(const std::string& text);

bool starts(const std::string& text, const std::string& prefix);

}  // namespace app::string

namespace app::string {

// Percent-encodes a text for one path segment of a URL: everything but
// letters, digits and "-._~" becomes %XX.
std::string encodePathSegment(const std::string& text);

// Leaves a text as it stands in a path segment of a URL but for what may
// not stand there: everything but letters, digits, "-._~", "!$&'()*+,;=",
// ":" and "@" becomes %XX (a space %20).
std::string encodeOnlyForPath(const std::string& text);

// Whether the text is one or more full stops only: no percent-encoding keeps
// such a text one segment of a URL path ("." and ".." are steps of the path
// even as %2E, and are resolved on the way).
bool onlyDots(const std::string& text);

// Percent-encodes a text for a query value by the same rule, so that no
// "&", "=", "#", "+" or space in the value can end it or change its meaning.
inline std::string encodeQueryValue(const std::string& text) {
    return encodePathSegment(text);
}

}  // namespace app::string
