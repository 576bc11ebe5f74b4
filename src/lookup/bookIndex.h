// One book's part of the word lookup's index (lookupIndex.h): its headwords
// with where their records lie in the book's file, sorted by the lower-cased
// headword. Made from the book's file, or read back from the index file
// (lookupIndexFile.h).
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/bookRecords.h"
#include "core/fileStamp.h"
#include "core/wordRecord.h"

namespace app {

struct BookIndex {
    struct Entry {
        uint32_t at = 0;  // where the headword lies in `headwords`, its key in `keys`
        uint32_t size = 0;
        uint32_t position = 0;  // the record's, in book order from 0
        uint32_t recordSize = 0;
        uint64_t recordOffset = 0;
        // The key's first eight bytes as one number, which orders most
        // entries with one comparison.
        uint64_t head = 0;
    };

    BookIndex() = default;
    BookIndex(const BookIndex&) = delete;
    BookIndex& operator=(const BookIndex&) = delete;
    ~BookIndex() {
        if (fd >= 0) ::close(fd);
    }

    std::string_view headword(const Entry& e) const { return {headwords.data() + e.at, e.size}; }
    std::string_view key(const Entry& e) const { return {keys.data() + e.at, e.size}; }

    // The entries whose key begins with `prefix`, in key order.
    std::pair<const Entry*, const Entry*> matching(std::string_view prefix) const;

    // Whether `a` comes before `b` in `entries`: by key, then by position.
    bool before(const Entry& a, const Entry& b) const {
        if (a.head != b.head) return a.head < b.head;
        int order = key(a).compare(key(b));
        return order != 0 ? order < 0 : a.position < b.position;
    }

    // Sets the keys and each entry's `head` from the headwords.
    void makeKeys();

    // The record of an entry, decoded from the file the index was built from.
    WordPtr record(const Entry& e) const;

    FileStamp stamp;
    int fd = -1;
    bool isBook = false;  // the file is a JSON array
    std::string headwords, keys;
    std::vector<Entry> entries;  // by key, then by position
};

}  // namespace app
