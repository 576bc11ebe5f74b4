// What tells one version of a file from another without reading it, for the
// caches of what is decoded from files (word books). Content files are never
// rewritten in place: the copy and the sync rename a new file into place,
// which gives it a new inode, so a changed file always shows a new stamp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct FileStamp {
    int64_t size = -1;
    int64_t mtimeSec = 0, mtimeNsec = 0;
    uint64_t inode = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at `path`, absent when there is none.
std::optional<FileStamp> fileStamp(const std::string& path);
// The stamp of an open file.
std::optional<FileStamp> fileStamp(int fd);

}  // namespace app
