// Passwords in the system's secret store (Keystore, Keychain, libsecret)
// through QtKeychain, under the service name "com.vrelLexiconSail".
#pragma once

#include <memory>

#include "engine/platform.h"

class QObject;

namespace platform {

class QtCredentials : public engine::Credentials {
public:
    QtCredentials();
    // Jobs still running finish on their own; their callbacks never run.
    ~QtCredentials() override;
    QtCredentials(const QtCredentials&) = delete;
    QtCredentials& operator=(const QtCredentials&) = delete;

    // Where there is no secret store (a headless machine without a secret
    // service) the jobs fail at once: load() answers nullopt and store()
    // false. The secret is then not remembered; it is never written to any
    // other place instead.
    void store(const std::string& key, const std::string& secret,
               std::function<void(bool ok)> done) override;
    void load(const std::string& key,
              std::function<void(std::optional<std::string>)> done) override;

private:
    // The context of every job's completion, so that none outlives us.
    std::unique_ptr<QObject> owner_;
};

}  // namespace platform
