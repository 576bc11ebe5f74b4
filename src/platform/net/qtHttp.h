// HTTP over Qt Network. Completions arrive on the Qt event loop thread, once
// per request, never from inside request() or download() themselves.
#pragma once

#include <memory>

#include "engine/platform.h"

class QNetworkAccessManager;

namespace platform {

class QtHttp : public engine::Http {
public:
    // Owns its own QNetworkAccessManager; needs a QCoreApplication.
    QtHttp();
    // Requests still in flight are abandoned: their callbacks never run.
    ~QtHttp() override;
    QtHttp(const QtHttp&) = delete;
    QtHttp& operator=(const QtHttp&) = delete;

    // An answer with any status (200, 404, 500) has isError = false and its
    // status and body. isError = true means there was no complete answer:
    // refused, reset, timed out (timeoutMs without any progress), cut short,
    // or a malformed address. timeoutMs <= 0 waits without limit.
    void request(const engine::HttpRequest& request,
                 std::function<void(const engine::HttpResponse&)> done) override;
    // Streams the body into a temporary file beside destPath and renames it
    // over destPath only on a complete 2xx answer; on any other outcome the
    // temporary is removed and the old file stays. A file that cannot be
    // written is reported as isError with the reason.
    void download(const engine::HttpRequest& request, const std::string& destPath,
                  std::function<void(const engine::HttpResponse&)> done) override;

private:
    std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace platform
