#include "lookup/lookupIndex.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/app.h"
#include "core/bookRecords.h"
#include "core/fileStamp.h"
#include "core/parallel.h"
#include "core/prefixSearch.h"

namespace app {

// One book's headwords, sorted by their comparison key.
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
    std::pair<const Entry*, const Entry*> matching(std::string_view prefix) const {
        const Entry* first = std::partition_point(entries.data(), entries.data() + entries.size(),
                                                  [&](const Entry& e) { return key(e) < prefix; });
        const Entry* last =
            std::partition_point(first, entries.data() + entries.size(),
                                 [&](const Entry& e) { return key(e).starts_with(prefix); });
        return {first, last};
    }

    // The record of an entry, decoded from the file the index was built from.
    WordPtr record(const Entry& e) const {
        std::optional<PaddedText> text = PaddedText::readAt(fd, e.recordOffset, e.recordSize);
        WordPtr w = text ? decodeRecord(*text) : nullptr;
        if (!w || w->A != headword(e)) {
            // The file was rewritten in place since (the app never does
            // that): the row still opens its headword.
            w = std::make_shared<WordRecord>();
            w->A = headword(e);
        }
        return w;
    }

    FileStamp stamp;
    int fd = -1;
    bool isBook = false;  // the file is a JSON array
    std::string headwords, keys;
    std::vector<Entry> entries;  // by key, then by position
};

namespace {

// The index of the book file at `path`; null when there is no such file.
std::shared_ptr<BookIndex> indexBook(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    auto book = std::make_shared<BookIndex>();
    book->fd = fd;
    std::optional<FileStamp> stamp = fileStamp(fd);
    std::optional<PaddedText> text = stamp ? PaddedText::readFile(fd) : std::nullopt;
    if (stamp) book->stamp = *stamp;
    std::optional<std::vector<RecordSpan>> spans = text ? recordSpans(*text) : std::nullopt;
    if (!spans) return book;
    book->isBook = true;
    book->entries.reserve(spans->size());
    for (size_t i = 0; i < spans->size(); ++i) {
        const RecordSpan& span = (*spans)[i];
        BookIndex::Entry e;
        e.at = static_cast<uint32_t>(book->headwords.size());
        e.size = static_cast<uint32_t>(span.A.size());
        e.position = static_cast<uint32_t>(i);
        e.recordOffset = span.offset;
        e.recordSize = span.size;
        book->headwords.append(span.A);
        book->entries.push_back(e);
    }
    book->keys = lowerAscii(book->headwords);
    for (BookIndex::Entry& e : book->entries) {
        std::string_view key = book->key(e);
        for (size_t i = 0; i < 8; ++i)
            e.head = e.head << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    }
    std::sort(book->entries.begin(), book->entries.end(),
              [&](const BookIndex::Entry& a, const BookIndex::Entry& b) {
                  if (a.head != b.head) return a.head < b.head;
                  int order = book->key(a).compare(book->key(b));
                  return order != 0 ? order < 0 : a.position < b.position;
              });
    return book;
}

}  // namespace

LookupIndex::LookupIndex() = default;
LookupIndex::~LookupIndex() = default;

void LookupIndex::refresh(App& app, const std::vector<std::string>& titles) {
    std::map<std::string, std::shared_ptr<const BookIndex>> byTitle;
    std::vector<std::string> changed, paths;
    for (const std::string& title : titles) {
        if (byTitle.count(title)) continue;
        const std::string path = app.documentsPath("data/" + title + ".json");
        auto kept = byTitle_.find(title);
        std::optional<FileStamp> stamp = fileStamp(path);
        if (kept != byTitle_.end() && kept->second && stamp && kept->second->stamp == *stamp) {
            byTitle[title] = kept->second;
        } else {
            byTitle[title] = nullptr;  // so that a title listed twice is read once
            changed.push_back(title);
            paths.push_back(path);
        }
    }
    // Books are indexed each on a thread of its own: a class's ten books in
    // the time of two or three.
    std::vector<std::shared_ptr<const BookIndex>> indexed(changed.size());
    forEachInParallel(changed.size(), [&](size_t i) { indexed[i] = indexBook(paths[i]); });
    for (size_t i = 0; i < changed.size(); ++i) {
        if (!indexed[i])
            app.log("Book not found: " + changed[i]);
        else if (!indexed[i]->isBook)
            app.log("Could not read book: " + changed[i]);
        byTitle[changed[i]] = std::move(indexed[i]);
    }
    byTitle_ = std::move(byTitle);
    books_.clear();
    for (const std::string& title : titles) {
        const std::shared_ptr<const BookIndex>& book = byTitle_[title];
        books_.push_back(book && book->isBook ? book : nullptr);
    }
}

std::vector<LookupRow> LookupIndex::search(const std::string& query) const {
    std::vector<LookupRow> rows;
    if (!takesPrefixSearch(query)) return rows;
    const std::string key = lowerAscii(searchText(query));
    struct Hit {
        size_t book;
        BookIndex::Entry entry;
        std::string_view headword;
    };
    std::vector<Hit> hits;
    std::vector<BookIndex::Entry> inBookOrder;
    size_t matches = 0;
    for (size_t b = 0; b < books_.size() && matches <= kLookupRows; ++b) {
        const BookIndex* book = books_[b].get();
        if (!book) continue;
        auto [first, last] = book->matching(key);
        // Of a book's matches only the earliest can still count: as many as
        // it takes to reach the match that ends the search.
        inBookOrder.resize(std::min(static_cast<size_t>(last - first), kLookupRows + 1 - matches));
        std::partial_sort_copy(first, last, inBookOrder.begin(), inBookOrder.end(),
                               [](const BookIndex::Entry& a, const BookIndex::Entry& b) {
                                   return a.position < b.position;
                               });
        for (const BookIndex::Entry& e : inBookOrder) {
            if (++matches > kLookupRows) break;
            std::string_view headword = book->headword(e);
            bool repeat = std::any_of(hits.begin(), hits.end(),
                                      [&](const Hit& hit) { return hit.headword == headword; });
            if (!repeat) hits.push_back({b, e, headword});
        }
    }
    for (const Hit& hit : hits) {
        LookupRow row;
        row.word = books_[hit.book]->record(hit.entry);
        row.book = hit.book;
        row.position = hit.entry.position;
        row.redBytes = redBytes(hit.headword, query.size());
        rows.push_back(std::move(row));
    }
    return rows;
}

size_t LookupIndex::size() const {
    size_t n = 0;
    for (const auto& book : books_)
        if (book) n += book->entries.size();
    return n;
}

}  // namespace app
