/*
 * Ties the engine, settings and record store together, and derives document paths and timed HTTP
 * requests from them.
 */
#include "core/app.h"

#include <climits>

namespace app {

constexpr int kDefaultTimeoutMs = 15000;

// Bare names in the initialisers mean the parameters, so `settings` is already moved from once its
// member is set.
App::App(engine::Engine& engine, Settings settings)
    : engine(engine),
      platform(engine.platform()),
      settings(std::move(settings)),
      records(engine.platform().system->documentsDir()) {}

// Joined unchecked: an empty `relative` gives the folder with a trailing slash.
std::string App::documentsPath(const std::string& relative) const {
    return records.dir() + "/" + relative;
}

engine::HttpRequest App::httpRequest(const std::string& url, const std::string& method) const {
    engine::HttpRequest r;
    r.method = method;
    r.url = url;
    // A time-out of 0 or less would mean none at all.
    r.timeoutMs = settings.integer("httpTimeoutMs", kDefaultTimeoutMs, 1, INT_MAX);
    return r;
}

}  // namespace app
