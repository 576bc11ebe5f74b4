// The loopback stand-in for the school's two servers, on one port of
// 127.0.0.1 over plain HTTP:
//
//   POST /api/v1/english/user/login                          the login service
//   POST /api/v1/english/user/user/<account>/deviceUUID/<uuid>
//   GET  /api/v1/english/user/user/<account>/deviceUUID
//   GET  /english/<path>                                     the content server
//
// Tests switch each group of routes to a misbehaviour at run time. The server
// answers on its own threads; every method here may be called from any thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace school {

enum class Route { Login, Device, Content, All };

enum class Mode {
    Normal,
    Refuse,     // closes the connection without a byte of answer
    Status500,  // 500 with a JSON error body
    Html,       // 200 with an HTML error page
    Truncated,  // announces the whole answer's Content-Length, sends half, closes
    Stall,      // sends nothing for stallMs, then answers as Normal
    NoLogin,    // login: 200 with a JSON object without "login"
    NoDevice,   // device routes: 200 with a JSON object without "deviceUuid"
};
// NoLogin on other routes, and NoDevice on other routes, answer as Normal.

// The names the executable's --mode flag takes: "login", "device",
// "content", "all"; "normal", "refuse", "500", "html", "truncated", "stall",
// "nologin", "nodevice".
std::optional<Route> routeNamed(std::string_view name);
std::optional<Mode> modeNamed(std::string_view name);

// The committed accounts file and content folder in the source tree.
std::string defaultAccountsFile();
std::string defaultContentDir();

class SchoolServer {
public:
    struct Options {
        std::string accountsFile = defaultAccountsFile();
        std::string contentDir = defaultContentDir();
        int port = 0;  // 0: any free port
    };

    explicit SchoolServer(Options options);
    ~SchoolServer();  // stops
    SchoolServer(const SchoolServer&) = delete;
    SchoolServer& operator=(const SchoolServer&) = delete;

    // Reads the accounts and starts listening on 127.0.0.1; call it once.
    // False, with the reason on stderr, when the accounts file is unusable,
    // the content folder is missing or the port cannot be bound.
    bool start();
    // Wakes stalled requests and stops listening, for good.
    void stop();

    int port() const;
    std::string baseUrl() const;  // "http://127.0.0.1:<port>"

    void setMode(Route route, Mode mode, int stallMs = 0);
    // Registers `uuid` as the device of `account`, as if that device had
    // logged in.
    void setDevice(const std::string& account, const std::string& uuid);
    std::optional<std::string> device(const std::string& account) const;
    // "METHOD target" of each request in order, the target as sent (still
    // percent-encoded); never a body.
    std::vector<std::string> requestLog() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace school
