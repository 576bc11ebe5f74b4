// NetLoader: calls made before the networking plugin is loaded are held and
// handed over in order, a missing plugin fails every call on the event loop,
// and a destroyed loader runs no callback.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "platform/netLoader.h"
#include "realTimeWait.h"
#include "support/cannedServer.h"

namespace {

using engine::HttpResponse;
using platform_test::settle;
using platform_test::waitFor;

// Records every call that reaches it and answers at once.
class FakeHttp : public engine::Http {
public:
    // The list is borrowed, not copied, so the owner has to outlive the fake. The fixture hands
    // one vector to both fakes, which lets a single list show the order of calls across HTTP and
    // credentials.
    explicit FakeHttp(std::vector<std::string>& calls) : calls_(calls) {}
    void request(const engine::HttpRequest& request,
                 std::function<void(const HttpResponse&)> done) override {
        // The call is recorded before `done` runs, so a callback that checks the list already
        // finds its own call there. The body repeats the URL, which lets a test tell which request
        // an answer belongs to.
        calls_.push_back("request " + request.url);
        done({.status = 200, .body = request.url});
    }
    void download(const engine::HttpRequest& request, const std::string& destPath,
                  std::function<void(const HttpResponse&)> done) override {
        calls_.push_back("download " + request.url + " to " + destPath);
        // Nothing is written to `destPath`; the path only shows up in the recorded line.
        done({.status = 200});
    }

private:
    std::vector<std::string>& calls_;
};

// Keeps no secrets: `store` succeeds whatever it is given, and `load` answers "remembered" for any
// key, even one that was never stored.
class FakeCredentials : public engine::Credentials {
public:
    explicit FakeCredentials(std::vector<std::string>& calls) : calls_(calls) {}
    void store(const std::string& key, const std::string& secret,
               std::function<void(bool)> done) override {
        calls_.push_back("store " + key + "=" + secret);
        done(true);
    }
    void load(const std::string& key,
              std::function<void(std::optional<std::string>)> done) override {
        calls_.push_back("load " + key);
        done("remembered");
    }

private:
    std::vector<std::string>& calls_;
};

// Each service it creates writes to the same borrowed list, so calls made through different
// services stay comparable in order.
class FakeNetPlugin : public platform::NetPlugin {
public:
    explicit FakeNetPlugin(std::vector<std::string>& calls) : calls_(calls) {}
    std::unique_ptr<engine::Http> createHttp() override {
        return std::make_unique<FakeHttp>(calls_);
    }
    std::unique_ptr<engine::Credentials> createCredentials() override {
        return std::make_unique<FakeCredentials>(calls_);
    }

private:
    std::vector<std::string>& calls_;
};

// Every answer the loader's services gave, by kind.
struct Answers {
    std::vector<HttpResponse> http;
    std::vector<bool> stored;
    std::vector<std::optional<std::string>> loaded;
    // Used as the waiting condition. It is a total over the three kinds, so tests that care about
    // one kind check that vector as well.
    size_t count() const { return http.size() + stored.size() + loaded.size(); }
};

// One call of each kind, answers into `answers`.
void callEach(platform::NetLoader& net, Answers& answers) {
    // The callbacks refer to the caller's `answers` and may run long after this function has
    // returned, so that object must outlive them. The calls alternate between HTTP and credentials
    // on purpose: a loader that held one queue per service would hand them over as request,
    // download, store, load and fail the order check.
    auto http = [&](const HttpResponse& r) { answers.http.push_back(r); };
    net.http()->request({.url = "http://a/"}, http);
    net.credentials()->store("password", "s3cret", [&](bool ok) { answers.stored.push_back(ok); });
    net.http()->download({.url = "http://b/"}, "/nowhere/book.json", http);
    net.credentials()->load("password", [&](std::optional<std::string> secret) {
        answers.loaded.push_back(std::move(secret));
    });
}

class NetLoaderTest : public ::testing::Test {
protected:
    // The finder captures the fixture, whose `calls` and `finds` outlive a loader that is local to
    // a test body. Counting happens inside the finder, so `finds` tells when and how often the
    // loader looked for a plugin.
    platform::NetLoader::FindPlugin fake() {
        return [this](std::string&) {
            ++finds;
            return std::make_unique<FakeNetPlugin>(calls);
        };
    }
    // A failed search is a null plugin with the reason in `error`; the test for the missing plugin
    // expects that text in the log line.
    platform::NetLoader::FindPlugin missing() {
        return [this](std::string& error) {
            ++finds;
            error = "no lexicon_net here";
            return nullptr;
        };
    }
    platform::LogFn logger() {
        return [this](const std::string& line) { lines.push_back(line); };
    }

