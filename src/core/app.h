// The app context every screen receives: the engine, the deployment
// settings, the record store and the shared state.
#pragma once

#include <map>
#include <memory>
#include <random>
#include <typeindex>

#include "core/appState.h"
#include "core/records.h"
#include "core/settings.h"
#include "engine/engine.h"

namespace app {

class App {
public:
    App(engine::Engine& engine, Settings settings);
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    engine::Engine& engine;
    engine::Platform& platform;
    Settings settings;
    Records records;
    AppState state;
    std::mt19937 random;
    // Owner of what runs for the whole run (start-up timers, checks).
    engine::Lifetime lifetime;

    std::string loadRecord(const std::string& key) const { return records.loadRecord(key); }
    template <typename T>
    void saveRecord(const std::string& key, const T& value) const {
        records.saveRecord(key, value);
    }
    void log(const std::string& line) const { engine.log(line); }
    std::string documentsPath(const std::string& relative) const;
    // A request to `url` with the deployment's transfer time-out.
    engine::HttpRequest httpRequest(const std::string& url,
                                    const std::string& method = "GET") const;

    // The run-long state of one module that no other module reads (the web
    // overlay's view, a marker's open popup): made on first use, kept for
    // the life of the app. Each module names its own type.
    template <typename T>
    T& moduleState() {
        std::shared_ptr<void>& slot = modules_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> modules_;
};

}  // namespace app
