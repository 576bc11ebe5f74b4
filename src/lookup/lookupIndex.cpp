#include "lookup/lookupIndex.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "core/app.h"
#include "core/bookRecords.h"
#include "core/fileStamp.h"
#include "core/files.h"
#include "core/parallel.h"
#include "core/prefixSearch.h"
#include "lookup/bookIndex.h"
#include "lookup/lookupIndexFile.h"

namespace app {

std::pair<const BookIndex::Entry*, const BookIndex::Entry*> BookIndex::matching(
    std::string_view prefix) const {
    const Entry* first = std::partition_point(entries.data(), entries.data() + entries.size(),
                                              [&](const Entry& e) { return key(e) < prefix; });
    const Entry* last =
        std::partition_point(first, entries.data() + entries.size(),
                             [&](const Entry& e) { return key(e).starts_with(prefix); });
    return {first, last};
}

void BookIndex::makeKeys() {
    keys = lowerAscii(headwords);
    for (Entry& e : entries) {
        std::string_view k = key(e);
        e.head = 0;
        for (size_t i = 0; i < 8; ++i)
            e.head = e.head << 8 | (i < k.size() ? static_cast<unsigned char>(k[i]) : 0u);
    }
}

WordPtr BookIndex::record(const Entry& e) const {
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
    book->makeKeys();
    std::sort(book->entries.begin(), book->entries.end(),
              [&](const BookIndex::Entry& a, const BookIndex::Entry& b) {
                  return book->before(a, b);
              });
    return book;
}

std::string indexFilePath(const App& app) {
    return app.documentsPath(std::string(kCachesFolder) + "/" + kLookupIndexFile);
}

// The index kept in the index file for a book at `path`, when the file
// there is still the one it was made from; it then keeps that file open.
std::shared_ptr<const BookIndex> reopen(const std::string& path, std::shared_ptr<BookIndex> book) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    std::optional<FileStamp> stamp = fileStamp(fd);
    if (!stamp || *stamp != book->stamp) {
        ::close(fd);
        return nullptr;
    }
    book->fd = fd;
    return book;
}

}  // namespace

LookupIndex::LookupIndex() = default;
LookupIndex::~LookupIndex() = default;

void LookupIndex::refresh(App& app, const std::vector<std::string>& titles) {
    // What the last run kept is read once, at the first refresh; a book in
    // it is taken only while its file still has the stamp it was made from.
    if (!fileRead_) {
        fileRead_ = true;
        if (std::optional<std::string> bytes = readFile(indexFilePath(app)))
            stored_ = decodeLookupIndex(*bytes);
    }
    std::map<std::string, std::shared_ptr<const BookIndex>> byTitle;
    std::vector<std::string> changed, paths;
    for (const std::string& title : titles) {
        if (byTitle.count(title)) continue;
        const std::string path = app.documentsPath("data/" + title + ".json");
        auto kept = byTitle_.find(title);
        std::optional<FileStamp> stamp = fileStamp(path);
        if (kept != byTitle_.end() && kept->second && stamp && kept->second->stamp == *stamp) {
            byTitle[title] = kept->second;
            continue;
        }
        if (auto stored = stored_.extract(title)) {
            if (auto book = reopen(path, std::move(stored.mapped()))) {
                byTitle[title] = std::move(book);
                continue;
            }
        }
        byTitle[title] = nullptr;  // so that a title listed twice is read once
        changed.push_back(title);
        paths.push_back(path);
    }
    // Books are indexed each on a thread of its own: a class's ten books in
    // the time of two or three.
    std::vector<std::shared_ptr<const BookIndex>> indexed(changed.size());
    forEachInParallel(changed.size(), [&](size_t i) { indexed[i] = indexBook(paths[i]); });
    booksIndexed_ = 0;
    for (size_t i = 0; i < changed.size(); ++i) {
        if (!indexed[i])
            app.log("Book not found: " + changed[i]);
        else if (!indexed[i]->isBook)
            app.log("Could not read book: " + changed[i]);
        else
            ++booksIndexed_;
        byTitle[changed[i]] = std::move(indexed[i]);
    }
    byTitle_ = std::move(byTitle);
    books_.clear();
    for (const std::string& title : titles) {
        const std::shared_ptr<const BookIndex>& book = byTitle_[title];
        books_.push_back(book && book->isBook ? book : nullptr);
    }
    if (booksIndexed_ > 0) save(app);
}

// The file holds the books of the latest refresh. It is written on a thread
// of its own, so that the screen does not wait for it, from books that no
// one changes; a later save waits for it first, and so does the index's end.
// It can always be made again, so it is handed to the system without waiting
// for the disk; a save that fails leaves the old file, which the stamps keep
// from misleading.
void LookupIndex::save(App& app) {
    std::vector<std::pair<std::string, std::shared_ptr<const BookIndex>>> books;
    for (const auto& [title, book] : byTitle_)
        if (book && book->isBook) books.emplace_back(title, book);
    if (saving_.joinable()) saving_.join();
    saving_ = std::jthread([folder = app.documentsPath(kCachesFolder), path = indexFilePath(app),
                            books = std::move(books)] {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        writeFileAtomically(path, encodeLookupIndex(books), Durability::Flush);
    });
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
