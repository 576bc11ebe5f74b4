// How the build's generating tools write their output: through a temporary
// file beside it, renamed over it once whole, so that an interrupted build
// leaves no half-written file behind.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

// Writes `text` to `out`; false, with the reason on stderr, when it cannot.
inline bool writeThroughTemporary(const std::filesystem::path& out, std::string_view text) {
    const std::filesystem::path temp = out.string() + ".tmp";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file.flush()) {
            std::fprintf(stderr, "%s: cannot write\n", temp.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, out, ec);
    if (ec) std::fprintf(stderr, "%s: %s\n", out.c_str(), ec.message().c_str());
    return !ec;
}
