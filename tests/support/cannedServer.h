// A loopback HTTP server with fixed answers, for answers the school-server
// stand-in never gives: every request, or each path on its own.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

struct CannedAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    bool cutShort = false;  // announce the whole body, send half, close
};

class CannedServer {
public:
    // One answer for every request.
    CannedServer(int status, std::string body, std::string contentType = "application/json");
    // An answer per path ("/english/version.json"); other paths get 404.
    explicit CannedServer(std::map<std::string, CannedAnswer> answers);
    ~CannedServer();
    std::string baseUrl() const;
    std::vector<std::string> paths() const;  // "METHOD target" of each request received

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testing_support
