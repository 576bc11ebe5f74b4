/*
 * Serves fixed HTTP answers on a loopback port from a thread of its own. The constructors store
 * the answers before start() launches that thread and nothing changes them later, so they are read
 * without a lock. The log of requests grows while the server runs, so the mutex guards it.
 */
#include "support/cannedServer.h"

#include <httplib.h>

#include <mutex>
#include <optional>
#include <thread>

namespace testing_support {

struct CannedServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::vector<std::string> paths;
    std::optional<CannedAnswer> always;
    std::map<std::string, CannedAnswer> answers;

    void answer(const httplib::Request& req, httplib::Response& res) {
        {
            std::lock_guard lock(mutex);
            paths.push_back(req.method + " " + req.target);
        }
        const CannedAnswer* a = always ? &*always : nullptr;
        if (!a) {
            // The lookup ignores the query, while the log keeps it: "/a?x=1" is found under "/a".
            auto it = answers.find(req.path);
            if (it == answers.end()) {
                res.status = 404;
                return;
            }
            a = &it->second;
        }
        res.status = a->status;
        if (!a->cutShort) {
            res.set_content(a->body, a->contentType.c_str());
            return;
        }
        // A body of 10 bytes is announced as 10, but only 5 are sent; the next call comes with
        // offset 5 and gives up. The provider runs after this handler has returned, so it holds
        // its own copy of the half.
        std::string half = a->body.substr(0, a->body.size() / 2);
        res.set_content_provider(a->body.size(), a->contentType.c_str(),
                                 [half](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset > 0) return false;  // drop the connection
                                     sink.write(half.data(), half.size());
                                     return true;
                                 });
    }

    void start() {
        auto handler = [this](const httplib::Request& q, httplib::Response& r) { answer(q, r); };
        server.Get(".*", handler);
        server.Post(".*", handler);
        // Bound before the thread starts, so that the port is known to baseUrl().
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
};

CannedServer::CannedServer(int status, std::string body, std::string contentType)
    : impl_(std::make_unique<Impl>()) {
    impl_->always = CannedAnswer{status, std::move(body), std::move(contentType), false};
    impl_->start();
}

CannedServer::CannedServer(std::map<std::string, CannedAnswer> answers)
    : impl_(std::make_unique<Impl>()) {
    impl_->answers = std::move(answers);
    impl_->start();
}

CannedServer::~CannedServer() {
    // Stopping ends the listening call; without it the join would wait forever.
    impl_->server.stop();
    impl_->thread.join();
}

std::string CannedServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port);
}

std::vector<std::string> CannedServer::paths() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->paths;
}

}  // namespace testing_support
