/*
 * Runs an HTTP server on a background thread and answers login, device and content requests, with
 * faults that can be switched on per route. A request goes through handle(), which logs it, copies
 * the behaviour set for its route and stalls or drops the connection if told to; answer() then
 * picks the reply, which handle() sends whole or cut short. Request threads and the public methods
 * share the behaviours, devices and log under one mutex. start() loads the accounts before it
 * listens, and stop() wakes stalled requests before it joins the thread.
 */
#include "schoolServer.h"

#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "accounts.h"
#include "oneShotServer.h"
#include "requestPaths.h"

namespace school {

namespace {

using json = nlohmann::json;

constexpr std::string_view kLoginPath = "/api/v1/english/user/login";
constexpr std::string_view kDevicePrefix = "/api/v1/english/user/user/";
constexpr std::string_view kContentPrefix = "/english/";

constexpr const char* kJsonType = "application/json; charset=utf-8";

constexpr const char* kHtmlPage =
    "<!DOCTYPE html>\n<html><head><title>502 Bad Gateway</title></head>\n"
    "<body><h1>502 Bad Gateway</h1><p>The server is temporarily unavailable.</p></body></html>\n";

struct Answer {
    int status = 200;
    std::string contentType;
    std::string body;
};

Answer jsonAnswer(int status, const json& body) {
    // A name decoded from a request's path need not be UTF-8.
    return {status, kJsonType, body.dump(-1, ' ', false, json::error_handler_t::replace)};
}

Answer errorAnswer(int status, const std::string& message) {
    return jsonAnswer(status, {{"error", message}});
}

Answer notFound() {
    return errorAnswer(404, "Not Found");
}

// Expects the path without its query. Login must match exactly, the other two by prefix, so
// "/english" without the final slash has no route.
std::optional<Route> routeOf(std::string_view path) {
    if (path == kLoginPath) return Route::Login;
    if (path.starts_with(kDevicePrefix)) return Route::Device;
    if (path.starts_with(kContentPrefix)) return Route::Content;
    return std::nullopt;
}

std::string contentTypeOf(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold for non-ASCII bytes.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".json") return "application/json";
    if (extension == ".png") return "image/png";
    if (extension == ".html") return "text/html; charset=utf-8";
    return "application/octet-stream";
}

struct Behaviour {
    Mode mode = Mode::Normal;
    int stallMs = 0;
};

}  // namespace

std::optional<Route> routeNamed(std::string_view name) {
    // The string_view keys point at string literals, so they stay valid as long as the static map.
    static const std::map<std::string_view, Route> routes = {{"login", Route::Login},
                                                             {"device", Route::Device},
                                                             {"content", Route::Content},
                                                             {"all", Route::All}};
    auto it = routes.find(name);
    return it == routes.end() ? std::nullopt : std::optional(it->second);
}

std::optional<Mode> modeNamed(std::string_view name) {
    static const std::map<std::string_view, Mode> modes = {
        {"normal", Mode::Normal},   {"refuse", Mode::Refuse},       {"500", Mode::Status500},
        {"html", Mode::Html},       {"truncated", Mode::Truncated}, {"stall", Mode::Stall},
        {"nologin", Mode::NoLogin}, {"nodevice", Mode::NoDevice}};
    auto it = modes.find(name);
    return it == modes.end() ? std::nullopt : std::optional(it->second);
}

std::string defaultAccountsFile() {
    return SCHOOL_SERVER_DIR "/accounts.json";
}
std::string defaultContentDir() {
    return SCHOOL_SERVER_DIR "/content";
}

// Request handlers hold a reference to this object, which stays at one heap address until the
// server is destroyed; the destructor joins the loop first.
struct SchoolServer::Impl {
    explicit Impl(Options o) : options(std::move(o)) {}

    void handle(const httplib::Request& request, httplib::Response& response);
    Answer answer(const httplib::Request& request, std::optional<Route> route,
                  std::string_view path, Mode mode);
    Answer login(const std::string& body) const;
    Answer device(const std::string& method, std::string_view rest);
    Answer content(std::string_view rest) const;

    const Options options;
    std::optional<Accounts> accounts;  // set by start(), read-only after
    OneShotServer http;
    std::thread loop;
    // Set once listening returns, so that start() does not wait forever for a loop that ended at
    // once.
    std::atomic<bool> loopEnded = false;
    int port = -1;

    mutable std::mutex mutex;  // guards everything below
    std::condition_variable wake;
    bool stopping = false;
    // Login, Device and Content have the values 0, 1 and 2 and serve as indexes; All comes last in
    // the enum and has no slot.
    std::array<Behaviour, 3> behaviours;  // by Route, All excluded
    std::map<std::string, std::string> devices;
    std::vector<std::string> log;
};

