// The word lookup's index kept from one run to the next: a file of its own
// in the documents folder's caches folder (core/files.h), so that no record
// or table file can take its name. It is outside input like any file there:
// every read of it is bounds-checked, and a file that is not wholly an
// index of this version, or one whose parts do not hold together, gives no
// book at all, so that every book is indexed again from its own file.
//
// The file, in the machine's byte order:
//   "LXLOOKUP"  u32 version  u32 book count  u64 checksum of all that follows
//   per book:   u32 title size, the title
//               i64 file size, i64 modification seconds, i64 nanoseconds, u64 inode
//               u32 entry count, u32 headword bytes, the headwords
//               per entry, in index order: u32 at, u32 size, u32 position,
//               u32 record size, u64 record offset
// Keys are made again from the headwords as they are read.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lookup/bookIndex.h"

namespace app {

// In the documents folder's kCachesFolder.
inline constexpr const char* kLookupIndexFile = "lookupIndex";
// Raised whenever the layout changes: a file of another version is made
// again, never read.
inline constexpr uint32_t kLookupIndexVersion = 1;
// Where the checksum lies, and where the bytes it covers begin.
inline constexpr size_t kLookupIndexChecksumAt = 16;
inline constexpr size_t kLookupIndexBodyAt = 24;

// The bytes of an index file of `books` (title, book), which must be books.
std::string encodeLookupIndex(
    const std::vector<std::pair<std::string, std::shared_ptr<const BookIndex>>>& books);

// The books of an index file, by title, each with its file's stamp and no
// file open; none at all when `bytes` are not wholly an index file of this
// version that holds together.
std::map<std::string, std::shared_ptr<BookIndex>> decodeLookupIndex(std::string_view bytes);

// The checksum the file keeps of its bytes from kLookupIndexBodyAt on.
uint64_t lookupIndexChecksum(std::string_view bytes);

}  // namespace app
