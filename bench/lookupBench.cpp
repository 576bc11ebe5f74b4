// The word lookup over a class of 10 books of 10,000 words each (100,000
// headwords, records like the shipped books'), as fractions of one frame at
// 30 frames per second:
// - a keystroke (budget: 0.5 ms, 0.015 of a frame, the rows' records
//   included) for no match, a one-letter query and a query that only the last
//   book matches, against the full scan that the lookup's description gives
//   (budget: 20 times faster on no match) and against an SQLite table indexed
//   on the same key and queried by a prefix range; and alone;
// - the first entry, which indexes every book from its file and saves the
//   index file (budget: 1 frame), beside the full decoding of every book that the description's
//   pool needs; the re-entry with no book changed (budget: 0.1 of a frame);
// - the search of the meanings, and the word pool that it reads;
// - the screen dic built with those books: on the first entry after a
//   restart, from the index file (budget: 0.3 of a frame on one core), on the
//   first entry ever, which saves that file (budget: 1 frame), and on a later
//   entry of the run (budget: 0.1 of a frame).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "../tests/lookup/literalScan.h"
#include "core/bookRecords.h"
#include "core/files.h"
#include "core/prefixSearch.h"
#include "core/wordPool.h"
#include "frameFraction.h"
#include "lookup/lookupIndex.h"
#include "lookup/lookupIndexFile.h"
#include "lookup/meaningSearch.h"
#include "support/harness.h"