void SchoolServer::Impl::handle(const httplib::Request& request, httplib::Response& response) {
    std::string_view target = request.target;
    std::string_view path = target.substr(0, target.find('?'));
    std::optional<Route> route = routeOf(path);
    // A path without a route keeps this default, Normal, and ends as a 404 whatever modes are set.
    Behaviour behaviour;
    {
        // A unique_lock, since wait_for has to release the mutex during a stall; other requests
        // and setMode() can go on meanwhile. `behaviour` is a copy, so a mode changed during the
        // stall does not affect this request.
        std::unique_lock lock(mutex);
        // Logged before any stall or refusal, so the log shows such requests too, even while they
        // are still held.
        log.push_back(request.method + " " + request.target);
        if (route) behaviour = behaviours[static_cast<size_t>(*route)];
        if (behaviour.mode == Mode::Stall)
            wake.wait_for(lock, std::chrono::milliseconds(behaviour.stallMs),
                          [this] { return stopping; });
    }
    if (behaviour.mode == Mode::Refuse) {
        OneShotServer::dropCurrentConnection();
        return;
    }
    // Called without the mutex: device() locks it itself, and locking a std::mutex twice on one
    // thread is undefined behaviour, typically a deadlock.
    Answer a = answer(request, route, path, behaviour.mode);
    response.status = a.status;
    if (behaviour.mode != Mode::Truncated) {
        response.set_content(a.body, a.contentType);
        return;
    }
    // At least one byte is announced, so that even an empty answer is cut short.
    auto half = std::make_shared<std::string>(a.body.substr(0, a.body.size() / 2));
    // A body of 101 bytes is announced as 101 and sent as 50. The provider runs after this method
    // has returned, so it shares ownership of `half` instead of referring to a local.
    response.set_content_provider(std::max<size_t>(a.body.size(), 1), a.contentType,
                                  [half](size_t, size_t, httplib::DataSink& sink) {
                                      if (!half->empty()) sink.write(half->data(), half->size());
                                      return false;  // httplib then closes the connection
                                  });
}

Answer SchoolServer::Impl::answer(const httplib::Request& request, std::optional<Route> route,
                                  std::string_view path, Mode mode) {
    // These modes win over method and body checks, so even a malformed request to the route gets
    // the configured answer. Stall and Truncated fall through to the normal answer.
    if (mode == Mode::Status500) return errorAnswer(500, "伺服器發生錯誤");
    if (mode == Mode::Html) return {200, "text/html; charset=utf-8", kHtmlPage};
    if ((mode == Mode::NoLogin && route == Route::Login) ||
        (mode == Mode::NoDevice && route == Route::Device))
        return jsonAnswer(200, {{"message", "系統維護中"}});
    if (!route) return notFound();
    // routeOf() has matched the prefix already, so the substr calls below start within the path.
    switch (*route) {
        case Route::Login:
            return request.method == "POST" ? login(request.body) : notFound();
        case Route::Device:
            return device(request.method, path.substr(kDevicePrefix.size()));
        case Route::Content:
            return request.method == "GET" || request.method == "HEAD"
                       ? content(path.substr(kContentPrefix.size()))
                       : notFound();
        // routeOf() does not return All; the case keeps the switch complete.
        case Route::All:
            break;
    }
    return notFound();
}

Answer SchoolServer::Impl::login(const std::string& body) const {
    // With exceptions off, bad JSON gives a discarded value, which is not an object, so both
    // lookups come back empty and the answer is 400.
    json request = json::parse(body, nullptr, false);
    auto text = [&](const char* key) -> std::optional<std::string> {
        // The order matters: contains() runs before operator[], which would insert a null for a
        // missing key.
        if (!request.is_object() || !request.contains(key) || !request[key].is_string())
            return std::nullopt;
        return request[key].get<std::string>();
    };
    auto account = text("account"), password = text("password");
    if (!account || !password) return errorAnswer(400, "請求格式錯誤");
    const Account* a = accounts->check(*account, *password);
    if (!a) return errorAnswer(401, "帳號或密碼錯誤");
    return jsonAnswer(
        200, {{"login", {{"account", a->account}, {"name", a->name}, {"regClass", a->regClass}}}});
}

// `rest` is "<account>/deviceUUID" (GET) or "<account>/deviceUUID/<uuid>" (POST).
Answer SchoolServer::Impl::device(const std::string& method, std::string_view rest) {
    // Split while still encoded: "a%2Fb/deviceUUID" has two segments and names the account "a/b".
    auto segments = rawSegments(rest);
    bool isGet = method == "GET" && segments.size() == 2;
    bool isPost = method == "POST" && segments.size() == 3;
    if ((!isGet && !isPost) || segments[1] != "deviceUUID") return notFound();
    auto account = percentDecode(segments[0], /*plusIsSpace=*/false);
    // A GET carries no uuid; the placeholder lets it pass the check below, which demands a
    // non-empty one for POST alone.
    auto uuid = isPost ? percentDecode(segments[2], false) : std::optional<std::string>("");
    if (!account || account->empty() || !uuid || (isPost && uuid->empty()))
        return errorAnswer(400, "請求格式錯誤");
    if (!accounts->find(*account)) return errorAnswer(404, "查無此帳號");
    // Taken just for the device map; the accounts do not change after start() and need no lock.
    std::lock_guard lock(mutex);
    if (isPost) {
        // A later POST replaces the account's earlier device.
        devices[*account] = *uuid;
        return jsonAnswer(200, {{"deviceUuid", *uuid}});
    }
    auto it = devices.find(*account);
    // An account without a device still gets 200, told apart by the absent "deviceUuid".
    if (it == devices.end()) return jsonAnswer(200, {{"message", "此帳號尚未綁定裝置"}});
    return jsonAnswer(200, {{"deviceUuid", it->second}});
}