    std::vector<std::string> calls;
    std::vector<std::string> lines;
    int finds = 0;
};

TEST_F(NetLoaderTest, HeldCallsGoOutInOrderOnceLoadedThenPassThrough) {
    platform::NetLoader net(logger(), fake());
    Answers answers;
    // Four calls here and one more below make the five answers waited for later.
    callEach(net, answers);
    net.http()->request({.url = "http://c/"},
                        [&](const HttpResponse& r) { answers.http.push_back(r); });
    // Runs the event loop for 50 ms, so a load that had been scheduled too early would happen now
    // and raise `finds`.
    settle(50);
    EXPECT_EQ(finds, 0) << "loaded before loadLater()";
    EXPECT_TRUE(calls.empty());

    net.loadLater();
    // Asking twice must still load once; `finds` is compared with 1 at the end, after the loop has
    // had time to run a second load.
    net.loadLater();
    EXPECT_EQ(finds, 0) << "loaded inside loadLater()";
    ASSERT_TRUE(waitFor([&] { return answers.count() == 5; }));
    const std::vector<std::string> inOrder = {"request http://a/", "store password=s3cret",
                                              "download http://b/ to /nowhere/book.json",
                                              "load password", "request http://c/"};
    EXPECT_EQ(calls, inOrder);
    EXPECT_EQ(answers.http.back().body, "http://c/");
    EXPECT_EQ(answers.loaded, std::vector<std::optional<std::string>>{"remembered"});

    // Loaded: a call reaches the plugin's object at once.
    net.credentials()->load("password", [](std::optional<std::string>) {});
    EXPECT_EQ(calls.back(), "load password");
    // Five held calls plus the direct one. A held call sent twice would make this larger than 6.
    EXPECT_EQ(calls.size(), 6u);
    settle(50);
    EXPECT_EQ(finds, 1);
    EXPECT_TRUE(lines.empty());
}

// Covers both sides of the failed load: calls held before it and calls made after it is known to
// have failed.
TEST_F(NetLoaderTest, MissingPluginFailsEveryCallOnTheEventLoop) {
    platform::NetLoader net(logger(), missing());
    Answers held;
    callEach(net, held);
    net.loadLater();
    ASSERT_TRUE(waitFor([&] { return held.count() == 4; }));

    Answers later;
    callEach(net, later);
    EXPECT_EQ(later.count(), 0u) << "answered from inside the call";
    ASSERT_TRUE(waitFor([&] { return later.count() == 4; }));
    // The waits end as soon as four answers are in, so this gives a repeated answer time to
    // arrive; it would break the exact sizes checked below.
    settle(50);

    for (const Answers* answers : {&held, &later}) {
        ASSERT_EQ(answers->http.size(), 2u);
        for (const HttpResponse& r : answers->http) {
            EXPECT_TRUE(r.isError);
            EXPECT_NE(r.errorText.find("unavailable"), std::string::npos) << r.errorText;
        }
        EXPECT_EQ(answers->stored, std::vector<bool>{false});
        EXPECT_EQ(answers->loaded, std::vector<std::optional<std::string>>{std::nullopt});
    }
    // Eight calls failed, yet the log has one line, so the failure is reported per load and not
    // per call.
    ASSERT_EQ(lines.size(), 1u) << "one line for the missing plugin";
    EXPECT_NE(lines[0].find("no lexicon_net here"), std::string::npos) << lines[0];
}

TEST_F(NetLoaderTest, DestroyedLoaderRunsNoCallback) {
    // Declared outside both blocks, so a callback that ran after its loader's end would write to a
    // living object and be counted.
    Answers answers;
    {
        SCOPED_TRACE("calls held, load scheduled");
        platform::NetLoader net(logger(), fake());
        callEach(net, answers);
        // The block ends before the event loop runs again, so the loader dies with the load still
        // pending and four calls held.
        net.loadLater();
    }
    {
        SCOPED_TRACE("failures not yet answered");
        platform::NetLoader net(logger(), missing());
        net.loadLater();
        // The log line is the sign that the load has failed. The calls made after it get their
        // failures from the event loop, which does not run again before the block ends.
        ASSERT_TRUE(waitFor([&] { return !lines.empty(); }));
        callEach(net, answers);
    }
    settle(100);
    EXPECT_EQ(answers.count(), 0u);
    // The one search belongs to the second loader, which was given time to load.
    EXPECT_EQ(finds, 1) << "the first loader loaded after its end";
    EXPECT_TRUE(calls.empty());
}

// The app's path: the real plugin, and real HTTP to a loopback server for
// calls made before it was loaded.
TEST(NetLoaderPluginTest, RealPluginAnswersCallsHeldBeforeLoad) {
    testing_support::CannedServer server(200, "hello, student", "text/plain");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string dest = folder.filePath("book.json").toStdString();
    std::vector<std::string> lines;
    // No finder is passed, so the loader uses its own way of finding the plugin.
    platform::NetLoader net([&](const std::string& line) { lines.push_back(line); });

    std::optional<HttpResponse> fetched, downloaded;
    // Counters stand beside the stored responses because a second answer would just overwrite
    // `fetched` or `downloaded` and go unnoticed.
    int answers = 0, loads = 0;
    net.http()->request({.url = server.baseUrl() + "/hello"}, [&](const HttpResponse& r) {
        fetched = r;
        ++answers;
    });
    net.http()->download({.url = server.baseUrl() + "/book.json"}, dest,
                         [&](const HttpResponse& r) {
                             downloaded = r;
                             ++answers;
                         });
    // A box without a secret service answers nothing; one with it may answer
    // a remembered password. Either way there is exactly one answer.
    net.credentials()->load("lexicon-test-none", [&](std::optional<std::string>) { ++loads; });
    net.loadLater();
    ASSERT_TRUE(waitFor([&] { return answers == 2 && loads == 1; }));
    // The message is evaluated only when the check fails, so `front()` is not reached on an empty
    // list.
    ASSERT_TRUE(lines.empty()) << lines.front();

    EXPECT_FALSE(fetched->isError) << fetched->errorText;
    EXPECT_EQ(fetched->body, "hello, student");
    EXPECT_FALSE(downloaded->isError) << downloaded->errorText;
    QFile saved(QString::fromStdString(dest));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toStdString(), "hello, student");
    settle(50);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(loads, 1);
}

}  // namespace
