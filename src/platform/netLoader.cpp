#include "platform/netLoader.h"

#include <QObject>
#include <QTimer>
#include <utility>

#include "platform/pluginLibrary.h"

namespace platform {

namespace {

using Done = std::function<void(const engine::HttpResponse&)>;

const engine::HttpResponse kUnavailable{.isError = true, .errorText = "networking unavailable"};

std::unique_ptr<NetPlugin> findLibrary(std::string& error) {
    return loadPlugin<NetPluginEntry>(kNetLibrary, kNetEntry, error);
}

// The stand-ins without the plugin: every call fails, answered on the event
// loop as the plugin's objects would answer. Answers not yet given when the
// stand-in is destroyed never run.
class UnavailableHttp : public engine::Http {
public:
    void request(const engine::HttpRequest&, Done done) override {
        QTimer::singleShot(0, &owner_, [done = std::move(done)] { done(kUnavailable); });
    }
    void download(const engine::HttpRequest&, const std::string&, Done done) override {
        QTimer::singleShot(0, &owner_, [done = std::move(done)] { done(kUnavailable); });
    }

private:
    QObject owner_;
};

class UnavailableCredentials : public engine::Credentials {
public:
    void store(const std::string&, const std::string&, std::function<void(bool)> done) override {
        QTimer::singleShot(0, &owner_, [done = std::move(done)] { done(false); });
    }
    void load(const std::string&, std::function<void(std::optional<std::string>)> done) override {
        QTimer::singleShot(0, &owner_, [done = std::move(done)] { done(std::nullopt); });
    }

private:
    QObject owner_;
};

}  // namespace

class NetLoader::HeldHttp : public engine::Http {
public:
    explicit HeldHttp(NetLoader& loader) : loader_(loader) {}

    void request(const engine::HttpRequest& request, Done done) override {
        // The request is captured by copy, because the caller's reference may be gone when a held
        // call finally runs. The closure is mutable so that `done` can be moved out, which means
        // it may be run only once.
        loader_.whenLoaded([request, done = std::move(done)](Services& s) mutable {
            s.http->request(request, std::move(done));
        });
    }
    void download(const engine::HttpRequest& request, const std::string& destPath,
                  Done done) override {
        loader_.whenLoaded([request, destPath, done = std::move(done)](Services& s) mutable {
            s.http->download(request, destPath, std::move(done));
        });
    }

private:
    NetLoader& loader_;
};

class NetLoader::HeldCredentials : public engine::Credentials {
public:
    explicit HeldCredentials(NetLoader& loader) : loader_(loader) {}

    void store(const std::string& key, const std::string& secret,
               std::function<void(bool ok)> done) override {
        loader_.whenLoaded([key, secret, done = std::move(done)](Services& s) mutable {
            s.credentials->store(key, secret, std::move(done));
        });
    }
    void load(const std::string& key,
              std::function<void(std::optional<std::string>)> done) override {
        loader_.whenLoaded([key, done = std::move(done)](Services& s) mutable {
            s.credentials->load(key, std::move(done));
        });
    }

private:
    NetLoader& loader_;
};

// The two held objects only store the reference to this loader, so they can be made before
// construction ends. An empty `find` selects findLibrary.
NetLoader::NetLoader(LogFn log, FindPlugin find)
    : log_(std::move(log)),
      find_(find ? std::move(find) : findLibrary),
      http_(std::make_unique<HeldHttp>(*this)),
      credentials_(std::make_unique<HeldCredentials>(*this)),
      owner_(std::make_unique<QObject>()) {}

// Members go in reverse order: owner_ first, which cancels a load still pending, and plugin_ after
// the services it created. Keep that order when adding fields. Pointers from http() and
// credentials() end here too.
NetLoader::~NetLoader() = default;

engine::Http* NetLoader::http() {
    return http_.get();
}

engine::Credentials* NetLoader::credentials() {
    return credentials_.get();
}

void NetLoader::loadLater() {
    // The flag is never reset, so repeated calls still give one load, and services_ is never
    // replaced under requests in flight.
    if (loadScheduled_) return;
    loadScheduled_ = true;
    QTimer::singleShot(0, owner_.get(), [this] { load(); });
}

void NetLoader::whenLoaded(Call call) {
    if (services_)
        call(*services_);
    else
        held_.push_back(std::move(call));
}

void NetLoader::load() {
    auto services = std::make_unique<Services>();
    std::string error;
    plugin_ = find_(error);
    if (plugin_) {
        services->http = plugin_->createHttp();
        services->credentials = plugin_->createCredentials();
    } else {
        log_("networking unavailable: " + error);
        services->http = std::make_unique<UnavailableHttp>();
        services->credentials = std::make_unique<UnavailableCredentials>();
    }
    // Set before the queue is run, so that a call made from inside a held one passes straight
    // through instead of joining a queue that nothing would empty again.
    services_ = std::move(services);
    for (Call& call : std::exchange(held_, {})) call(*services_);
}

}  // namespace platform
