// File helpers every saved file goes through.
#pragma once

#include <optional>
#include <string>

namespace app {

// The whole content of a file, or nothing when it cannot be opened.
std::optional<std::string> readFile(const std::string& path);

// Writes a temporary file beside `path`, flushes it and renames it over
// `path`, so a crash leaves either the old content or the new one.
// Returns false (and leaves the old file) when any step fails.
bool writeFileAtomically(const std::string& path, const std::string& content);

}  // namespace app
