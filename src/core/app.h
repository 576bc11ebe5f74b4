// The app context every screen receives: the engine, the deployment
// settings, the record store and the shared state.
#pragma once

#include <random>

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
};

}  // namespace app
