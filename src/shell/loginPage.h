// The login screen, the login and device-registration requests, and the
// single-device check that runs beside every screen once the login screen
// has been built.
#pragma once

#include <memory>
#include <string>

#include "core/app.h"
#include "engine/engine.h"

namespace app {

class LoginPage : public engine::Scene {
public:
    explicit LoginPage(App& app);
    void show(Phase phase) override;
    void hide(Phase phase) override;

private:
    void build();
    std::unique_ptr<engine::NativeTextInput> addField(
        double y, const std::string& icon, const std::string& placeholder, bool secure,
        std::shared_ptr<engine::Text>& placeholderText);
    void login();

    App& app_;
    std::unique_ptr<engine::NativeTextInput> account_, password_;
    std::shared_ptr<engine::Text> accountHint_, passwordHint_;
    bool sending_ = false;  // a login request is under way
};

// Sends the login request; on success the records are stored, the device is
// registered and the home screen opens. `done` runs when the answer was
// handled, whatever it was.
void sendLogin(App& app, const engine::Lifetime& owner, const std::string& account,
               const std::string& password, std::function<void()> done = {});
void sendDeviceUUID(App& app, const std::string& account, const std::string& uuid);
void checkDeviceUUID(App& app, const std::string& account);

// (Re)starts the five-minute single-device check.
void startDeviceCheck(App& app);

}  // namespace app
