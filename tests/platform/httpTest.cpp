// QtHttp against real HTTP on the loopback interface: a cpp-httplib server
// for answers, stalls and bodies cut short, and a raw socket for resets.
#include <gtest/gtest.h>
#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/net/qtHttp.h"
#include "realTimeWait.h"

namespace {

using engine::HttpRequest;
using engine::HttpResponse;
using platform_test::settle;
using platform_test::waitFor;

// Short so that the stalled cases end soon, yet far below the ten seconds a stalled handler can
// hold on.
constexpr int kShortTimeoutMs = 300;

// The school-server stand-in. A stalled handler waits until the test ends,
// so that stopping the server never waits on a sleeping thread.
class LoopbackServer {
public:
    // All routes are registered before the listening thread starts, so the handler table is not
    // changed while requests are being served.
    LoopbackServer() {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello, student", "text/plain");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Joins one header and the body into the answer, so a single comparison shows that
            // both reached the server.
            res.set_content(req.get_header_value("X-Class") + ":" + req.body, "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such book", "text/plain");
        });
        server_.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("server trouble", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(bigBody(), "application/octet-stream");
        });
        // Promises 100 bytes, sends 10, then closes the connection.
        server_.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            // The provider is called again until the promised length is sent. The first call, at
            // offset 0, writes 10 bytes; the next one, at offset 10, returns false, which makes
            // httplib give up the connection 90 bytes short.
            res.set_content_provider(100, "text/plain",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0) return false;
                                         sink.write("0123456789", 10);
                                         return true;
                                     });
        });
        // Sends no answer at all.
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            // Blocks this server thread until the destructor releases it or the ten seconds run
            // out; the client has normally gone by then.
            waitForRelease();
            res.set_content("too late", "text/plain");
        });
        // Sends the headers and part of the body, then nothing.
        server_.Get("/stallBody", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(100, "text/plain",
                                     [this](size_t offset, size_t, httplib::DataSink& sink) {
                                         // The first call sends 5 of the 100 bytes. The second, at
                                         // offset 5, blocks, so the client holds the headers and a
                                         // partial body when its timeout strikes.
                                         if (offset > 0) {
                                             waitForRelease();
                                             return false;
                                         }
                                         sink.write("01234", 5);
                                         return true;
                                     });
        });
        // The port is bound here and not in the thread, so url() is valid as soon as the
        // constructor returns, and port_ is not written while the other thread runs.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    // The order matters: the stalled handlers are released first, then the server stops, then the
    // thread is joined. Joining first would block, since the listening loop would still be
    // running, and leaving the thread unjoined would end the program when the std::thread is
    // destroyed.
    ~LoopbackServer() {
        {
            // Setting the flag under the lock keeps a handler from missing the notification
            // between testing the flag and going to sleep.
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        release_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // One mebibyte of the letters a to w, repeating every 23 bytes. As 23 does not divide a power
    // of two, a block of such a size put in the wrong place changes the content. The server and
    // the test both call this, so no copy needs to be kept.
    static std::string bigBody() {
        std::string body(1 << 20, '\0');
        for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + i % 23);
        return body;
    }

private:
    void waitForRelease() {
        std::unique_lock lock(mutex_);
        // The predicate is tested before sleeping, so a handler that arrives after the release
        // returns at once, and it also guards against spurious wakeups. The time limit keeps a
        // forgotten release from hanging the run.
        release_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable release_;
    // Guarded by mutex_. It is never set back, so one release serves all stalled handlers.
    bool released_ = false;
};

// A port that was free a moment ago, so connecting to it is refused.
std::string refusedUrl() {
    QTcpServer probe;
    // With no port given the system picks a free one. It has to be read before close(), because a
    // server that is not listening reports port 0.
    probe.listen(QHostAddress::LocalHost);
    quint16 port = probe.serverPort();
    probe.close();
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

// Accepts each connection and drops it unanswered, with a reset.
class ResettingServer {
public:
    // Unlike the httplib server this one has no thread of its own. It lives on the test's thread
    // and acts only while that thread's event loop runs.
    ResettingServer() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            // One signal can stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                // Closing with the request unread makes the system reset.
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    socket->abort();
                    // The socket is inside its own signal here, so it must not be deleted
                    // directly.
                    socket->deleteLater();
                });
            }
        });
    }
    std::string url() const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/";
    }

private:
    QTcpServer server_;
};

