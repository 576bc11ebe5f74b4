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

// Percent-encodes a text for a query value by the same rule, so that no
// "&", "=", "#", "+" or space in the value can end it or change its meaning.
inline std::string encodeQueryValue(const std::string& text) {
    return encodePathSegment(text);
}

}  // namespace app::string