namespace {

const int kBooks = 10;
const int kWords = 10000;
const int kUnitWords = 50;
// Only the last book has headwords that begin with this.
const char* kLastBookPrefix = "vox";

std::string bookTitle(int b) {
    return "高中進階單字 第" + std::to_string(b + 1) + "冊";
}

std::vector<std::string> titles() {
    std::vector<std::string> out;
    for (int b = 0; b < kBooks; ++b) out.push_back(bookTitle(b));
    return out;
}

// Made-up headwords of two or three syllables; a few capitalised, a few
// phrases of two words. None begins with "vox".
std::string headword(std::mt19937& random) {
    static const char* onsets[] = {"b",  "br", "c", "ch", "d",  "f", "g",  "gr", "h",
                                   "j",  "k",  "l", "m",  "n",  "p", "pl", "r",  "s",
                                   "sh", "st", "t", "th", "tr", "v", "w",  "sp", "qu"};
    static const char* vowels[] = {"a", "e", "i", "o", "u", "ea", "ou", "ai"};
    static const char* codas[] = {"", "", "n", "r", "t", "st", "ck", "ll", "ng", "m"};
    auto pick = [&](const auto& list) {
        return std::string(list[random() % (sizeof(list) / sizeof(list[0]))]);
    };
    auto word = [&] {
        std::string w;
        for (int s = 0, n = 2 + static_cast<int>(random() % 2); s < n; ++s)
            w += pick(onsets) + pick(vowels) + pick(codas);
        return w;
    };
    std::string w = word();
    if (random() % 20 == 0) w[0] = static_cast<char>(w[0] - 'a' + 'A');
    if (random() % 20 == 0) w += " " + word();
    return w;
}

// One book as the shipped books are written: indented, one to four examples
// with their translations, a unit title on each unit's first record.
std::string book(int b) {
    std::mt19937 random(static_cast<unsigned>(b + 1));
    nlohmann::json records = nlohmann::json::array();
    for (int i = 0; i < kWords; ++i) {
        std::string w = headword(random);
        if (b == kBooks - 1 && i % 250 == 7) w = kLastBookPrefix + w;
        const int unit = i / kUnitWords + 1;
        nlohmann::json r = {{"Unit", unit},
                            {"No", i + 1},
                            {"A", w},
                            {"B", "ˋ" + w.substr(0, 4) + "ɪŋ"},
                            {"C", "(n.) 字彙" + std::to_string(i % 97) + "；詞彙"}};
        if (i % kUnitWords == 0) {
            r["title0"] = "第" + std::to_string(unit) + "課";
            r["title"] = "生活與學習";
        }
        for (int k = 1; k <= 1 + i % 4; ++k) {
            r["s" + std::to_string(k)] = "We used the word *" + w + "* in class today.";
            r["ss" + std::to_string(k)] = "我們今天在課堂上用了這個單字。";
        }
        records.push_back(std::move(r));
    }
    return records.dump(2);
}

// The class's books written once into the documents folder of a harness.
struct BigClass {
    BigClass() : h(options()) {
        for (int b = 0; b < kBooks; ++b) {
            std::string text = book(b);
            bytes += text.size();
            h.writeDocument("data/" + bookTitle(b) + ".json", text);
        }
    }
    static testing_support::HarnessOptions options() {
        testing_support::HarnessOptions o;
        o.start = false;
        return o;
    }
    std::string path(int b) const {
        return (h.documentsDir() / ("data/" + bookTitle(b) + ".json")).string();
    }
    testing_support::Harness h;
    size_t bytes = 0;
};

BigClass& bigClass() {
    static BigClass c;
    return c;
}

// The same headwords in an SQLite table with an index on the lookup's key,
// queried by the key's prefix range in the pool's order.
class SqliteLookup {
public:
    explicit SqliteLookup(const BigClass& c) {
        sqlite3_open(":memory:", &db_);
        sqlite3_exec(db_,
                     "CREATE TABLE words(key BLOB, headword TEXT, book INTEGER, "
                     "position INTEGER, offset INTEGER, size INTEGER)",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO words VALUES(?, ?, ?, ?, ?, ?)", -1, &insert, nullptr);
        for (int b = 0; b < kBooks; ++b) {
            fds_.push_back(::open(c.path(b).c_str(), O_RDONLY | O_CLOEXEC));
            auto spans = app::recordSpans(*app::PaddedText::readFile(c.path(b)));
            for (size_t i = 0; i < spans->size(); ++i) {
                const app::RecordSpan& s = (*spans)[i];
                const std::string key = app::lowerAscii(s.A);
                sqlite3_bind_blob(insert, 1, key.data(), static_cast<int>(key.size()),
                                  SQLITE_TRANSIENT);
                sqlite3_bind_text(insert, 2, s.A.data(), static_cast<int>(s.A.size()),
                                  SQLITE_TRANSIENT);
                sqlite3_bind_int(insert, 3, b);
                sqlite3_bind_int64(insert, 4, static_cast<sqlite3_int64>(i));
                sqlite3_bind_int64(insert, 5, static_cast<sqlite3_int64>(s.offset));
                sqlite3_bind_int64(insert, 6, s.size);
                sqlite3_step(insert);
                sqlite3_reset(insert);
            }
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_exec(db_, "CREATE INDEX byKey ON words(key)", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db_,
                           "SELECT book, position, headword, offset, size FROM words "
                           "WHERE key >= ?1 AND key < ?2 ORDER BY book, position LIMIT 21",
                           -1, &query_, nullptr);
    }
    ~SqliteLookup() {
        sqlite3_finalize(query_);
        sqlite3_close(db_);
        for (int fd : fds_) ::close(fd);
    }

    std::vector<app::LookupRow> search(const std::string& typed) {
        std::vector<app::LookupRow> rows;
        const std::string low = app::lowerAscii(app::searchText(typed));
        // The smallest key above every key that begins with `low`.
        std::string high = low;
        while (!high.empty() && static_cast<unsigned char>(high.back()) == 0xFF) high.pop_back();
        if (high.empty())
            high.assign(low.size() + 1, '\xFF');
        else
            high.back() = static_cast<char>(high.back() + 1);
        sqlite3_bind_blob(query_, 1, low.data(), static_cast<int>(low.size()), SQLITE_STATIC);
        sqlite3_bind_blob(query_, 2, high.data(), static_cast<int>(high.size()), SQLITE_STATIC);
        struct Hit {
            int book;
            sqlite3_int64 position, offset, size;
            std::string headword;
        };
        std::vector<Hit> hits;
        int matches = 0;
        while (sqlite3_step(query_) == SQLITE_ROW && ++matches <= 20) {
            Hit hit{sqlite3_column_int(query_, 0), sqlite3_column_int64(query_, 1),
                    sqlite3_column_int64(query_, 3), sqlite3_column_int64(query_, 4),
                    reinterpret_cast<const char*>(sqlite3_column_text(query_, 2))};
            bool repeat = false;
            for (const Hit& h : hits) repeat = repeat || h.headword == hit.headword;
            if (!repeat) hits.push_back(std::move(hit));
        }
        sqlite3_reset(query_);
        for (const Hit& hit : hits) {
            auto text = app::PaddedText::readAt(fds_[static_cast<size_t>(hit.book)],
                                                static_cast<uint64_t>(hit.offset),
                                                static_cast<size_t>(hit.size));
            rows.push_back({app::decodeRecord(*text), static_cast<size_t>(hit.book),
                            static_cast<size_t>(hit.position), typed.size()});
        }
        return rows;
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* query_ = nullptr;
    std::vector<int> fds_;
};

double secondsOf(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const char* kQueries[] = {"qxz", "s", kLastBookPrefix};
const char* kQueryNames[] = {"no match", "one letter", "last book only"};

// Each iteration is one keystroke done three ways, in turns, so that drift in
// the machine's load falls on all alike. The iteration's time is the index's;
// the counters give the other two against it.
void BM_LookupKeystroke(benchmark::State& state) {
    BigClass& c = bigClass();
    const std::string query = kQueries[state.range(0)];
    state.SetLabel(kQueryNames[state.range(0)]);
    app::LookupIndex index;
    index.refresh(*c.h.app, titles());
    const std::vector<literal::PoolRecord> pool = literal::bookPool(*c.h.app, titles());
    SqliteLookup sqlite(c);
    double indexSeconds = 0, scanSeconds = 0, sqliteSeconds = 0;
    size_t rows = 0, scanRows = 0, sqliteRows = 0;
    for (auto _ : state) {
        double s = secondsOf([&] { rows = index.search(query).size(); });
        state.SetIterationTime(s);
        indexSeconds += s;
        scanSeconds += secondsOf([&] { scanRows = literal::scan(pool, query).size(); });
        sqliteSeconds += secondsOf([&] { sqliteRows = sqlite.search(query).size(); });
    }
    if (rows != scanRows || rows != sqliteRows || (query != "qxz" && rows == 0))
        state.SkipWithError("the three searches disagree");
    const double n = static_cast<double>(state.iterations());
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["frameFraction"] = indexSeconds / n / bench::kFrameSeconds;
    state.counters["scanOverIndex"] = scanSeconds / indexSeconds;
    state.counters["sqliteOverIndex"] = sqliteSeconds / indexSeconds;
}
// A fixed count: each iteration also runs the two slower searches.
BENCHMARK(BM_LookupKeystroke)
    ->DenseRange(0, 2)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

// Keystroke after keystroke with nothing in between: the index's data stays
// in the processor's caches, which the interleaved searches above flush.
void BM_LookupKeystrokeAlone(benchmark::State& state) {
    BigClass& c = bigClass();
    const std::string query = kQueries[state.range(0)];
    state.SetLabel(kQueryNames[state.range(0)]);
    app::LookupIndex index;
    index.refresh(*c.h.app, titles());
    bench::FrameFraction fraction;
    for (auto _ : state) fraction.time([&] { benchmark::DoNotOptimize(index.search(query)); });
    fraction.report(state);
}
BENCHMARK(BM_LookupKeystrokeAlone)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Every book is new to the index, and no index file is there: each
// iteration indexes the ten files and saves the index file.
void BM_LookupFirstEntry(benchmark::State& state) {
    BigClass& c = bigClass();
    const std::filesystem::path indexFile =
        c.h.documentsDir() / app::kCachesFolder / app::kLookupIndexFile;
    bench::FrameFraction fraction;
    size_t headwords = 0, booksIndexed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(indexFile);
        auto index = std::make_unique<app::LookupIndex>();
        state.ResumeTiming();
        fraction.time([&] { index->refresh(*c.h.app, titles()); });
        headwords = index->size();
        booksIndexed = index->booksIndexed();
        state.PauseTiming();
        index.reset();
        state.ResumeTiming();
    }
    if (headwords != static_cast<size_t>(kBooks * kWords) ||
        booksIndexed != static_cast<size_t>(kBooks))
        state.SkipWithError("not every headword was indexed from the books");
    state.counters["fileMiB"] = static_cast<double>(c.bytes) / (1 << 20);
    fraction.report(state);
}
BENCHMARK(BM_LookupFirstEntry)->Unit(benchmark::kMillisecond)->UseRealTime();

// Later entries: no book has changed since the index was built.
void BM_LookupReentry(benchmark::State& state) {
    BigClass& c = bigClass();
    app::LookupIndex index;
    index.refresh(*c.h.app, titles());
    bench::FrameFraction fraction;
    for (auto _ : state) fraction.time([&] { index.refresh(*c.h.app, titles()); });
    fraction.report(state);
}
BENCHMARK(BM_LookupReentry)->Unit(benchmark::kMicrosecond)->UseRealTime();

// What the description's pool costs at every entry: every book decoded.
void BM_LookupEntryFullDecode(benchmark::State& state) {
    BigClass& c = bigClass();
    bench::FrameFraction fraction;
    size_t records = 0;
    for (auto _ : state) {
        // A new version of each file, as the book decoder keeps the last one.
        state.PauseTiming();
        for (int b = 0; b < kBooks; ++b)
            std::filesystem::last_write_time(
                c.path(b), std::filesystem::last_write_time(c.path(b)) + std::chrono::seconds(1));
        state.ResumeTiming();
        fraction.time([&] { records = literal::bookPool(*c.h.app, titles()).size(); });
    }
    if (records != static_cast<size_t>(kBooks * kWords)) state.SkipWithError("books not decoded");
    fraction.report(state);
}
BENCHMARK(BM_LookupEntryFullDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

// The word pool's first use decodes every book into records.
void BM_WordPoolFirstUse(benchmark::State& state) {
    BigClass& c = bigClass();
    bench::FrameFraction fraction;
    for (auto _ : state) {
        auto pool = std::make_unique<app::WordPool>();
        fraction.time([&] { pool->books(*c.h.app, titles()); });
        state.PauseTiming();
        pool.reset();
        state.ResumeTiming();
    }
    fraction.report(state);
}
BENCHMARK(BM_WordPoolFirstUse)->Unit(benchmark::kMillisecond)->UseRealTime();

// A keystroke of the search of the meanings that finds nothing: every
// meaning of the pool is read.
void BM_MeaningSearchKeystroke(benchmark::State& state) {
    BigClass& c = bigClass();
    app::WordPool pool;
    const std::vector<app::PoolBook>& books = pool.books(*c.h.app, titles());
    bench::FrameFraction fraction;
    for (auto _ : state) fraction.time([&] { app::searchMeanings(books, "沒有這個"); });
    fraction.report(state);
}
BENCHMARK(BM_MeaningSearchKeystroke)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The class's catalogue and books in a documents folder that every app of
// the screen benchmarks starts on.
struct ScreenClass {
    ScreenClass() {
        BigClass& c = bigClass();
        nlohmann::json entries = nlohmann::json::array();
        for (const std::string& title : titles())
            entries.push_back({{"檔名", title + ".json"}, {"版本", 1}, {"權限", "A1"}});
        entries.push_back({{"檔名", "parts_of_speech.json"}, {"版本", 1}});
        c.h.writeDocument("data/version.json", entries.dump());
        c.h.writeDocument("myClass", "A1");
    }
    testing_support::HarnessOptions options() const {
        testing_support::HarnessOptions o;
        o.documentsDir = bigClass().h.documentsDir();
        return o;
    }
};

ScreenClass& screenClass() {
    static ScreenClass c;
    return c;
}

// The lookup screen as the home screen's menu opens it, with its rows for a
// letter, in a new app each iteration: its first entry after a restart
// (budget: 0.3 of a frame on one core), or with `cold`, the first entry ever,
// which indexes every book from its file and saves the index file (budget:
// no slower than indexing alone was).
void dicFirstEntry(benchmark::State& state, bool cold) {
    ScreenClass& c = screenClass();
    const std::filesystem::path indexFile =
        bigClass().h.documentsDir() / app::kCachesFolder / app::kLookupIndexFile;
    if (!cold) {
        testing_support::Harness h(c.options());
        h.engine->scenes().gotoScene("dic");
    }
    bench::FrameFraction fraction;
    size_t headwords = 0, booksIndexed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (cold) std::filesystem::remove(indexFile);
        auto h = std::make_unique<testing_support::Harness>(c.options());
        auto& scenes = h->engine->scenes();
        state.ResumeTiming();
        fraction.time([&] { scenes.gotoScene("dic"); });
        headwords = h->app->moduleState<app::LookupIndex>().size();
        booksIndexed = h->app->moduleState<app::LookupIndex>().booksIndexed();
        state.PauseTiming();
        h.reset();
        state.ResumeTiming();
    }
    if (headwords != static_cast<size_t>(kBooks * kWords))
        state.SkipWithError("not every headword was indexed");
    else if (booksIndexed != (cold ? static_cast<size_t>(kBooks) : 0))
        state.SkipWithError(cold ? "a book was not indexed from its file"
                                 : "a book was indexed again, not read from the index file");
    else if (!std::filesystem::is_regular_file(indexFile))
        state.SkipWithError("no index file was saved");
    fraction.report(state);
}

void BM_DicFirstEntry(benchmark::State& state) {
    dicFirstEntry(state, false);
}
BENCHMARK(BM_DicFirstEntry)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DicFirstEntryCold(benchmark::State& state) {
    dicFirstEntry(state, true);
}
BENCHMARK(BM_DicFirstEntryCold)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// Later entries of the run: the screen built afresh on an index that has
// every book already.
void BM_DicReentry(benchmark::State& state) {
    testing_support::Harness h(screenClass().options());
    auto& scenes = h.engine->scenes();
    scenes.gotoScene("dic");
    bench::FrameFraction fraction;
    for (auto _ : state) {
        fraction.time([&] {
            scenes.removeScene("dic");
            scenes.gotoScene("dic");
            scenes.releaseRemoved();
        });
    }
    if (h.app->moduleState<app::LookupIndex>().size() != static_cast<size_t>(kBooks * kWords))
        state.SkipWithError("not every headword was indexed");
    fraction.report(state);
}
BENCHMARK(BM_DicReentry)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
