/*
 * Exercises how content reaches the documents folder: the copy out of the bundle at start, then
 * the sync that asks a server for version.json and for files it lists. Tests build folders on disk
 * or script answers with CannedServer, then construct a Harness, which starts the app unless told
 * not to, so the options must be complete before it. Results are read back from the documents, the
 * request list and the system log. The network part runs while the test goes on, so its results
 * are awaited, and a fixed pause gives unwanted requests time to show up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "core/catalogue.h"
#include "core/wordBook.h"
#include "lib/contentCopy.h"
#include "lib/downloadData.h"
#include "shell/startup.h"
#include "support/cannedServer.h"
#include "support/harness.h"

using testing_support::CannedServer;
using testing_support::Harness;
using testing_support::HarnessOptions;
using json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

// A folder of content files with their catalogue, as the bundle's data/ or
// the content server's folder holds them.
class ContentFolder {
public:
    // The process id keeps parallel test processes apart, but two folders alive at once in one
    // process need different names. A folder left under the same name is wiped first, so a test
    // starts from an empty one.
    explicit ContentFolder(const std::string& name)
        : root_(fs::temp_directory_path() /
                ("lexicon-content-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    ~ContentFolder() { fs::remove_all(root_); }

    // Adds a file and its catalogue entry.
    ContentFolder& add(const std::string& file, double version, const std::string& body = "[]") {
        write(file, body);
        // The version is a double, so 1 is written to the catalogue as 1.0; an entry made through
        // entry() with an integer is written as 1.
        catalogue_.push_back({{"檔名", file}, {"版本", version}});
        return *this;
    }
    ContentFolder& entry(json e) {
        catalogue_.push_back(std::move(e));
        return *this;
    }
    void write(const std::string& file, const std::string& body) {
        fs::create_directories((root_ / file).parent_path());
        std::ofstream(root_ / file, std::ios::binary) << body;
    }
    // Writes the catalogue as version.json (or a given body).
    std::string finish(std::optional<std::string> body = std::nullopt) {
        write("version.json", body.value_or(catalogue_.dump()));
        return root_.string();
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
    // Starts as an array so that a folder without entries writes [] and not null.
    json catalogue_ = json::array();
};

// A bundle whose data/ holds the given content.
struct FixtureBundle {
    explicit FixtureBundle(const std::string& name) : folder(name + "-bundle") {}
    ContentFolder& data() { return folder; }
    // Content is first written flat in the root, then the files, version.json among them, are
    // moved into data/. The returned path is the root above data/, and it is good only while this
    // object lives, because the folder's destructor deletes the tree.
    std::string finish() {
        fs::path data = folder.root() / "data";
        folder.finish();
        fs::create_directories(data);
        for (auto& e : fs::directory_iterator(folder.root()))
            if (e.is_regular_file()) fs::rename(e.path(), data / e.path().filename());
        return folder.root().string();
    }
    ContentFolder folder;
};

// Gives the paths asked for below /english/, in log order and still percent-encoded. "GET
// /english/" is 13 characters, so "GET /english/version.json" becomes "version.json".
std::vector<std::string> contentRequests(Harness& h) {
    std::vector<std::string> out;
    for (const auto& line : h.server->requestLog())
        if (line.rfind("GET /english/", 0) == 0) out.push_back(line.substr(13));
    return out;
}

// Waits until at least the given number of content requests, catalogue included, has been logged;
// one newer book makes 2. The second wait has a condition that is never true and so just lets 300
// ms pass, in which a surplus request can still appear for a caller that then checks the exact
// count.
bool synced(Harness& h, size_t requests) {
    bool got = h.waitFor([&] { return contentRequests(h).size() >= requests; });
    h.waitFor([] { return false; }, 300);  // let the answers land
    return got;
}

TEST(ContentCopy, FirstStartOfflineCopiesEverythingAndRecordsTheShippedVersions) {
    FixtureBundle bundle("first");
    bundle.data().add("Book A.json", 1, R"([{"A":"apple"}])").add("Book B.json", 2);
    bundle.data().add("parts_of_speech.json", 1, "{}");
    HarnessOptions o;
    o.bundleDir = bundle.finish();
    Harness h(o);
    EXPECT_EQ(h.document("data/Book A.json"), R"([{"A":"apple"}])");
    EXPECT_TRUE(h.document("data/version.json").has_value());
    EXPECT_EQ(h.document("version_Book A"), "1");
    EXPECT_EQ(h.document("version_Book B"), "2");
    EXPECT_EQ(h.document("version_parts_of_speech"), "1");
    // Offline, the sync ends in this log line. It is awaited because the request fails in its own
    // time, whereas the copied documents are there once the Harness is built.
    ASSERT_TRUE(h.waitFor([&] {
        for (const auto& l : h.system.logLines)
            if (l.rfind("Network error - download failed: ", 0) == 0) return true;
        return false;
    }));
}

// The login screen needs none of the content, so its first frame does not
// wait for the copy's synced writes or the catalogue request.
TEST(ContentCopy, CopyAndSyncWaitForTheFirstFrame) {
    HarnessOptions o;
    o.server = true;
    o.start = false;
    Harness h(o);
    app::runStartup(*h.app);
    EXPECT_EQ(h.scene(), "loginPage");
    h.waitFor([] { return false; }, 200);
    EXPECT_FALSE(h.document("data/version.json").has_value());
    EXPECT_TRUE(contentRequests(h).empty());

    // The copy is done by the time this call returns, as the next check does not wait; the request
    // goes out in its own time and is awaited.
    h.engine->firstFrameShown();
    EXPECT_TRUE(h.document("data/version.json").has_value());
    EXPECT_TRUE(synced(h, 1));
    EXPECT_EQ(contentRequests(h).front(), "version.json");
}

TEST(ContentCopy, ASecondStartReplacesNothingFromTheBundle) {
    FixtureBundle bundle("second");
    bundle.data().add("Book A.json", 3, "[1]");
    HarnessOptions o;
    o.bundleDir = bundle.finish();
    auto documents = fs::temp_directory_path() / ("lexicon-second-" + std::to_string(::getpid()));
    fs::remove_all(documents);
    // The test names the documents folder itself so that both Harness objects use the same one.
    // The blocks make the first app end before the second begins.
    o.documentsDir = documents;
    {
        Harness first(o);
        first.writeDocument("data/Book A.json", "[2]");  // a newer book from the server
        // The record must rise along with the book: the bundle still ships version 3, and the
        // second start has to leave both the [2] and the 4 alone.
        first.app->saveRecord("version_Book A", 4);
    }
    {
        Harness second(o);
        EXPECT_EQ(second.document("data/Book A.json"), "[2]");
        EXPECT_EQ(second.document("version_Book A"), "4");
    }
    fs::remove_all(documents);
}

TEST(ContentCopy, AFileMissingFromTheBundleGetsNoVersion) {
    FixtureBundle bundle("missing");
    bundle.data().add("Here.json", 2);
    bundle.data().entry({{"檔名", "Gone.json"}, {"版本", 5}});
    // Resolved from data/, this path would land on memory.json in the documents folder itself, the
    // place checked below.
    bundle.data().entry({{"檔名", "../memory.json"}, {"版本", 5}});
    HarnessOptions o;
    o.bundleDir = bundle.finish();
    Harness h(o);
    EXPECT_EQ(h.document("version_Here"), "2");
    EXPECT_FALSE(h.document("version_Gone").has_value());
    EXPECT_FALSE(fs::exists(h.documentsDir() / "memory.json"));
}

// A catalogue name longer than a file name may be: the file system refuses
// it, so every reader of the catalogue skips it as it skips a path.
TEST(ContentCopy, ANameTheFileSystemRefusesIsSkippedByTheCopyTheSyncAndTheHomeList) {
    // Makes 305 bytes, beyond the 255 that common file systems allow for one name.
    const std::string tooLong = std::string(300, 'x') + ".json";
    const std::string catalogue =
        json::array({{{"檔名", tooLong}, {"版本", 2}}, {{"檔名", "Kept.json"}, {"版本", 2}}})
            .dump();
    FixtureBundle bundle("toolong");
    bundle.data().add("Kept.json", 2, R"([{"A":"kept"}])");
    bundle.data().entry({{"檔名", tooLong}, {"版本", 2}});
    CannedServer canned({{"/english/version.json", {200, catalogue}}});
    HarnessOptions o;
    o.settings["contentHost"] = canned.baseUrl();
    o.bundleDir = bundle.finish();
    Harness h(o);
    EXPECT_EQ(h.document("version_Kept"), "2");
    EXPECT_TRUE(h.document("data/version.json").has_value());
    // The bundled catalogue has its entries in the other order and writes the version of Kept.json
    // as 2.0, so equality here proves that the served text has replaced it.
    ASSERT_TRUE(h.waitFor([&] { return h.document("data/version.json") == catalogue; }));
    h.waitFor([] { return false; }, 300);
    EXPECT_EQ(canned.paths(), std::vector<std::string>{"GET /english/version.json"});
    h.app->saveRecord("myClass", "A1");
    EXPECT_EQ(app::classBookTitles(*h.app), std::vector<std::string>{"Kept"});
    const auto& log = h.system.logLines;
    EXPECT_NE(std::find(log.begin(), log.end(), "Skipped unsafe file name: " + tooLong), log.end());
}

// A name's version record is a file too, named "version_" and the name
// without ".json": three bytes longer. A ".json" name of 253 to 255 bytes
// fits data/ but its record does not, so its version would read "0" for ever
// and the book be fetched at every start: it is skipped like a name too long.
TEST(ContentCopy, ANameWhoseVersionRecordTheFileSystemRefusesIsSkippedToo) {
    FixtureBundle bundle("longrecord");
    json served = json::array();
    std::map<std::string, testing_support::CannedAnswer> answers;
    std::vector<std::string> names;
    for (size_t bytes = 250; bytes <= 255; ++bytes) {
        // Three digits, then bytes - 8 letters, then the five characters of ".json": for 250 that
        // is 3 + 242 + 5. The digits also keep the names distinct.
        names.push_back(std::to_string(bytes) + std::string(bytes - 8, 'b') + ".json");
        bundle.data().add(names.back(), 2, R"([{"A":"shipped"}])");
        served.push_back({{"檔名", names.back()}, {"版本", 3}});
        answers["/english/" + names.back()] = {200, R"([{"A":"served"}])"};
    }
    answers["/english/version.json"] = {200, served.dump()};
    CannedServer canned(answers);
    HarnessOptions o;
    o.settings["contentHost"] = canned.baseUrl();
    o.bundleDir = bundle.finish();
    Harness h(o);
    ASSERT_TRUE(h.waitFor([&] { return h.document("data/version.json") == served.dump(); }));
    h.waitFor([] { return false; }, 300);
    h.app->saveRecord("myClass", "A1");
    const std::vector<std::string> listed = app::classBookTitles(*h.app);
    const std::vector<std::string> requests = canned.paths();
    const auto& log = h.system.logLines;
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        // "version_" adds 8 bytes and dropping ".json" takes away 5. A name of 252 bytes gives a
        // record name of 255 and passes; 253 gives 256 and is skipped.
        const bool fits = name.size() + 3 <= 255;
        const bool skipped =
            std::find(log.begin(), log.end(), "Skipped unsafe file name: " + name) != log.end();
        const bool fetched =
            std::find(requests.begin(), requests.end(), "GET /english/" + name) != requests.end();
        EXPECT_EQ(skipped, !fits);
        EXPECT_EQ(fetched, fits);
        EXPECT_EQ(std::count(listed.begin(), listed.end(), app::bookTitle(name)), fits ? 1 : 0);
        if (fits) {
            EXPECT_EQ(h.document("data/" + name), R"([{"A":"served"}])");
            EXPECT_EQ(h.app->loadRecord(app::versionRecordKey(name)), "3");
        } else {
            EXPECT_FALSE(h.document("data/" + name).has_value()) << "not copied";
        }
    }
}

struct RuleCase {
    const char* recorded;  // nullptr: never recorded
    double server;
    bool fetched;
    const char* recordedAfter;
};

TEST(ContentSync, FetchesOnlyNewerOrUnrecordedFiles) {
    // A missing record is not the same as a low one: 0.5 is fetched when nothing is recorded, and
    // then recorded as "1", but is ignored when "1" is already there. Equal versions are not
    // fetched, and a lower server version does not replace the file.
    const RuleCase cases[] = {
        {nullptr, 3, true, "3"}, {nullptr, 1, true, "1"}, {nullptr, 0.5, true, "1"},
        {"2", 3, true, "3"},     {"2", 2, false, "2"},    {"2", 1, false, "2"},
        {"1", 1, false, "1"},    {"1", 0.5, false, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.recorded ? c.recorded : "none") + " -> " +
                     std::to_string(c.server));
        ContentFolder server("rule");
        server.add("Book.json", c.server, R"([{"A":"new"}])");
        HarnessOptions o;
        o.server = true;
        o.serverContentDir = server.finish();
        // The temporary bundle is destroyed at the end of this statement and its folder with it,
        // so the app is given a path to a folder that is gone and the bundle adds no content. The
        // documents and the server alone decide the result.
        o.bundleDir = FixtureBundle("rule").finish();
        // The old book is put in place either way, so it is the record and not the file's presence
        // that decides the fetch.
        if (c.recorded) o.documents["version_Book"] = c.recorded;
        o.documents["data/Book.json"] = R"([{"A":"old"}])";
        Harness h(o);
        ASSERT_TRUE(synced(h, c.fetched ? 2 : 1));
        EXPECT_EQ(contentRequests(h).size(), c.fetched ? 2u : 1u);
        EXPECT_EQ(h.document("data/Book.json"),
                  c.fetched ? R"([{"A":"new"}])" : R"([{"A":"old"}])");
        EXPECT_EQ(h.document("version_Book"), c.recordedAfter);
    }
}

TEST(ContentSync, ANewBookIsFetchedOnceAndTheCatalogueStored) {
    ContentFolder server("newbook");
    server.add("新書 第一冊.json", 1, R"([{"A":"new"}])");
    std::string dir = server.finish();
    HarnessOptions o;
    o.server = true;
    o.serverContentDir = dir;
    o.bundleDir = FixtureBundle("newbook").finish();
    auto documents = fs::temp_directory_path() / ("lexicon-newbook-" + std::to_string(::getpid()));
    fs::remove_all(documents);
    o.documentsDir = documents;
    {
        Harness h(o);
        ASSERT_TRUE(synced(h, 2));
        // The space precedes the first full stop, so it travels as a plus sign; the stored
        // document and its record keep the name unencoded.
        EXPECT_EQ(contentRequests(h)[1], "%E6%96%B0%E6%9B%B8+%E7%AC%AC%E4%B8%80%E5%86%8A.json");
        EXPECT_EQ(h.document("data/新書 第一冊.json"), R"([{"A":"new"}])");
        EXPECT_EQ(h.document("version_新書 第一冊"), "1");
        EXPECT_EQ(json::parse(*h.document("data/version.json")).size(), 1u);
    }
    {
        Harness again(o);
        ASSERT_TRUE(synced(again, 1));
        EXPECT_EQ(contentRequests(again).size(), 1u) << "version 1 is not fetched again";
    }
    fs::remove_all(documents);
}

// Up to the first full stop a space becomes +, an apostrophe %27, and Chinese characters the
// percent codes of their UTF-8 bytes. The split is at the first full stop, not the last, so
// "x.tar.gz" has "x" as its first part.
TEST(ContentSync, NamesAreEncodedBeforeTheirFirstFullStop) {
    EXPECT_EQ(app::contentFileUrl("B/", "Unit 1.json"), "B/Unit+1.json");
    EXPECT_EQ(app::contentFileUrl("B/", "中 文.json"), "B/%E4%B8%AD+%E6%96%87.json");
    EXPECT_EQ(app::contentFileUrl("B/", "it's.png"), "B/it%27s.png");
    EXPECT_EQ(app::contentFileUrl("B/", "x.tar.gz"), "B/x.tar.gz");
}

TEST(ContentSync, TheRestOfANameIsSentAsItStandsButForWhatAPathCannotHold) {
    struct Case {
        const char* name;
        const char* url;
    };
    // In the rest a space is %20 and not +, since a + there is left as a literal: "Unit 1.v2
    // (new)+1.json" shows all three forms. # and ? would end the path and % would start an escape,
    // so they are encoded. A name without a full stop is treated wholly as a first part.
    const Case cases[] = {
        {"Unit 1.v2 (new)+1.json", "B/Unit+1.v2%20(new)+1.json"},
        {"a.b'c;d=e,f!g$h&i*j:k@l~m_n-o.json", "B/a.b'c;d=e,f!g$h&i*j:k@l~m_n-o.json"},
        {"a.b#c?d%e\\f\"g.json", "B/a.b%23c%3Fd%25e%5Cf%22g.json"},
        {"書.第一冊.json", "B/%E6%9B%B8.%E7%AC%AC%E4%B8%80%E5%86%8A.json"},
        {"a.b\tc.json", "B/a.b%09c.json"},
        {"no full stop", "B/no+full+stop"},
    };
    for (const Case& c : cases) EXPECT_EQ(app::contentFileUrl("B/", c.name), c.url) << c.name;
}

TEST(ContentSync, AFileWhoseNameHoldsASpaceAfterItsFirstFullStopArrives) {
    ContentFolder server("pathrest");
    server.add("Book.v2 (new).json", 1, R"([{"A":"new"}])");
    HarnessOptions o;
    o.server = true;
    o.serverContentDir = server.finish();
    o.bundleDir = FixtureBundle("pathrest").finish();
    Harness h(o);
    ASSERT_TRUE(synced(h, 2));
    EXPECT_EQ(contentRequests(h)[1], "Book.v2%20(new).json");
    EXPECT_EQ(h.document("data/Book.v2 (new).json"), R"([{"A":"new"}])");
    // The record's name drops just the final ".json", so the earlier full stop stays in it.
    EXPECT_EQ(h.document("version_Book.v2 (new)"), "1");
}

struct BadCatalogueCase {
    const char* name;
    int status;
    const char* body;
};

TEST(ContentSync, ABadCatalogueChangesNothing) {
    // The 404 carries a well-formed catalogue with a newer version, so its status alone must stop
    // it. The object has the right keys but is no array, and the empty body arrives with status
    // 200.
    const BadCatalogueCase cases[] = {
        {"404", 404, R"([{"檔名":"Book.json","版本":9}])"},
        {"html", 200, "<html><body>error</body></html>"},
        {"object", 200, R"({"檔名":"Book.json","版本":9})"},
        {"empty", 200, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CannedServer canned(c.status, c.body);
        HarnessOptions o;
        o.settings["contentHost"] = canned.baseUrl();
        o.bundleDir = FixtureBundle(c.name).finish();
        o.documents["data/version.json"] = "[]";
        o.documents["version_Book"] = "1";
        Harness h(o);
        ASSERT_TRUE(h.waitFor([&] { return !canned.paths().empty(); }));
        // The request list shows that the server was asked, not that the app has dealt with the
        // answer, so a pause comes before the checks that nothing changed.
        h.waitFor([] { return false; }, 300);
        EXPECT_EQ(canned.paths().size(), 1u) << "no file is fetched";
        EXPECT_EQ(h.document("data/version.json"), "[]");
        EXPECT_EQ(h.document("version_Book"), "1");
        EXPECT_NE(std::find(h.system.logLines.begin(), h.system.logLines.end(), "json not exist!"),
                  h.system.logLines.end());
    }
}

TEST(ContentSync, AFailedOrInvalidDownloadKeepsTheOldFileAndItsRecord) {
    const std::string catalogue = R"([{"檔名":"Book.json","版本":5}])";
    struct Case {
        const char* name;
        testing_support::CannedAnswer book;
    };
    // The fetch is due in each case, since the catalogue lists 5 against a recorded 2. The body
    // with two arrays begins with a valid one, so it has to be judged to its end; the error object
    // behind a byte-order mark must be refused just as without the mark.
    const Case cases[] = {
        {"500", {500, R"(["new"])"}},
        {"404", {404, R"(["new"])"}},
        {"not json", {200, "<html>oops</html>", "text/html"}},
        {"cut short", {200, R"(["new", "and", "more", "words"])", "application/json", true}},
        // JSON, but no book: the unit list would open it empty.
        {"an error object", {200, R"({"error":"maintenance"})"}},
        {"a byte-order mark and an error object", {200, "\xEF\xBB\xBF{\"error\":1}"}},
        {"two arrays", {200, R"(["new"]["more"])"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CannedServer canned(
            {{"/english/version.json", {200, catalogue}}, {"/english/Book.json", c.book}});
        HarnessOptions o;
        o.settings["contentHost"] = canned.baseUrl();
        o.bundleDir = FixtureBundle(std::string("bad-") + c.name).finish();
        o.documents["data/Book.json"] = R"(["old"])";
        o.documents["version_Book"] = "2";
        Harness h(o);
        ASSERT_TRUE(h.waitFor([&] { return canned.paths().size() >= 2; }));
        h.waitFor([] { return false; }, 300);
        EXPECT_EQ(h.document("data/Book.json"), R"(["old"])");
        EXPECT_EQ(h.document("version_Book"), "2") << "so the next start fetches it again";
        // The catalogue is stored although its book failed, so it does not tell which version of a
        // book the device holds; the version record does.
        EXPECT_EQ(h.document("data/version.json"), catalogue);
        for (auto& e : fs::directory_iterator(h.documentsDir() / "data"))
            EXPECT_EQ(e.path().extension(), ".json") << "no temporary left: " << e.path();
    }
}

// A body that decodes as a book but holds no word record would leave the
// book with no units until the server's version rises again: it is refused
// and logged. One word among other elements is enough; the part-of-speech
// map, no book, keeps its own rule.
TEST(ContentSync, ABookWithoutAWordRecordIsRefusedAndLogged) {
    const std::string catalogue =
        R"([{"檔名":"Book.json","版本":5},{"檔名":"parts_of_speech.json","版本":5}])";
    struct Case {
        const char* book;
        bool stored;
    };
    // A word record is an object whose "A" is a string with at least one character: "" and 7 fail,
    // and a "C" alone is not enough. The number 1 beside a good record does no harm.
    const Case cases[] = {
        {"[]", false},
        {"[1,2,3]", false},
        {R"([{"error":"x"}])", false},
        {R"([{"A":""},{"A":7},{"C":"沒有字"}])", false},
        {R"([1,{"A":"new"}])", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book);
        // The part-of-speech map is served as [], which would be refused as a book, so its arrival
        // shows that the rule about words is not applied to it.
        CannedServer canned({{"/english/version.json", {200, catalogue}},
                             {"/english/Book.json", {200, c.book}},
                             {"/english/parts_of_speech.json", {200, "[]"}}});
        HarnessOptions o;
        o.settings["contentHost"] = canned.baseUrl();
        o.bundleDir = FixtureBundle("no-words").finish();
        o.documents["data/Book.json"] = R"([{"A":"old"}])";
        o.documents["version_Book"] = "2";
        o.documents["data/parts_of_speech.json"] = R"({"old":"n."})";
        o.documents["version_parts_of_speech"] = "2";
        Harness h(o);
        // The record of 5 shows that the map has been stored; the book's answer may come at
        // another moment, so three requests and a pause are awaited too.
        ASSERT_TRUE(h.waitFor([&] { return h.document("version_parts_of_speech") == "5"; }));
        ASSERT_TRUE(h.waitFor([&] { return canned.paths().size() >= 3; }));
        h.waitFor([] { return false; }, 300);
        EXPECT_EQ(h.document("data/parts_of_speech.json"), "[]");
        const auto& log = h.system.logLines;
        const bool refused =
            std::find(log.begin(), log.end(),
                      "Download refused (a book without words): Book.json") != log.end();
        if (c.stored) {
            EXPECT_EQ(h.document("data/Book.json"), c.book);
            EXPECT_EQ(h.document("version_Book"), "5");
            EXPECT_FALSE(refused);
        } else {
            EXPECT_EQ(h.document("data/Book.json"), R"([{"A":"old"}])");
            EXPECT_EQ(h.document("version_Book"), "2");
            EXPECT_TRUE(refused);
        }
    }
}

// The sync and the unit list judge a book alike: what one stores, the other
// opens with its words.
TEST(ContentSync, ABookWithAByteOrderMarkIsStoredAndOpensWithItsWords) {
    const std::string book =
        "\xEF\xBB\xBF"
        R"([{"Unit": 1, "\u0041": "marked", "C": "有標記"}])";
    CannedServer canned({{"/english/version.json", {200, R"([{"檔名":"Book.json","版本":5}])"}},
                         {"/english/Book.json", {200, book}}});
    HarnessOptions o;
    o.settings["contentHost"] = canned.baseUrl();
    o.bundleDir = FixtureBundle("bom").finish();
    o.documents["data/Book.json"] = R"([{"Unit": 1, "A": "old"}])";
    o.documents["version_Book"] = "2";
    Harness h(o);
    ASSERT_TRUE(h.waitFor([&] { return h.document("version_Book") == "5"; }));
    EXPECT_EQ(h.document("data/Book.json"), book);
    app::BookUnits units = app::openWordBook(*h.app, "Book");
    ASSERT_EQ(units.size(), 1u);
    ASSERT_EQ(units.unit(0).size(), 1u);
    EXPECT_EQ(units.unit(0)[0]->A, "marked");
    EXPECT_EQ(units.unit(0)[0]->C, "有標記");
}

TEST(ContentSync, UnsafeAndRepeatedNamesAreNotFetched) {
    // Of these entries just Unit 1.json is usable: the others are paths, a name that is a number,
    // an entry without a version and the catalogue itself. Of the two equal names the first
    // counts, hence one request and a record of 2, not 3.
    const std::string catalogue =
        R"([{"檔名":"../memory.json","版本":2},{"檔名":"a/b.json","版本":2},)"
        R"({"檔名":"Unit 1.json","版本":2},{"檔名":"Unit 1.json","版本":3},{"檔名":7,"版本":2},)"
        R"({"檔名":"NoVersion.json"},{"檔名":"version.json","版本":9}])";
    CannedServer canned({{"/english/version.json", {200, catalogue}},
                         {"/english/Unit+1.json", {200, R"([{"A":"unit"}])"}}});
    HarnessOptions o;
    o.settings["contentHost"] = canned.baseUrl();
    o.bundleDir = FixtureBundle("unsafe").finish();
    Harness h(o);
    ASSERT_TRUE(h.waitFor([&] { return h.document("data/Unit 1.json").has_value(); }));
    h.waitFor([] { return false; }, 300);
    EXPECT_EQ(canned.paths(),
              (std::vector<std::string>{"GET /english/version.json", "GET /english/Unit+1.json"}));
    EXPECT_EQ(h.document("version_Unit 1"), "2");
    // The catalogue that lists itself is fetched once, as the catalogue.
    EXPECT_EQ(h.document("data/version.json"), catalogue);
    EXPECT_FALSE(h.document("version_version.json"));
    EXPECT_FALSE(fs::exists(h.documentsDir() / "memory.json"));
    EXPECT_FALSE(fs::exists(h.documentsDir() / "data" / "a"));
}

}  // namespace
