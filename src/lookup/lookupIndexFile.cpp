#include "lookup/lookupIndexFile.h"

#include <cstring>
#include <limits>
#include <optional>

namespace app {

namespace {

constexpr std::string_view kMagic = "LXLOOKUP";
constexpr size_t kEntryBytes = 4 * sizeof(uint32_t) + sizeof(uint64_t);

template <class T>
void put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void putText(std::string& out, std::string_view text) {
    put(out, static_cast<uint32_t>(text.size()));
    out.append(text);
}

// Reads from the front of the bytes; every read fails once too few are
// left, and then so do all later ones.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    template <class T>
    bool take(T& value) {
        if (failed_ || rest_.size() < sizeof value) return fail();
        std::memcpy(&value, rest_.data(), sizeof value);
        rest_.remove_prefix(sizeof value);
        return true;
    }

    bool take(size_t n, std::string_view& bytes) {
        if (failed_ || rest_.size() < n) return fail();
        bytes = rest_.substr(0, n);
        rest_.remove_prefix(n);
        return true;
    }

    bool takeText(std::string_view& text) {
        uint32_t size = 0;
        return take(size) && take(size, text);
    }

    bool atEnd() const { return !failed_ && rest_.empty(); }

private:
    bool fail() {
        failed_ = true;
        return false;
    }

    std::string_view rest_;
    bool failed_ = false;
};

void encodeBook(std::string& out, const std::string& title, const BookIndex& book) {
    putText(out, title);
    put(out, book.stamp.size);
    put(out, book.stamp.mtimeSec);
    put(out, book.stamp.mtimeNsec);
    put(out, book.stamp.inode);
    put(out, static_cast<uint32_t>(book.entries.size()));
    putText(out, book.headwords);
    for (const BookIndex::Entry& e : book.entries) {
        put(out, e.at);
        put(out, e.size);
        put(out, e.position);
        put(out, e.recordSize);
        put(out, e.recordOffset);
    }
}

// Whether the entries are what indexing a book of that size gives: each
// headword inside the headwords and inside its record, each record inside
// the file, each position once, in index order.
bool holdsTogether(const BookIndex& book) {
    if (book.stamp.size < 0) return false;
    const uint64_t fileSize = static_cast<uint64_t>(book.stamp.size);
    std::vector<bool> seen(book.entries.size());
    for (const BookIndex::Entry& e : book.entries) {
        if (uint64_t{e.at} + e.size > book.headwords.size()) return false;
        if (e.position >= seen.size() || seen[e.position]) return false;
        seen[e.position] = true;
        if (e.recordOffset > fileSize || e.recordSize > fileSize - e.recordOffset) return false;
        if (e.size > e.recordSize) return false;
    }
    return true;
}

bool inIndexOrder(const BookIndex& book) {
    for (size_t i = 1; i < book.entries.size(); ++i)
        if (!book.before(book.entries[i - 1], book.entries[i])) return false;
    return true;
}

std::shared_ptr<BookIndex> decodeBook(Reader& in, std::string_view& title) {
    auto book = std::make_shared<BookIndex>();
    uint32_t count = 0;
    std::string_view headwords, entries;
    if (!in.takeText(title) || !in.take(book->stamp.size) || !in.take(book->stamp.mtimeSec) ||
        !in.take(book->stamp.mtimeNsec) || !in.take(book->stamp.inode) || !in.take(count) ||
        !in.takeText(headwords) || !in.take(size_t{count} * kEntryBytes, entries))
        return nullptr;
    book->isBook = true;
    book->headwords = headwords;
    book->entries.resize(count);
    Reader fields(entries);
    for (BookIndex::Entry& e : book->entries) {
        fields.take(e.at);
        fields.take(e.size);
        fields.take(e.position);
        fields.take(e.recordSize);
        fields.take(e.recordOffset);
    }
    if (!fields.atEnd() || !holdsTogether(*book)) return nullptr;
    book->makeKeys();
    return inIndexOrder(*book) ? book : nullptr;
}

}  // namespace

uint64_t lookupIndexChecksum(std::string_view bytes) {
    // Four independent lanes of eight bytes, so that the multiplications
    // overlap: a class's index (a few MB) in a fraction of a millisecond.
    constexpr uint64_t kPrime = 0x9E3779B97F4A7C15ull;
    uint64_t lanes[4] = {1, 2, 3, 4};
    auto mix = [](uint64_t h, uint64_t word) {
        h = (h ^ word) * kPrime;
        return h ^ (h >> 29);
    };
    size_t i = 0;
    for (; i + 32 <= bytes.size(); i += 32) {
        for (size_t lane = 0; lane < 4; ++lane) {
            uint64_t word;
            std::memcpy(&word, bytes.data() + i + 8 * lane, sizeof word);
            lanes[lane] = mix(lanes[lane], word);
        }
    }
    uint64_t h = bytes.size();
    for (uint64_t lane : lanes) h = mix(h, lane);
    for (; i < bytes.size(); ++i) h = mix(h, static_cast<unsigned char>(bytes[i]));
    return h;
}

std::string encodeLookupIndex(
    const std::vector<std::pair<std::string, std::shared_ptr<const BookIndex>>>& books) {
    std::string out(kMagic);
    put(out, kLookupIndexVersion);
    put(out, static_cast<uint32_t>(books.size()));
    put(out, uint64_t{0});  // the checksum, once the rest is there
    for (const auto& [title, book] : books) encodeBook(out, title, *book);
    const uint64_t sum = lookupIndexChecksum(std::string_view(out).substr(kLookupIndexBodyAt));
    std::memcpy(out.data() + kLookupIndexChecksumAt, &sum, sizeof sum);
    return out;
}

std::map<std::string, std::shared_ptr<BookIndex>> decodeLookupIndex(std::string_view bytes) {
    Reader in(bytes);
    std::string_view magic;
    uint32_t version = 0, count = 0;
    uint64_t sum = 0;
    if (!in.take(kMagic.size(), magic) || magic != kMagic || !in.take(version) ||
        version != kLookupIndexVersion || !in.take(count) || !in.take(sum) ||
        sum != lookupIndexChecksum(bytes.substr(kLookupIndexBodyAt)))
        return {};
    std::map<std::string, std::shared_ptr<BookIndex>> books;
    for (uint32_t b = 0; b < count; ++b) {
        std::string_view title;
        std::shared_ptr<BookIndex> book = decodeBook(in, title);
        if (!book || !books.emplace(title, std::move(book)).second) return {};
    }
    if (!in.atEnd()) return {};
    return books;
}

}  // namespace app
