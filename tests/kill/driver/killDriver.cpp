// The program the kill test kills: the app on stand-ins with real HTTP,
// saving all the time and syncing against a loopback server.
//
//   kill_driver DOCUMENTS BUNDLE SERVER
//
// It starts as the app does, prints "ready" and the number of temporaries
// of interrupted saves its start removed, and waits for a byte on its
// standard input (it ends when that input closes instead). Then, until it
// is killed, it saves the two values of killValues.h in turn to the record
// "killRecord" and to the map "killMap.json", and starts the next content
// sync whenever the last one has finished, as the next start would.
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <string>

#include "core/jsonTable.h"
#include "killValues.h"
#include "lib/downloadData.h"
#include "platform/net/qtHttp.h"
#include "support/bareApp.h"

namespace {

// Knows whether any request is still waiting for its answer.
class CountingHttp : public engine::Http {
public:
    void request(const engine::HttpRequest& request,
                 std::function<void(const engine::HttpResponse&)> done) override {
        ++waiting;
        http_.request(request, [this, done](const engine::HttpResponse& response) {
            --waiting;
            done(response);
        });
    }
    void download(const engine::HttpRequest& request, const std::string& path,
                  std::function<void(const engine::HttpResponse&)> done) override {
        http_.download(request, path, std::move(done));
    }
    int waiting = 0;

private:
    platform::QtHttp http_;
};

int removedTemporaries(const std::vector<std::string>& log) {
    int removed = 0;
    for (const std::string& line : log)
        if (line.starts_with("Removed ")) removed += std::stoi(line.substr(8));
    return removed;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: kill_driver DOCUMENTS BUNDLE SERVER\n");
        return 2;
    }
    QCoreApplication qt(argc, argv);
    const std::string server = argv[3];
    CountingHttp http;
    testing_support::BareApp bare({.documentsDir = argv[1],
                                   .bundleDir = argv[2],
                                   .settings = {{"loginHost", server}, {"contentHost", server}},
                                   .http = &http});
    bare.start();
    std::printf("ready %d\n", removedTemporaries(bare.system.logLines));
    std::fflush(stdout);
    char go;
    if (::read(STDIN_FILENO, &go, 1) != 1) return 0;

    app::App& app = *bare.app;
    const kill_values::Values values;
    for (unsigned i = 0;; ++i) {
        const bool first = i % 2 == 0;
        app.saveRecord(kill_values::kRecord, first ? values.recordA : values.recordB);
        app::saveJsonMap(app, kill_values::kMap, first ? values.mapA : values.mapB);
        // Network answers arrive while the loop runs: 8 ms of it between
        // two saves lets a download move on.
        QEventLoop loop;
        QTimer::singleShot(8, &loop, &QEventLoop::quit);
        loop.exec();
        if (http.waiting == 0)
            app::checkVersionAndDownloadData(app, server + "/english/", "data", "version.json");
    }
}
