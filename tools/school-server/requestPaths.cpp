/*
 * Splits a raw request path into segments, decodes them and resolves the result to a real file
 * below a folder. Splitting comes before decoding, so an encoded slash stays inside its segment,
 * where contentFile can see it and refuse the path.
 */
#include "requestPaths.h"

#include <algorithm>
#include <system_error>

namespace school {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Compares whole path components, so "/a/content2" is not inside "/a/content"; the folder itself
// does not count, as nothing of `file` is left over.
bool isInside(const std::filesystem::path& folder, const std::filesystem::path& file) {
    auto [f, p] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return f == folder.end() && p != file.end();
}

}  // namespace

std::optional<std::string> percentDecode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            // Both digits must be there: "%4" stops here, "%41" goes on and gives "A".
            if (i + 2 >= text.size()) return std::nullopt;
            int high = hexValue(text[i + 1]), low = hexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += (plusIsSpace && c == '+') ? ' ' : c;
        }
    }
    return out;
}

std::vector<std::string_view> rawSegments(std::string_view path) {
    std::vector<std::string_view> segments;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        // For the last segment `slash` is npos, and substr cuts the oversized length to what
        // remains.
        segments.push_back(path.substr(start, slash - start));
        if (slash == std::string_view::npos) return segments;
        start = slash + 1;
    }
}

std::optional<std::filesystem::path> contentFile(const std::filesystem::path& folder,
                                                 std::string_view relative) {
    std::filesystem::path file = folder;
    for (std::string_view raw : rawSegments(relative)) {
        auto name = percentDecode(raw, /*plusIsSpace=*/true);
        // Tested after decoding, so "%2e%2e" is refused just like "..".
        if (!name || name->empty() || *name == "." || *name == ".." ||
            name->find_first_of(std::string_view("/\\\0", 3)) != std::string::npos)
            return std::nullopt;
        file /= *name;
    }
    std::error_code error;
    // Resolving links on both sides makes the component comparison below meaningful; a missing
    // file fails here.
    auto realFolder = std::filesystem::canonical(folder, error);
    if (error) return std::nullopt;
    auto realFile = std::filesystem::canonical(file, error);
    if (error || !isInside(realFolder, realFile) ||
        !std::filesystem::is_regular_file(realFile, error))
        return std::nullopt;
    return realFile;
}

}  // namespace school
