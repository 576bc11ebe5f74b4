// The lookup's index kept in its file: read back by the next run, and made
// again from the books whenever the file cannot be trusted.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "core/files.h"
#include "literalScan.h"
#include "lookup/lookupIndex.h"
#include "lookup/lookupIndexFile.h"
#include "lookupFixture.h"

using namespace lookup_fixture;
using testing_support::Harness;
namespace fs = std::filesystem;

namespace {

fs::path indexFile(const Harness& h) {
    return h.documentsDir() / app::kCachesFolder / app::kLookupIndexFile;
}

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The books the first entry of a run reads from their files; the run's
// index is gone when it returns, and its save done.
size_t runIndexing(const Harness& h) {
    app::LookupIndex index;
    index.refresh(*h.app, titles());
    return index.booksIndexed();
}

// Every whole-character prefix of every headword, and a few that match
// nothing.
std::set<std::string> queriesOf(const std::vector<literal::PoolRecord>& pool) {
    std::set<std::string> queries = {"zzzz", "a%", "can''"};
    for (const literal::PoolRecord& r : pool)
        for (const std::string& p : prefixes(r.word->A)) queries.insert(p);
    return queries;
}

void expectRowsOfTheFullScan(const Harness& h, const app::LookupIndex& index) {
    const std::vector<literal::PoolRecord> pool = literal::bookPool(*h.app, titles());
    for (const std::string& q : queriesOf(pool))
        expectSameRows(index.search(q), literal::scan(pool, q), q);
}

// Puts a new version of a book in place as the sync does.
void replaceBook(const Harness& h, const std::string& title, const std::string& text) {
    h.writeDocument("data/new.tmp", text);
    fs::rename(h.documentsDir() / "data/new.tmp", h.documentsDir() / ("data/" + title + ".json"));
}

}  // namespace

TEST(LookupIndexFile, TheNextRunReadsTheIndexFileInsteadOfTheBooks) {
    Harness h(options());
    writeBooks(h);
    ASSERT_GT(runIndexing(h), 0u);
    ASSERT_TRUE(fs::is_regular_file(indexFile(h)));
    app::LookupIndex index;
    index.refresh(*h.app, titles());
    EXPECT_EQ(index.booksIndexed(), 0u);
    expectRowsOfTheFullScan(h, index);
    // The books that are none are read again, and told again.
    EXPECT_EQ(std::count(h.system.logLines.begin(), h.system.logLines.end(),
                         "Could not read book: 壞檔"),
              2);
}

TEST(LookupIndexFile, AFileThatCannotBeTrustedIsMadeAgainFromTheBooks) {
    struct Case {
        const char* what;
        std::function<void(Harness&)> spoil;
        bool allBooks;  // or only the one that changed
    };
    const auto edit = [](std::function<void(std::string&)> change) {
        return [change](Harness& h) {
            std::string bytes = bytesOf(indexFile(h));
            change(bytes);
            writeBytes(indexFile(h), bytes);
        };
    };
    const Case cases[] = {
        {"a byte of a headword changed",
         edit([](std::string& b) { b[b.find("apple")] ^= 0x20; }), true},
        {"cut off half way", edit([](std::string& b) { b.resize(b.size() / 2); }), true},
        {"cut off before its checksum", edit([](std::string& b) { b.resize(20); }), true},
        {"of an older version",
         edit([](std::string& b) {
             const uint32_t older = app::kLookupIndexVersion - 1;
             std::memcpy(b.data() + 8, &older, sizeof older);
         }),
         true},
        {"empty", edit([](std::string& b) { b.clear(); }), true},
        {"a file of another kind", edit([](std::string& b) { b = "[\"apple\", 1, 2]"; }), true},
        {"the index of another folder's books of the same titles",
         [](Harness& h) {
             Harness other(options());
             writeBooks(other);
             replaceBook(other, "基礎 一", bookOf({word("apple", "(n.) 另一個蘋果")}));
             runIndexing(other);
             fs::copy_file(indexFile(other), indexFile(h), fs::copy_options::overwrite_existing);
         },
         true},
        {"a book replaced since",
         [](Harness& h) {
             replaceBook(h, "進階 二", bookOf({word("zebra", "(n.) 新的斑馬"), word("apples", "")}));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h(options());
        writeBooks(h);
        const size_t books = runIndexing(h);
        c.spoil(h);
        {
            app::LookupIndex index;
            index.refresh(*h.app, titles());
            EXPECT_EQ(index.booksIndexed(), c.allBooks ? books : 1u);
            expectRowsOfTheFullScan(h, index);
        }
        // What was made again was saved: the run after reads the file.
        app::LookupIndex index;
        index.refresh(*h.app, titles());
        EXPECT_EQ(index.booksIndexed(), 0u);
        expectRowsOfTheFullScan(h, index);
    }
}

TEST(LookupIndexFile, AFolderAtTheFilesNameLeavesEveryRunIndexingTheBooks) {
    Harness h(options());
    writeBooks(h);
    fs::create_directories(indexFile(h) / "inside");
    const size_t books = runIndexing(h);
    EXPECT_GT(books, 0u);
    app::LookupIndex index;
    index.refresh(*h.app, titles());
    EXPECT_EQ(index.booksIndexed(), books);
    expectRowsOfTheFullScan(h, index);
    EXPECT_TRUE(fs::is_directory(indexFile(h) / "inside"));
}

// A file made to look whole (its checksum made for its changed bytes) is
// still outside input: every change of a byte and every cut gives either no
// book or books whose every entry lies inside what was read.
TEST(LookupIndexFile, NoChangeOfItsBytesLeadsAReadOutOfBounds) {
    Harness h(options());
    writeBooks(h);
    runIndexing(h);
    const std::string whole = bytesOf(indexFile(h));
    ASSERT_FALSE(app::decodeLookupIndex(whole).empty());
    auto withChecksum = [](std::string bytes) {
        if (bytes.size() < app::kLookupIndexBodyAt) return bytes;
        const uint64_t sum =
            app::lookupIndexChecksum(std::string_view(bytes).substr(app::kLookupIndexBodyAt));
        std::memcpy(bytes.data() + app::kLookupIndexChecksumAt, &sum, sizeof sum);
        return bytes;
    };
    auto expectInBounds = [](const std::string& bytes) {
        for (const auto& [title, book] : app::decodeLookupIndex(bytes)) {
            ASSERT_EQ(book->keys.size(), book->headwords.size()) << title;
            for (const app::BookIndex::Entry& e : book->entries) {
                ASSERT_LE(uint64_t{e.at} + e.size, book->headwords.size()) << title;
                // Copied, so that a read past the end would be caught.
                EXPECT_EQ(std::string(book->headword(e)).size(), e.size);
                EXPECT_EQ(std::string(book->key(e)).size(), e.size);
                EXPECT_LE(e.recordOffset + e.recordSize, static_cast<uint64_t>(book->stamp.size));
            }
        }
    };
    size_t rejected = 0;
    for (size_t i = 0; i < whole.size(); ++i) {
        for (unsigned char flip : {0x01, 0x80, 0xFF}) {
            std::string bytes = whole;
            bytes[i] = static_cast<char>(bytes[i] ^ flip);
            bytes = withChecksum(bytes);
            rejected += app::decodeLookupIndex(bytes).empty();
            expectInBounds(bytes);
        }
        EXPECT_TRUE(app::decodeLookupIndex(withChecksum(whole.substr(0, i))).empty()) << i;
    }
    // The counts, sizes and positions are checked, not only the checksum.
    EXPECT_GT(rejected, whole.size());
}
