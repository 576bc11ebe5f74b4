#include "core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace app {

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return s.str();
}

bool writeFileAtomically(const std::string& path, const std::string& content, Durability durability,
                         WriteFailure* failure) {
    auto failed = [failure](WriteFailure::Step step, int error) {
        if (failure) *failure = {step, error};
        return false;
    };
    static std::atomic<unsigned> counter{0};
    namespace fs = std::filesystem;
    fs::path target(path);
    fs::path temp = target.parent_path() /
                    ("." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                     std::to_string(counter++) + ".tmp");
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
