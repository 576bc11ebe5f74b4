/*
 * Tests the pool that keeps decoded word books in memory between calls. Books are asked for by
 * title, and a record is handed out again by the same pointer as long as its file is unchanged.
 * Each call follows the titles it is given and skips those without a readable file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/wordBook.h"
#include "core/wordPool.h"
#include "lookupFixture.h"

using namespace lookup_fixture;
using testing_support::Harness;

TEST(WordPool, HoldsTheBookDecodersRecordsWithTheirPositions) {
    Harness h(options());
    writeBooks(h);
    app::WordPool pool;
    const std::vector<app::PoolBook>& books = pool.books(*h.app, titles());
    std::vector<std::string> listed;
    for (const app::PoolBook& book : books) listed.push_back(book.title);
    // Skipped: the missing book, the one that is no array, and the one that
    // is none to the book decoder either (a file cut off). A book that starts
    // with a byte-order mark is a book.
    EXPECT_EQ(listed,
              (std::vector<std::string>{"基礎 一", "進階 二", "斷檔", "雜項", "進階 二", "BOM檔"}));
    EXPECT_EQ(h.system.logLines,
              (std::vector<std::string>{"Book not found: 缺檔", "Could not read book: 壞檔",
                                        "Could not read book: 截檔"}));
    for (const app::PoolBook& book : books) {
        SCOPED_TRACE(book.title);
        app::BookUnits units = app::openWordBook(*h.app, book.title);
        // The decoder's units are joined into one list first, because Num counts from 1 through
        // the whole book and not within a unit.
        app::WordList decoded;
        for (size_t u = 0; u < units.size(); ++u)
            decoded.insert(decoded.end(), units.unit(u).begin(), units.unit(u).end());
        ASSERT_EQ(book.words.size(), decoded.size());
        for (size_t i = 0; i < decoded.size(); ++i) {
            EXPECT_TRUE(sameFields(*book.words[i], *decoded[i])) << decoded[i]->A;
            EXPECT_EQ(book.words[i]->Num, static_cast<int>(i + 1));
        }
    }
}

TEST(WordPool, KeepsItsRecordsUntilTheirFileChanges) {
    Harness h(options());
    writeBooks(h);
    app::WordPool pool;
    const std::vector<std::string> two = {"基礎 一", "進階 二"};
    // Holding these pointers keeps the old records alive, so a new record cannot get the address
    // of an old one and pass as unchanged.
    const app::WordPtr first = pool.books(*h.app, two)[0].words[0];
    const app::WordPtr second = pool.books(*h.app, two)[1].words[0];
    EXPECT_EQ(pool.books(*h.app, two)[0].words[0], first);
    // The new file takes the old name by a rename, in one step. Only its book is decoded again;
    // the other keeps its records.
    h.writeDocument("data/new.tmp", bookOf({word("zebra", "(n.) 新的斑馬")}));
    std::filesystem::rename(h.documentsDir() / "data/new.tmp",
                            h.documentsDir() / "data/進階 二.json");
    const std::vector<app::PoolBook>& books = pool.books(*h.app, two);
    EXPECT_EQ(books[0].words[0], first);
    ASSERT_EQ(books[1].words.size(), 1u);
    EXPECT_NE(books[1].words[0], second);
    EXPECT_EQ(books[1].words[0]->C, "(n.) 新的斑馬");
    EXPECT_EQ(books[1].words[0]->Num, 1);
}

TEST(WordPool, HandsOutTheBooksOfTheTitlesAskedForEachTime) {
    Harness h(options());
    writeBooks(h);
    app::WordPool pool;
    auto listed = [&](const std::vector<std::string>& asked) {
        std::vector<std::string> out;
        // books() returns a reference, so the titles are copied out before the next call.
        for (const app::PoolBook& book : pool.books(*h.app, asked)) out.push_back(book.title);
        return out;
    };
    const std::vector<std::string> two = {"基礎 一", "進階 二"};
    EXPECT_EQ(listed(two), two);
    EXPECT_EQ(listed(two), two);
    // Asking for fewer titles and then for both again must not carry the shorter list over into
    // the next call.
    EXPECT_EQ(listed({"進階 二"}), std::vector<std::string>{"進階 二"});
    EXPECT_EQ(listed(two), two);
    std::filesystem::remove(h.documentsDir() / "data/基礎 一.json");
    EXPECT_EQ(listed(two), std::vector<std::string>{"進階 二"}) << "a book whose file went";
}
