// The networking plugin: HTTP and credential storage.
#include "platform/net/qtCredentials.h"
#include "platform/net/qtHttp.h"
#include "platform/pluginApi.h"

namespace platform {

namespace {

class QtNetPlugin : public NetPlugin {
public:
    std::unique_ptr<engine::Http> createHttp() override { return std::make_unique<QtHttp>(); }
    std::unique_ptr<engine::Credentials> createCredentials() override {
        return std::make_unique<QtCredentials>();
    }
};

}  // namespace

}  // namespace platform

// The name must stay equal to kNetEntry, because the host looks the factory up by that string. The
// caller owns the plain pointer; loadPlugin() puts it in a unique_ptr at once.
extern "C" platform::NetPlugin* lexiconNetPluginV1() {
    return new platform::QtNetPlugin();
}
