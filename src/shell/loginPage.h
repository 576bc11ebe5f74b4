// The login screen, the login and device-registration requests, and the
// single-device check that runs beside every screen once the login screen
// has been built.
#pragma once

#include <memory>
#include <string>

#include "core/app.h"
#include "engine/engine.h"
#include "lib/screen.h"

namespace app {

class LoginPage : public Screen {
public:
    explicit LoginPage(App& app);

private:
    void build() override;
    void shown() override;
    engine::NativeTextInput* addField(double y, const std::string& icon,
                                      const std::string& placeholder, bool secure,
                                      std::shared_ptr<engine::Text>& placeholderText);
    void login();

    // Owned by the screen; moved out of sight when it is left.
    engine::NativeTextInput* account_ = nullptr;
    engine::NativeTextInput* password_ = nullptr;
    std::shared_ptr<engine::Text> accountHint_, passwordHint_;
};

// Sends the login request; on success the records are stored, the device is
// registered and the home screen opens. Only the answer to the latest
// request counts: an earlier one still under way is dropped when it comes.
void sendLogin(App& app, const engine::Lifetime& owner, const std::string& account,
               const std::string& password);
// Neither sends anything for an account of only dots, which no encoding
// keeps as one segment of the device paths.
void sendDeviceUUID(App& app, const std::string& account, const std::string& uuid);
void checkDeviceUUID(App& app, const std::string& account);

// (Re)starts the five-minute single-device check.
void startDeviceCheck(App& app);

}  // namespace app
