// QtCredentials on a machine without a secret service (a headless box): the
// keychain jobs fail at once, and that must read as "not remembered".
#include <gtest/gtest.h>

#include <QtGlobal>
#include <optional>
#include <string>

#include "platform/net/qtCredentials.h"
#include "realTimeWait.h"

namespace {

using platform_test::settle;
using platform_test::waitFor;

class CredentialsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With a session bus there may be a real keyring, which must not
        // receive test passwords.
        if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
            GTEST_SKIP() << "a session bus is running; this is about a box without one";
    }

    platform::QtCredentials credentials;
};

TEST_F(CredentialsTest, StoreAnswersFalseAtOnce) {
    int answers = 0;
    bool ok = true;
    credentials.store("password", "s3cret", [&](bool stored) {
        ++answers;
        ok = stored;
    });
    EXPECT_EQ(answers, 0) << "answered from inside store()";
    ASSERT_TRUE(waitFor([&] { return answers > 0; }, 1000)) << "no answer within a second";
    settle(50);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(ok);
}

TEST_F(CredentialsTest, LoadAnswersNothingAtOnce) {
    int answers = 0;
    std::optional<std::string> secret = "stale";
    credentials.load("password", [&](std::optional<std::string> loaded) {
        ++answers;
        secret = std::move(loaded);
    });
    EXPECT_EQ(answers, 0) << "answered from inside load()";
    ASSERT_TRUE(waitFor([&] { return answers > 0; }, 1000)) << "no answer within a second";
    settle(50);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(secret, std::nullopt);
}

TEST_F(CredentialsTest, DestroyedBeforeTheAnswerRunsNoCallback) {
    int answers = 0;
    {
        platform::QtCredentials shortLived;
        shortLived.store("password", "s3cret", [&](bool) { ++answers; });
        shortLived.load("password", [&](std::optional<std::string>) { ++answers; });
    }
    settle(200);
    EXPECT_EQ(answers, 0);
}

}  // namespace