Answer SchoolServer::Impl::content(std::string_view rest) const {
    auto file = contentFile(options.contentDir, rest);
    if (!file) return notFound();
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream body;
    body << in.rdbuf();
    // Tests `in`, not `body`: inserting an empty file sets the fail bit on `body`, yet it should
    // be served as an empty 200. A file that could not be opened leaves `in` failed.
    if (!in) return errorAnswer(500, "cannot read " + file->filename().string());
    return {200, contentTypeOf(*file), body.str()};
}

SchoolServer::SchoolServer(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

SchoolServer::~SchoolServer() {
    stop();
}

bool SchoolServer::start() {
    Impl& s = *impl_;
    std::string error;
    s.accounts = Accounts::load(s.options.accountsFile, error);
    if (!s.accounts) {
        std::cerr << "school server: " << error << '\n';
        return false;
    }
    if (!std::filesystem::is_directory(s.options.contentDir)) {
        std::cerr << "school server: " << s.options.contentDir << ": not a folder\n";
        return false;
    }
    auto handler = [&s](const httplib::Request& request, httplib::Response& response) {
        s.handle(request, response);
    };
    // Both patterns match any path, which leaves routing, logging and the 404 to handle().
    s.http.Get(".*", handler);
    s.http.Post(".*", handler);
    // A request with neither Content-Length nor Transfer-Encoding has no
    // body, but httplib would read a POST like that until the client closes;
    // answer it before httplib reads.
    s.http.set_pre_routing_handler(
        [handler](const httplib::Request& request, httplib::Response& response) {
            if (request.has_header("Content-Length") || request.has_header("Transfer-Encoding"))
                return httplib::Server::HandlerResponse::Unhandled;
            // A typical GET has neither header and is answered here as well; returning Handled
            // keeps the handlers registered above from running it a second time.
            handler(request, response);
            return httplib::Server::HandlerResponse::Handled;
        });
    s.http.set_tcp_nodelay(true);
    // httplib's default sets SO_REUSEPORT, which would let a second server
    // share a port that is taken instead of failing.
    s.http.set_socket_options([](socket_t sock) {
        // SO_REUSEADDR lets a restarted server bind a port whose old connections are still in
        // TIME_WAIT.
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const char* host = "127.0.0.1";
    if (s.options.port == 0)
        s.port = s.http.bind_to_any_port(host);
    else
        s.port = s.http.bind_to_port(host, s.options.port) ? s.options.port : -1;
    // The thread has not been started at this point, so a later stop() finds nothing to join.
    if (s.port < 0) {
        std::cerr << "school server: cannot listen on " << host << ':' << s.options.port << '\n';
        return false;
    }
    s.loop = std::thread([&s] {
        s.http.listen_after_bind();
        s.loopEnded = true;
    });
    // httplib's stop() does nothing before its loop runs, so stop() could not
    // end a loop that had not started yet.
    while (!s.http.is_running() && !s.loopEnded) std::this_thread::yield();
    return true;
}

// Can be called again, or without a successful start(): a thread that is not joinable is skipped.
// `stopping` is not reset, so later stalls end at once.
void SchoolServer::stop() {
    Impl& s = *impl_;
    {
        // Setting the flag under the mutex keeps a handler from missing the wake-up between
        // testing it and going to sleep.
        std::lock_guard lock(s.mutex);
        s.stopping = true;
    }
    s.wake.notify_all();
    if (s.loop.joinable()) {
        s.http.stop();
        s.loop.join();
    }
}

// -1 until start() has bound a port; with option 0 it is the port actually chosen, not 0.
int SchoolServer::port() const {
    return impl_->port;
}

std::string SchoolServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port);
}

// Replaces mode and stall time together, for requests that have not yet read them; All sets the
// three slots under one lock.
void SchoolServer::setMode(Route route, Mode mode, int stallMs) {
    std::lock_guard lock(impl_->mutex);
    for (size_t r = 0; r < impl_->behaviours.size(); ++r)
        if (route == Route::All || static_cast<size_t>(route) == r)
            impl_->behaviours[r] = {mode, stallMs};
}

// The account is not checked against the accounts file, and an earlier device is overwritten.
void SchoolServer::setDevice(const std::string& account, const std::string& uuid) {
    std::lock_guard lock(impl_->mutex);
    impl_->devices[account] = uuid;
}

std::optional<std::string> SchoolServer::device(const std::string& account) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->devices.find(account);
    return it == impl_->devices.end() ? std::nullopt : std::optional(it->second);
}

// Returns a copy made under the lock, so a caller can read it while new requests are being logged.
std::vector<std::string> SchoolServer::requestLog() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->log;
}

}  // namespace school