// Every completion, in order; a test expects exactly one.
struct Answers {
    std::vector<HttpResponse> all;
    // The callback keeps a pointer to this object, so an Answers must stay in place and outlive
    // the request it was given to.
    std::function<void(const HttpResponse&)> sink() {
        return [this](const HttpResponse& r) { all.push_back(r); };
    }
    bool arrived() const { return !all.empty(); }
};

class HttpTest : public ::testing::Test {
protected:
    // Sends, waits for the answer and checks that no second one follows.
    HttpResponse fetch(HttpRequest request) {
        Answers answers;
        http.request(request, answers.sink());
        // Only an EXPECT is possible, because gtest's ASSERT macros need a function that returns
        // void. A missing answer therefore carries on, and the last line has to handle the empty
        // list.
        EXPECT_TRUE(waitFor([&] { return answers.arrived(); })) << request.url;
        // Keeps listening a little longer, so that a second callback is counted.
        settle(50);
        EXPECT_EQ(answers.all.size(), 1u) << request.url;
        return answers.all.empty() ? HttpResponse{} : answers.all.front();
    }

    // Declared before http and so destroyed after it: the client drops its connections while the
    // server still exists.
    LoopbackServer server;
    platform::QtHttp http;
};

struct AnswerCase {
    std::string name;
    std::string path;
    int status;
    std::string body;
};

// A 404 or a 500 is a complete answer, so isError stays false and the caller must look at status
// itself.
TEST_F(HttpTest, AnyStatusIsAnAnswerWithItsBody) {
    const std::vector<AnswerCase> cases = {
        {"ok", "/hello", 200, "hello, student"},
        {"not found", "/missing", 404, "no such book"},
        {"server error", "/broken", 500, "server trouble"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        HttpResponse r = fetch({.url = server.url(c.path)});
        EXPECT_FALSE(r.isError) << r.errorText;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
    }
}

TEST_F(HttpTest, SendsMethodHeadersAndBody) {
    HttpResponse r = fetch({.method = "POST",
                            .url = server.url("/echo"),
                            .headers = {{"X-Class", "301"}, {"Content-Type", "text/plain"}},
                            .body = "account=s1&password=p"});
    EXPECT_FALSE(r.isError) << r.errorText;
    EXPECT_EQ(r.status, 200);
    // The class number comes from the header and the rest from the body, joined by the echo
    // handler.
    EXPECT_EQ(r.body, "301:account=s1&password=p");
}

TEST_F(HttpTest, NoCompleteAnswerIsAnError) {
    ResettingServer resetting;
    // The refused and reset cases fail by themselves; only the two stalls depend on the short
    // timeout.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"refused", refusedUrl()},
        {"reset", resetting.url()},
        {"stalled before the headers", server.url("/stall")},
        {"stalled inside the body", server.url("/stallBody")},
        {"body cut short", server.url("/cut")},
    };
    for (const auto& [name, url] : cases) {
        SCOPED_TRACE(name);
        HttpResponse r = fetch({.url = url, .timeoutMs = kShortTimeoutMs});
        EXPECT_TRUE(r.isError);
        EXPECT_FALSE(r.errorText.empty());
        // Bytes that did arrive are not handed over: the "01234" of the stalled body and the ten
        // digits of the cut one are dropped.
        EXPECT_TRUE(r.body.empty());
    }
}

TEST_F(HttpTest, StallEndsAsTimeout) {
    HttpResponse r = fetch({.url = server.url("/stall"), .timeoutMs = kShortTimeoutMs});
    EXPECT_TRUE(r.isError);
    // The text must name the timeout, so that a stall can be told from other failures.
    EXPECT_NE(r.errorText.find("timed out"), std::string::npos) << r.errorText;
}

TEST_F(HttpTest, MalformedAddressAnswersLaterAsError) {
    Answers answers;
    http.request({.url = "no scheme at all"}, answers.sink());
    // A bad address is known at once, but the callback still waits for the event loop. Callers can
    // rely on request() returning before their callback runs.
    EXPECT_FALSE(answers.arrived()) << "answered from inside request()";
    ASSERT_TRUE(waitFor([&] { return answers.arrived(); }));
    EXPECT_TRUE(answers.all.front().isError);
}

