/*
 * Takes size, modification time and inode from the system by path or open descriptor, through one
 * conversion, so stamps from either route can be compared.
 */
#include "core/fileStamp.h"

#include <sys/stat.h>

namespace app {

namespace {

FileStamp stampOf(const struct stat& st) {
    return {st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_ino};
}

}  // namespace

std::optional<FileStamp> fileStamp(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return stampOf(st);
}

std::optional<FileStamp> fileStamp(int fd) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return std::nullopt;
    return stampOf(st);
}

}  // namespace app
