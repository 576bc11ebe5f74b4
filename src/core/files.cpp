#include "core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace app {

std::optional<std::string> readFile(const std::string& path) {
    // A folder opens like a file and reads as the empty text; it is none.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return s.str();
}

bool fileSystemTakes(const std::string& path) {
    // The status of a name that is merely missing is "not found"; "none"
    // means the file system could not look the name up at all.
    std::error_code ec;
    return std::filesystem::status(path, ec).type() != std::filesystem::file_type::none;
}

namespace {

constexpr std::string_view kTemporaryMarker = "..saving-";
// Enough of the saved file's name to tell a human which file it was, short
// enough that the temporary of the longest name the system takes fits too.
constexpr size_t kNameStartBytes = 40;

std::string temporaryName(const std::string& fileName) {
    static std::atomic<unsigned> counter{0};
    size_t cut = std::min(fileName.size(), kNameStartBytes);
    // Not inside a UTF-8 character.
    while (cut > 0 && cut < fileName.size() && (fileName[cut] & 0xC0) == 0x80) --cut;
    return "." + fileName.substr(0, cut) + std::string(kTemporaryMarker) +
           std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

bool allDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool isSaveTemporary(const std::string& fileName) {
    size_t marker = fileName.rfind(kTemporaryMarker);
    if (fileName.empty() || fileName[0] != '.' || marker == std::string::npos) return false;
    std::string_view tail = std::string_view(fileName).substr(marker + kTemporaryMarker.size());
    size_t dash = tail.find('-');
    return dash != std::string_view::npos && allDigits(tail.substr(0, dash)) &&
           allDigits(tail.substr(dash + 1));
}

size_t removeSaveTemporaries(const std::string& folder) {
    namespace fs = std::filesystem;
    size_t removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileEc;
        if (isSaveTemporary(it->path().filename().string()) && it->is_regular_file(fileEc) &&
            fs::remove(it->path(), fileEc))
            ++removed;
    }
    return removed;
}

bool writeFileAtomically(const std::string& path, const std::string& content, Durability durability,
                         WriteFailure* failure) {
    auto failed = [failure](WriteFailure::Step step, int error) {
        if (failure) *failure = {step, error};
        return false;
    };
    namespace fs = std::filesystem;
    fs::path target(path);
    fs::path temp = target.parent_path() / temporaryName(target.filename().string());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failed(WriteFailure::Step::Open, errno);
    const char* data = content.data();
    size_t left = content.size();
    int error = 0;
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            error = errno;
            break;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    if (!error && durability == Durability::Sync && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    std::error_code ec;
    if (error) {
        fs::remove(temp, ec);
        return failed(WriteFailure::Step::Write, error);
    }
    fs::rename(temp, target, ec);
    if (ec) {
        error = ec.value();
        fs::remove(temp, ec);
        return failed(WriteFailure::Step::Replace, error);
    }
    return true;
}

}  // namespace app
