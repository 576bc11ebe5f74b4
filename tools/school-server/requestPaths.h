// Turning the raw, percent-encoded path of a request into the names it
// stands for.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace school {

// Decodes %XX escapes, and "+" as a space when `plusIsSpace`; nothing when a
// "%" is not followed by two hex digits.
std::optional<std::string> percentDecode(std::string_view text, bool plusIsSpace);

// The segments of a raw path between its "/"s, still encoded; "a//b" has an
// empty segment.
std::vector<std::string_view> rawSegments(std::string_view path);

// The regular file inside `folder` that the raw path `relative` (below the
// content prefix, "+" meaning a space) names, or nothing when it does not
// name one: no such file, a bad escape, an empty, "." or ".." segment, a
// segment that decodes to a "/", "\" or NUL, or a path that leaves the folder
// through a symbolic link.
std::optional<std::filesystem::path> contentFile(const std::filesystem::path& folder,
                                                 std::string_view relative);

}  // namespace school
