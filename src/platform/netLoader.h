// HTTP and credential storage through the lexicon_net plugin, which is loaded
// once the first frame is on screen, so that start-up loads neither Qt
// Network nor QtKeychain (nor the Kerberos and proxy libraries behind them).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/pluginApi.h"

class QObject;

namespace platform {

class NetLoader {
public:
    // Finds the plugin: a new object, or null with the reason in `error`.
    using FindPlugin = std::function<std::unique_ptr<NetPlugin>(std::string& error)>;

    // `log` gets the one line about a plugin that cannot be loaded. `find`
    // is for tests; by default the lexicon_net library is looked for.
    explicit NetLoader(LogFn log, FindPlugin find = {});
    // Calls still held are dropped with their callbacks, which never run.
    ~NetLoader();
    NetLoader(const NetLoader&) = delete;
    NetLoader& operator=(const NetLoader&) = delete;

    // Until the plugin is loaded, every request, download, load and store is
    // held, and they are handed over in the order they were made once it is;
    // after that they pass straight through. The plugin's objects answer on
    // the event loop, never from inside the call.
    engine::Http* http();
    engine::Credentials* credentials();
    // Loads the plugin on the next event-loop turn. The host calls it once
    // the first frame is on screen (QtPlatform does, from the canvas's first
    // frame).
    //
    // When the plugin cannot be loaded, one line is logged and every held
    // and later call is answered as a failure, on the event loop: HTTP with
    // isError, load() with nullopt, store() with false.
    void loadLater();

private:
    class HeldHttp;
    class HeldCredentials;

    // What the held calls are handed to: the plugin's objects, or stand-ins
    // that fail every call.
    struct Services {
        std::unique_ptr<engine::Http> http;
        std::unique_ptr<engine::Credentials> credentials;
    };
    using Call = std::function<void(Services&)>;

    // Runs `call` now once loaded; holds it until then.
    void whenLoaded(Call call);
    void load();

    LogFn log_;
    FindPlugin find_;
    std::unique_ptr<NetPlugin> plugin_;
    // Destroyed before the plugin object that made them.
    std::unique_ptr<Services> services_;
    std::vector<Call> held_;
    std::unique_ptr<HeldHttp> http_;
    std::unique_ptr<HeldCredentials> credentials_;
    bool loadScheduled_ = false;
    // The context of the deferred load, so that it dies with the loader.
    std::unique_ptr<QObject> owner_;
};

}  // namespace platform
