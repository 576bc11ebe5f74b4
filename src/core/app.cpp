#include "core/app.h"

namespace app {

App::App(engine::Engine& engine, Settings settings)
    : engine(engine),
      platform(engine.platform()),
      settings(std::move(settings)),
      records(engine.platform().system->documentsDir()) {}

std::string App::documentsPath(const std::string& relative) const {
    return records.dir() + "/" + relative;
}

engine::HttpRequest App::httpRequest(const std::string& url, const std::string& method) const {
    engine::HttpRequest r;
    r.method = method;
    r.url = url;
    r.timeoutMs = static_cast<int>(settings.number("httpTimeoutMs", 15000));
    return r;
}

}  // namespace app
