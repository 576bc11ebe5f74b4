/*
 * Checks the lookup index and the meaning search against slow reference scans and against rows
 * written out by hand. Fixture writes the shared books into a harness and refreshes an index over
 * them; a query then goes through search, and its rows are compared with those literal::scan finds
 * in a pool decoded from the same files. The later tests replace or rewrite book files, or pass
 * other titles. A refresh is what lets such a change show, so their order of write, search and
 * refresh must stay as it is.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/prefixSearch.h"
#include "literalScan.h"
#include "lookup/lookupIndex.h"
#include "lookup/meaningSearch.h"
#include "lookupFixture.h"

using namespace lookup_fixture;
using app::LookupRow;
using testing_support::Harness;

namespace {

// Bytes of non-ASCII characters lie outside 'a' to 'z' and stay as they are: "café" becomes
// "CAFé", which still has to match.
std::string upperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Gives the other spelling of a query with spaces: "look up" becomes "look%up", and the search
// must read both alike.
std::string spacesAsPercent(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '%');
    return text;
}

struct Fixture {
    Fixture() : h(options()) {
        writeBooks(h);
        index.refresh(*h.app, titles());
    }
    std::vector<LookupRow> search(const std::string& query) { return index.search(query); }
    // Each row as its headword, a space and its book's position.
    std::vector<std::string> rowsOf(const std::string& query) {
        // The book number counts every entry of titles(), the missing and unreadable ones too, so
        // the second book that can be read is 2, not 1.
        std::vector<std::string> out;
        for (const LookupRow& r : search(query))
            out.push_back(r.word->A + " " + std::to_string(r.book));
        return out;
    }
    // Declared before the index, so that the index is destroyed first, while the app it was
    // refreshed with still exists.
    Harness h;
    app::LookupIndex index;
};

}  // namespace

TEST(LookupIndex, GivesTheRowsOfTheFullScanForEveryPrefixOfEveryHeadword) {
    Fixture f;
    const std::vector<literal::PoolRecord> pool = literal::bookPool(*f.h.app, titles());
    // Edge cases that the prefixes below may not produce. "100%" is searched as "100 " and so does
    // not find the headword "100%", while "%" alone finds the headwords that begin with a space.
    std::set<std::string> queries = {"",      "'",    "%", "''",  "a%",   "can'",
                                     "can''", "zzzz", " ", "  t", "100%", "蘋果"};
    for (const literal::PoolRecord& r : pool)
        for (const std::string& p : prefixes(r.word->A))
            for (const std::string& q : {p, upperAscii(p), app::lowerAscii(p), spacesAsPercent(p)})
                queries.insert(q);
    // Guards against a pool that came out nearly empty, with which the comparison below would pass
    // without testing much.
    ASSERT_GT(queries.size(), 400u);
    for (const std::string& q : queries) expectSameRows(f.search(q), literal::scan(pool, q), q);
}

TEST(LookupIndex, MeaningSearchGivesTheRowsOfTheFullScan) {
    Fixture f;
    app::WordPool wordPool;
    const std::vector<app::PoolBook>& books = wordPool.books(*f.h.app, titles());
    std::set<std::string> queries = {"字首", "蘋果%派", "不能", "ü", "中"};
    // Takes a query from each byte of a meaning that is 180 or more, the bound for a meaning
    // search. Some continuation bytes pass it too, such as the second byte of "不" (0xB8, 184), so
    // some queries begin inside a character. Nine bytes are three Chinese characters.
    for (const app::PoolBook& book : books)
        for (const app::WordPtr& w : book.words)
            for (size_t i = 0; i < w->C.size(); ++i)
                if (static_cast<unsigned char>(w->C[i]) >= 180)
                    for (const std::string& p : prefixes(w->C.substr(i)))
                        if (p.size() <= 9) queries.insert(p);
    ASSERT_GT(queries.size(), 100u);
    for (const std::string& q : queries) {
        std::vector<LookupRow> got = app::searchMeanings(books, q);
        expectSameRows(got, literal::scanMeanings(books, q), q);
        // The rows open the pool's own records.
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i].word, books[got[i].book].words[got[i].position]);
    }
}

// The expected rows are literals here, so a mistake that the index and the reference scan share
// would still fail.
TEST(LookupIndex, FollowsTheSearchRules) {
    struct Case {
        const char* rule;
        std::string query;
        std::vector<std::string> rows;
    };
    // Repeats are compared with their case, so "Read" keeps a row beside "read". The 21st match is
    // "region", which is why the list ends at "regard".
    std::vector<std::string> firstTwenty;
    for (const char* w : {"read", "reach", "react", "ready", "real", "realize", "reason", "recall",
                          "Read", "receive", "recent", "record", "recover", "red", "reduce",
                          "refer", "reflect", "refuse", "regard"})
        firstTwenty.push_back(std::string(w) + " 0");
    // In the "st" case the first book gives 12 matches and 11 rows, as "stand" repeats. The second
    // adds 8 matches up to "stream", its own "stand" being a repeat too: 20 matches, 18 rows.
    const Case cases[] = {
        {"any case of the query, every case of the headword, in book order",
         "APP",
         {"apple 0", "Apple 0", "APPLE pie 0", "applied 0", "apply 0"}},
        {"\"'\" is taken literally", "can'", {"can't 0", "can''t 0"}},
        {"two apostrophes find only two", "CAN''", {"can''t 0"}},
        {"\"%\" is a space", "look%", {"look up 0"}},
        {"a book listed twice adds no rows", "zo", {"Zoë 0", "ZOË 0", "zoo 2"}},
        {"only ASCII letters are folded", "zoë", {"Zoë 0"}},
        // The second "read" is one of the first 20 matches: 19 rows, and
        // the 21st match ends the search.
        {"twenty matches with repeats counted", "re", firstTwenty},
        {"the cap runs across books",
         "st",
         {"stand 0", "star 0", "start 0", "state 0", "stay 0", "steal 0", "step 0", "stick 0",
          "still 0", "stone 0", "stop 0", "stamp 2", "store 2", "storm 2", "story 2", "stove 2",
          "straw 2", "stream 2"}},
        {"a book broken part way keeps the records before the break",
         "broken",
         {"broken1 4", "broken2 4"}},
        {"escapes are read", "CAFé au", {"Café au lait 0"}},
        {"a headword of its own with escapes", "say \"", {"say \"hi\" 0"}},
        {"the last of two \"A\"", "second", {"second 0"}},
        {"a record whose last \"A\" is no text is none", "kept", {}},
        {"an escaped key names \"A\" too", "escaped", {"escaped key 0"}},
        {"a query beginning with a non-ASCII character takes no prefix search", "über", {}},
        {"nothing for an empty query", "", {}},
        {"a missing book, one that is no array and one with a byte-order mark give nothing",
         "not",
         {}},
        {"a book that breaks off gives nothing", "cut", {}},
    };
    Fixture f;
    for (const Case& c : cases) EXPECT_EQ(f.rowsOf(c.query), c.rows) << c.rule;
}

TEST(LookupIndex, RedPartIsTheHeadwordsOwnBytes) {
    Fixture f;
    std::vector<std::string> red;
    for (const LookupRow& r : f.search("aPp")) red.push_back(r.word->A.substr(0, r.redBytes));
    EXPECT_EQ(red, (std::vector<std::string>{"app", "App", "APP", "app", "app"}));
    ASSERT_EQ(f.search("caf").size(), 2u);
    EXPECT_EQ(f.search("café")[0].redBytes, std::string("café").size());
    // A query cut inside a character (no keyboard types one) still matches
    // byte by byte; the red part stops before the cut character.
    std::vector<LookupRow> cut = f.search("caf\xC3");
    // The query has four bytes, and 0xC3 is the first of the two bytes of "é", so both headwords
    // match. literal::scan would report 4 red bytes here, so such a query cannot go through
    // expectSameRows.
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0].redBytes, 3u);
}

TEST(LookupIndex, RowsCarryTheWholeRecordOfTheirBook) {
    Fixture f;
    std::vector<LookupRow> rows = f.search("apple");
    // "apple", "Apple" and "APPLE pie"; the later "apple" records of both books are repeats, so
    // row 0 is the first record, the one with all the fields.
    ASSERT_EQ(rows.size(), 3u);
    const app::WordRecord& w = *rows[0].word;
    EXPECT_EQ(w.Unit, app::UnitValue(std::string("1-1")));
    EXPECT_EQ(w.title0, "1-1 水果");
    EXPECT_EQ(w.No, 1);
    EXPECT_EQ(w.B, "ˋæpḷ");
    EXPECT_EQ(w.s[0], "An *apple* a day.\nKeeps the doctor away.");
    EXPECT_EQ(w.ss[0], "一天一蘋果。");
    // Each search makes records of its own.
    EXPECT_NE(f.search("apple")[0].word, rows[0].word);
}

namespace {

// Puts a new version of a book in place as the sync does: a new file renamed
// over the old one.
void replaceBook(const Harness& h, const std::string& title, const std::string& text) {
    h.writeDocument("data/new.tmp", text);
    // The rename puts another file at the path and leaves the bytes of the old one alone, unlike a
    // write in place.
    std::filesystem::rename(h.documentsDir() / "data/new.tmp",
                            h.documentsDir() / ("data/" + title + ".json"));
}

size_t logged(const Harness& h, const std::string& line) {
    return static_cast<size_t>(
        std::count(h.system.logLines.begin(), h.system.logLines.end(), line));
}

}  // namespace

TEST(LookupIndex, ReadsAgainOnlyTheBooksWhoseFileChanged) {
    Fixture f;
    EXPECT_EQ(logged(f.h, "Book not found: 缺檔"), 1u);
    EXPECT_EQ(logged(f.h, "Could not read book: 壞檔"), 1u);
    replaceBook(f.h, "進階 二", bookOf({word("zebra", "(n.) 新的斑馬")}));
    // Until the next refresh the rows come from the file that was indexed.
    ASSERT_EQ(f.search("zebra").size(), 1u);
    EXPECT_EQ(f.search("zebra")[0].word->C, "(n.) 斑馬");
    f.index.refresh(*f.h.app, titles());
    ASSERT_EQ(f.search("zebra").size(), 1u);
    EXPECT_EQ(f.search("zebra")[0].word->C, "(n.) 新的斑馬");
    // Only the first book still has "st" words: 12 matches less the repeated "stand".
    EXPECT_EQ(f.rowsOf("st").size(), 11u);
    // The unchanged file that is no book was not read again; the missing one
    // is looked for again.
    EXPECT_EQ(logged(f.h, "Could not read book: 壞檔"), 1u);
    EXPECT_EQ(logged(f.h, "Book not found: 缺檔"), 2u);
}

TEST(LookupIndex, FollowsTheListOfTitles) {
    Fixture f;
    // Positions follow the new list: "進階 二" moves from 2 to 1, and its "apple" shows now that the
    // first book's no longer comes before it.
    f.index.refresh(*f.h.app, {"雜項", "進階 二"});
    EXPECT_EQ(f.rowsOf("apple"), (std::vector<std::string>{"apple 1"}));
    EXPECT_EQ(f.search("apple")[0].word->C, "(n.) 蘋果 二");
    EXPECT_EQ(f.rowsOf("  two"), (std::vector<std::string>{"  two  spaces  0"}));
    f.index.refresh(*f.h.app, {});
    EXPECT_TRUE(f.search("a").empty());
    EXPECT_EQ(f.index.size(), 0u);
}

TEST(LookupIndex, ABookRewrittenInPlaceBeforeARefreshStillGivesItsHeadwords) {
    Fixture f;
    // The app never does this; an outside program could.
    f.h.writeDocument("data/基礎 一.json", "[\"short\"]");
    // Only headwords are checked, since the other fields of these records are no longer in the
    // file.
    std::vector<LookupRow> rows = f.search("app");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].word->A, "apple");
    f.index.refresh(*f.h.app, titles());
    // The string "short" is no record, so the first book now gives nothing and the second book's
    // "apple" comes up.
    EXPECT_EQ(f.rowsOf("app"), (std::vector<std::string>{"apple 2"}));
}
