// The school-server stand-in, spoken to over real HTTP with the committed
// accounts file and a small content folder of the test's own.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "schoolServer.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using school::Mode;
using school::Route;
using school::SchoolServer;

// Joined by the compiler from two string literals, so `LEXICON_SOURCE_DIR` must be defined as a
// quoted string.
const std::string kAccountsFile = LEXICON_SOURCE_DIR "/tools/school-server/accounts.json";

// The demo accounts as tools/school-server/README.md lists them.
struct DemoAccount {
    std::string account, password, name, regClass;
};
// These must agree with the committed accounts file. The third account contains a slash, a space,
// "?" and "#", which would split or cut short a URL if they went out unencoded.
const std::vector<DemoAccount> kDemoAccounts = {
    {"s1010101", "sail-A1-2020", "王小明", "A1"},
    {"s2020202", "sail-B2-2020", "陳美玲", "B2"},
    {"a/b c?#1", "sail-X-2020", "林志豪", "A1"},
};

// What the app does to an account before it goes into a path.
std::string encodeSegment(const std::string& text) {
    // Works byte by byte: letters, digits and "-._~" stay, and any other byte becomes "%" and two
    // hex digits, high half first. The third demo account turns into "a%2Fb%20c%3F%231", and each
    // Chinese character into three such groups, one per UTF-8 byte.
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The byte has to be unsigned. As a negative `char`, a UTF-8 byte would be invalid input for
    // `isalnum` and would index before the start of `hex`.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// GET on this path reads the registered device; POST with "/" and an id appended registers one.
std::string devicePath(const std::string& account) {
    return "/api/v1/english/user/user/" + encodeSegment(account) + "/deviceUUID";
}

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // Binary mode keeps the bytes as given, which matters for the "\r\n" in the picture. The
    // temporary stream closes at the end of the statement, so the file is complete when the
    // function returns.
    std::ofstream(path, std::ios::binary) << text;
}

// Parsing is told not to throw, and anything but a JSON object comes back as null. `contains` is
// false on null, so a test that must tell a missing key from a broken body also checks
// `is_object`. The result must hold a response, since it is dereferenced at once.
json objectOf(const httplib::Result& result) {
    json j = json::parse(result->body, nullptr, false);
    return j.is_object() ? j : json();
}

class SchoolServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        root_ = fs::temp_directory_path() /
                ("schoolServerTest-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        content_ = root_ / "content";
        writeFile(content_ / "version.json", "[]");
        writeFile(content_ / "Unit 1.json", R"({"unit":1})");
        writeFile(content_ / "中文書.json", R"({"book":"中文"})");
        writeFile(content_ / "books" / "b.json", R"({"book":"b"})");
        writeFile(content_ / "cover.png", "\x89PNG\r\n");
        // Lies beside the content folder, not in it, as the file that the path tests try to reach.
        writeFile(root_ / "secret.json", R"({"secret":true})");
        // A link's relative target is resolved from the link's own folder, so this one leads out
        // of the content folder to the file above.
        fs::create_symlink("../secret.json", content_ / "link.json");
        // Port 0 lets the system pick a free port, so clients must ask the server for its address.
        server_ = std::make_unique<SchoolServer>(
            SchoolServer::Options{kAccountsFile, content_.string(), 0});
        ASSERT_TRUE(server_->start());
    }

    void TearDown() override {
        // The server goes first, so it is no longer serving the folder when that is deleted.
        server_.reset();
        fs::remove_all(root_);
    }

    // Paths go out exactly as written: "+" and "%2F" stay as they are.
    httplib::Client client(int readTimeoutMs = 5000) {
        httplib::Client c(server_->baseUrl());
        c.set_url_encode(false);
        // The timeout is passed as whole seconds and the remaining microseconds: 300 ms becomes 0
        // and 300000, and 5000 ms becomes 5 and 0.
        c.set_read_timeout(readTimeoutMs / 1000, (readTimeoutMs % 1000) * 1000);
        return c;
    }

    httplib::Result login(const std::string& account, const std::string& password) {
        return client().Post("/api/v1/english/user/login", {{"Accept-Language", "en-US"}},
                             json{{"account", account}, {"password", password}}.dump(),
                             "application/json");
    }

    fs::path root_, content_;
    std::unique_ptr<SchoolServer> server_;
};