TEST_F(HttpTest, DestroyedWithRequestsInFlightRunsNoCallback) {
    QTemporaryDir folder;
    // Declared outside the inner scope, so a callback that came after the client's end would still
    // find a live object and be counted.
    Answers answers;
    {
        platform::QtHttp shortLived;
        shortLived.request({.url = server.url("/stall")}, answers.sink());
        shortLived.download({.url = server.url("/stallBody")},
                            folder.filePath("book.json").toStdString(), answers.sink());
        // Gives both requests time to reach the server, so the client is destroyed with a download
        // partly received and not merely queued.
        settle(100);
    }
    settle(100);
    EXPECT_FALSE(answers.arrived());
    // Hidden files are listed too, since a temporary may have a hidden name.
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::Files | QDir::Hidden)) << "temporary left";
}

class DownloadTest : public HttpTest {
protected:
    // Puts an old file in place so that each test can tell replaced from kept. The QFile goes out
    // of scope at the end, which closes it and writes the text to disk.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        dest = folder.filePath("book.json").toStdString();
        QFile old(QString::fromStdString(dest));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old book");
    }

    // Also notes the folder as it is when the caller hears the outcome.
    HttpResponse download(HttpRequest request) {
        Answers answers;
        // The folder is listed inside the callback and not after the wait. This proves that the
        // temporary is already renamed or removed when the caller is told, not just shortly
        // afterwards.
        http.download(request, dest, [&](const HttpResponse& r) {
            answers.all.push_back(r);
            filesWhenDone = folderFiles();
        });
        EXPECT_TRUE(waitFor([&] { return answers.arrived(); })) << request.url;
        settle(50);
        EXPECT_EQ(answers.all.size(), 1u);
        return answers.all.empty() ? HttpResponse{} : answers.all.front();
    }

    std::string destContent() const {
        QFile file(QString::fromStdString(dest));
        // The marker tells a missing file from an empty one in a failed comparison.
        if (!file.open(QIODevice::ReadOnly)) return "<missing>";
        return file.readAll().toStdString();
    }

    // Everything in the folder, so a temporary left behind shows.
    QStringList folderFiles() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir folder;
    std::string dest;
    QStringList filesWhenDone;
};

TEST_F(DownloadTest, CompleteAnswerReplacesTheFile) {
    HttpResponse r = download({.url = server.url("/big")});
    EXPECT_FALSE(r.isError) << r.errorText;
    EXPECT_EQ(r.status, 200);
    // The content goes to the file alone, so the response carries the status without a body.
    EXPECT_TRUE(r.body.empty());
    // Compared as a plain bool, because EXPECT_EQ would print both megabytes on a failure.
    EXPECT_TRUE(destContent() == LoopbackServer::bigBody()) << "content differs";
    EXPECT_EQ(filesWhenDone, QStringList{"book.json"});
}

TEST_F(DownloadTest, AnythingElseKeepsTheOldFileAndNoTemporary) {
    // The flag is the expected isError. The first two cases are complete answers, so it is false,
    // yet their error pages must not be written over the book. All five cases share the one file
    // from SetUp, so each also depends on the ones before having left it alone.
    const std::vector<std::tuple<std::string, std::string, bool>> cases = {
        {"not found", server.url("/missing"), false},
        {"server error", server.url("/broken"), false},
        {"body cut short", server.url("/cut"), true},
        {"stalled inside the body", server.url("/stallBody"), true},
        {"refused", refusedUrl(), true},
    };
    for (const auto& [name, url, isError] : cases) {
        SCOPED_TRACE(name);
        HttpResponse r = download({.url = url, .timeoutMs = kShortTimeoutMs});
        EXPECT_EQ(r.isError, isError) << r.errorText;
        EXPECT_EQ(destContent(), "old book");
        EXPECT_EQ(filesWhenDone, QStringList{"book.json"});
    }
}

TEST_F(DownloadTest, UnwritableDestinationIsAnErrorAnsweredLater) {
    // The parent folder does not exist. The server would answer this address with 200, so the
    // error can only come from the file side.
    dest = folder.filePath("no such folder/book.json").toStdString();
    Answers answers;
    // Calls the client directly, because the fixture's download() waits for the answer and could
    // not show that none came from inside the call.
    http.download({.url = server.url("/hello")}, dest, answers.sink());
    EXPECT_FALSE(answers.arrived()) << "answered from inside download()";
    ASSERT_TRUE(waitFor([&] { return answers.arrived(); }));
    EXPECT_TRUE(answers.all.front().isError);
    EXPECT_NE(answers.all.front().errorText.find("cannot write"), std::string::npos);
}

}  // namespace