TEST_F(SchoolServerTest, DemoAccountsLogInWithTheirRecords) {
    for (const auto& demo : kDemoAccounts) {
        SCOPED_TRACE(demo.account);
        auto result = login(demo.account, demo.password);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        json answer = objectOf(result);
        // The whole object is compared, so an answer that also gave away a stored field such as
        // the salt would fail.
        EXPECT_EQ(
            answer["login"],
            (json{{"account", demo.account}, {"name", demo.name}, {"regClass", demo.regClass}}));
    }
}

TEST_F(SchoolServerTest, FailedLoginsAnswerJsonWithoutLogin) {
    struct Case {
        const char* what;
        std::string body;
        int status;
    };
    // A well-formed request with wrong credentials gets 401, the same for an unknown account as
    // for a wrong password. A body that lacks two usable strings gets 400.
    const std::vector<Case> cases = {
        {"wrong password", json{{"account", "s1010101"}, {"password", "nope"}}.dump(), 401},
        {"another account's password",
         json{{"account", "s1010101"}, {"password", "sail-B2-2020"}}.dump(), 401},
        {"unknown account", json{{"account", "nobody"}, {"password", "sail-A1-2020"}}.dump(), 401},
        {"password as a number", R"({"account":"s1010101","password":2020})", 400},
        {"no password", R"({"account":"s1010101"})", 400},
        {"not an object", R"(["s1010101","sail-A1-2020"])", 400},
        {"not JSON", "account=s1010101&password=sail-A1-2020", 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto result = client().Post("/api/v1/english/user/login", c.body, "application/json");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
        json answer = objectOf(result);
        // Needed beside the next check, which a body that is not JSON at all would pass too.
        EXPECT_TRUE(answer.is_object()) << result->body;
        EXPECT_FALSE(answer.contains("login"));
    }
}

TEST_F(SchoolServerTest, DeviceRegistrationDecodesTheAccount) {
    for (size_t i = 0; i < kDemoAccounts.size(); ++i) {
        const auto& demo = kDemoAccounts[i];
        SCOPED_TRACE(demo.account);
        auto before = client().Get(devicePath(demo.account));
        ASSERT_TRUE(before);
        // Runs before the registration, so a device found afterwards must come from the POST and
        // not from an earlier state.
        EXPECT_FALSE(objectOf(before).contains("deviceUuid")) << before->body;

        // The text is one digit short of a full UUID and the index supplies it, so each account
        // gets its own id. This holds for up to ten accounts.
        std::string uuid = "0f8fad5b-d9cb-469f-a165-70867728950" + std::to_string(i);
        auto registered = client().Post(devicePath(demo.account) + "/" + uuid);
        ASSERT_TRUE(registered);
        EXPECT_EQ(objectOf(registered)["deviceUuid"], uuid);
        // Asks with the plain account name, which shows that the server stored the device under
        // the decoded form and not under the text of the path.
        EXPECT_EQ(server_->device(demo.account), uuid);

        auto after = client().Get(devicePath(demo.account));
        ASSERT_TRUE(after);
        EXPECT_EQ(objectOf(after)["deviceUuid"], uuid);
    }
    // Another device takes the account.
    server_->setDevice("a/b c?#1", "the-other-phone");
    // The account already had a device from the loop, so this also shows that a later one replaces
    // it.
    EXPECT_EQ(objectOf(client().Get(devicePath("a/b c?#1")))["deviceUuid"], "the-other-phone");
    // The account's "/" arrived encoded; "a" is no account of its own.
    EXPECT_EQ(server_->device("a"), std::nullopt);
}

TEST_F(SchoolServerTest, DeviceRoutesRefuseUnknownAndMalformedAccounts) {
    struct Case {
        const char* what;
        std::string method, path;
        int status;
    };
    // An account that cannot be found gives 404, while a broken escape or an empty id gives 400.
    // In the last case only the slash is left bare, which adds a path segment, so the request no
    // longer names the existing account.
    const std::vector<Case> cases = {
        {"unknown account, register", "POST", devicePath("nobody") + "/u-1", 404},
        {"unknown account, read", "GET", devicePath("nobody"), 404},
        {"bad escape", "POST", "/api/v1/english/user/user/s10%zz/deviceUUID/u-1", 400},
        {"no uuid", "POST", devicePath("s1010101") + "/", 400},
        {"account's slash unencoded", "POST",
         "/api/v1/english/user/user/a/b%20c%3F%231/deviceUUID/u-1", 404},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto cli = client();
        auto result = c.method == "GET" ? cli.Get(c.path) : cli.Post(c.path);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
        EXPECT_FALSE(objectOf(result).contains("deviceUuid")) << result->body;
    }
    // A refusal must leave nothing behind. The second account checked does exist, and its POST was
    // refused only for the empty id.
    EXPECT_EQ(server_->device("nobody"), std::nullopt);
    EXPECT_EQ(server_->device("s1010101"), std::nullopt);
}

TEST_F(SchoolServerTest, ContentDecodesFileNames) {
    struct Case {
        std::string target, body, contentType;
    };
    // Both "+" and "%20" have to reach the file whose name contains a space. The Chinese name
    // arrives as escaped UTF-8 bytes, and the slash before "b.json" leads into a subfolder.
    const std::vector<Case> cases = {
        {"/english/Unit+1.json", R"({"unit":1})", "application/json"},
        {"/english/Unit%201.json", R"({"unit":1})", "application/json"},
        {"/english/" + encodeSegment("中文書.json"), R"({"book":"中文"})", "application/json"},
        {"/english/books/b.json", R"({"book":"b"})", "application/json"},
        {"/english/cover.png", "\x89PNG\r\n", "image/png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        auto result = client().Get(c.target);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        EXPECT_EQ(result->body, c.body);
        EXPECT_EQ(result->get_header_value("Content-Type"), c.contentType);
    }
}

TEST_F(SchoolServerTest, ContentStaysInsideItsFolder) {
    // The targets climb out with dots that are plain, escaped or followed by an escaped slash, or
    // leave through the link. The rest name no servable file: a missing one, a folder, an empty
    // segment, a broken escape. The last has a zero byte after "version.json"; code that treated
    // the name as a C string would stop there and serve the existing file.
    const std::vector<std::string> targets = {
        "/english/../secret.json",
        "/english/%2E%2E/secret.json",
        "/english/..%2Fsecret.json",
        "/english/books/../../secret.json",
        "/english/books/%2E%2E/b.json",
        "/english/link.json",
        "/english/missing.json",
        "/english/books",
        "/english/",
        "/english//version.json",
        "/english/%zz.json",
        "/english/version.json%00.png",
    };
    for (const auto& target : targets) {
        SCOPED_TRACE(target);
        auto result = client().Get(target);
        ASSERT_TRUE(result);
        // The same status for each target means the answer does not reveal whether a file exists
        // outside the folder.
        EXPECT_EQ(result->status, 404);
        // Catches both the file's content and an error text that repeats the requested path.
        EXPECT_EQ(result->body.find("secret"), std::string::npos);
    }
}

// How a misbehaving route looks to a client.
enum class Seen { NoAnswer, Status500, HtmlPage, NoKey, Normal, Other };

// Each mode is set on one route at a time while all three are probed, then taken back, and finally
// set on all routes together.
TEST_F(SchoolServerTest, MisbehaviourModesAndTheirRecovery) {
    // Without a registered device, even a normal device answer would lack its key and look like
    // `NoKey`.
    server_->setDevice("s1010101", "phone-1");
    struct Probe {
        Route route;
        const char* key;  // what a normal answer carries
        std::function<httplib::Result(httplib::Client&)> send;
    };
    // The order matters: probes are addressed by index and matched with the login, device and
    // content columns of the cases below.
    const std::vector<Probe> probes = {
        {Route::Login, "login",
         [](httplib::Client& c) {
             return c.Post("/api/v1/english/user/login",
                           R"({"account":"s1010101","password":"sail-A1-2020"})",
                           "application/json");
         }},
        {Route::Device, "deviceUuid",
         [](httplib::Client& c) { return c.Get(devicePath("s1010101")); }},
        {Route::Content, "unit", [](httplib::Client& c) { return c.Get("/english/Unit+1.json"); }},
    };
    struct Case {
        const char* name;
        Mode mode;
        Seen login, device, content;
    };
    // Refused, truncated and stalled answers look alike to the client, which ends up without a
    // result. The last two modes concern one route each, so the other routes must answer normally
    // even when the mode is set on all of them.
    const std::vector<Case> cases = {
        {"Refuse", Mode::Refuse, Seen::NoAnswer, Seen::NoAnswer, Seen::NoAnswer},
        {"Status500", Mode::Status500, Seen::Status500, Seen::Status500, Seen::Status500},
        {"Html", Mode::Html, Seen::HtmlPage, Seen::HtmlPage, Seen::HtmlPage},
        {"Truncated", Mode::Truncated, Seen::NoAnswer, Seen::NoAnswer, Seen::NoAnswer},
        {"Stall", Mode::Stall, Seen::NoAnswer, Seen::NoAnswer, Seen::NoAnswer},
        {"NoLogin", Mode::NoLogin, Seen::NoKey, Seen::Normal, Seen::Normal},
        {"NoDevice", Mode::NoDevice, Seen::Normal, Seen::NoKey, Seen::Normal},
    };
    // The order of the checks counts: without a result there is nothing to dereference, and the
    // status and content type are judged before the body is parsed as JSON. `Other` is expected by
    // no case, so an unforeseen answer always fails.
    auto seen = [](const httplib::Result& result, const char* key) {
        if (!result) return Seen::NoAnswer;
        if (result->status == 500) return Seen::Status500;
        if (result->get_header_value("Content-Type").starts_with("text/html"))
            return Seen::HtmlPage;
        json answer = objectOf(result);
        if (result->status == 200 && answer.contains(key)) return Seen::Normal;
        return result->status == 200 && answer.is_object() ? Seen::NoKey : Seen::Other;
    };
    // Only a request that should stall gets the short timeout, so that a busy
    // machine cannot make a normal answer look like a stall.
    const int stallMs = 1500;
    // A stalled request gives up after 300 ms, well before the 1500 ms stall ends, and so counts
    // as `NoAnswer`. A new client per request keeps a broken connection from affecting the next
    // probe.
    auto send = [&](size_t probe, bool stalls) {
        auto cli = client(stalls ? 300 : 5000);
        return seen(probes[probe].send(cli), probes[probe].key);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Seen expected[] = {c.login, c.device, c.content};
        bool stalls = c.mode == Mode::Stall;
        for (size_t i = 0; i < probes.size(); ++i) {
            // The mode on one route leaves the others as they were.
            server_->setMode(probes[i].route, c.mode, stallMs);
            // Only the probe whose route has the mode (i == j) may differ from normal, and only
            // that one is sent with the short timeout.
            for (size_t j = 0; j < probes.size(); ++j)
                EXPECT_EQ(send(j, stalls && i == j), i == j ? expected[i] : Seen::Normal)
                    << "mode on route " << i << ", probe " << j;
            // Recovery is checked on the same route straight away, before the mode moves on to the
            // next one.
            server_->setMode(probes[i].route, Mode::Normal);
            EXPECT_EQ(send(i, false), Seen::Normal) << "back to normal, route " << i;
        }
        server_->setMode(Route::All, c.mode, stallMs);
        for (size_t i = 0; i < probes.size(); ++i)
            EXPECT_EQ(send(i, stalls), expected[i]) << "mode on all routes, probe " << i;
        // Each case relies on starting with every route normal, because its first probes expect
        // that of the routes without the mode.
        server_->setMode(Route::All, Mode::Normal);
    }
}

TEST_F(SchoolServerTest, RequestLogHoldsTargetsNeverBodies) {
    login("s1010101", "sail-A1-2020");
    client().Post(devicePath("a/b c?#1") + "/u-9");
    // The refused request is expected in the log as well, so a request is recorded even when the
    // client gets no answer.
    server_->setMode(Route::Content, Mode::Refuse);
    client().Get("/english/Unit+1.json");
    // Targets are logged as they arrived, still escaped. Comparing the full list means that no
    // body, and so no password, can appear in an entry.
    EXPECT_EQ(
        server_->requestLog(),
        (std::vector<std::string>{"POST /api/v1/english/user/login",
                                  "POST /api/v1/english/user/user/a%2Fb%20c%3F%231/deviceUUID/u-9",
                                  "GET /english/Unit+1.json"}));
}

TEST(SchoolServerStart, FailsOnUnusableInput) {
    fs::path root = fs::temp_directory_path() / ("schoolServerStart-" + std::to_string(::getpid()));
    fs::create_directories(root / "content");
    // Writes the text under the given name and returns the path, so that a case can create its
    // accounts file inside its own initializer.
    auto accounts = [&](const std::string& name, const std::string& text) {
        writeFile(root / name, text);
        return (root / name).string();
    };
    const std::string salt = "00112233445566778899aabbccddeeff", hash(64, 'a');
    // The parameter hides the outer `hash`, so a case can pass a bad one, while the salt is the
    // same for each entry.
    auto entry = [&](const std::string& account, const std::string& hash) {
        return json{{"account", account},
                    {"name", "王"},
                    {"regClass", "A1"},
                    {"salt", salt},
                    {"hash", hash}};
    };
    // Started with usable input and kept alive to the end of the test: it shows that the committed
    // accounts file and this folder are accepted, and it occupies the port that the last case asks
    // for.
    SchoolServer running({kAccountsFile, (root / "content").string(), 0});
    ASSERT_TRUE(running.start());

    struct Case {
        const char* what;
        SchoolServer::Options options;
    };
    // Each case replaces one of the three options and keeps the other two usable, so the failure
    // can be traced to that one.
    const std::vector<Case> cases = {
        {"no accounts file", {(root / "missing.json").string(), (root / "content").string(), 0}},
        {"accounts not JSON", {accounts("a.json", "[{"), (root / "content").string(), 0}},
        {"password in the clear",
         {accounts("b.json", R"([{"account":"x","name":"王","regClass":"A1","password":"p"}])"),
          (root / "content").string(), 0}},
        {"short hash",
         {accounts("c.json", json::array({entry("x", "abc")}).dump()), (root / "content").string(),
          0}},
        {"repeated account",
         {accounts("d.json", json::array({entry("x", hash), entry("x", hash)}).dump()),
          (root / "content").string(), 0}},
        {"no content folder", {kAccountsFile, (root / "nothing").string(), 0}},
        {"port taken", {kAccountsFile, (root / "content").string(), running.port()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Constructing with bad options must not throw; the problem is reported by `start()`
        // returning false.
        SchoolServer server(c.options);
        EXPECT_FALSE(server.start());
    }
    fs::remove_all(root);
}

}  // namespace
