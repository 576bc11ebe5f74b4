/*
 * Drives the login screen against a local school server or a canned answer and checks what ends up
 * in documents, credentials, alerts, log lines and the request log. Login adds a level0 test
 * screen and holds the two fields of the newest login screen, so it is built after the harness and
 * once more when a test logs in again on a rebuilt screen. The device tests go on from a
 * successful login: the registration sets isSentUUID, and a five-minute check then asks the server
 * which device the account belongs to. advance() moves the engine's clock so that timers come due,
 * while waitFor() gives requests the time to be answered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "lib/libWebView.h"
#include "shell/loginPage.h"
#include "shell/uuid4.h"
#include "support/cannedServer.h"
#include "support/harness.h"
#include "support/testScreen.h"

using testing_support::addTestScreen;
using testing_support::CannedServer;
using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

// A demo account of the school-server stand-in (tools/school-server/accounts.json).
const std::string kAccount = "s1010101";
const std::string kPassword = "sail-A1-2020";
const std::string kClass = "A1";

HarnessOptions withServer() {
    HarnessOptions o;
    o.server = true;
    return o;
}

// Binds to the two newest inputs, so the login screen must exist already. With a single input, 1 -
// 2 wraps to a huge index and at() throws instead of reading past the end.
struct Login {
    explicit Login(Harness& h) : h(h) {
        // A successful login jumps to level0, so that screen has to be there before press().
        addTestScreen(h, "level0", std::nullopt);
        account = h.textInputs.at(h.textInputs.size() - 2);
        password = h.textInputs.back();
    }
    void type(const std::string& a, const std::string& p) {
        account->type(a);
        password->type(p);
    }
    // A failed ASSERT_TRUE returns from this helper and not from the test that called it, so the
    // test runs on to its next check.
    void press() { ASSERT_TRUE(h.tapText("登入")); }
    bool reachesHome() {
        return h.waitFor([&] { return h.scene() == "level0"; });
    }
    // The count is the total since the harness was built, so a second refusal is awaited with
    // alerted(2).
    bool alerted(size_t count) {
        return h.waitFor([&] { return h.alerts.shown.size() >= count; });
    }
    Harness& h;
    std::shared_ptr<testing_support::FakeTextInput> account, password;
};

TEST(LoginPage, SuccessStoresTheAccountAndRegistersTheDevice) {
    Harness h(withServer());
    ASSERT_EQ(h.scene(), "loginPage");
    Login login(h);
    EXPECT_TRUE(login.password->secure);
    EXPECT_FALSE(login.account->secure);
    login.type(kAccount, kPassword);
    login.press();
    ASSERT_TRUE(login.reachesHome());
    EXPECT_EQ(h.document("student_id"), kAccount);
    EXPECT_EQ(h.document("myClass"), kClass);
    EXPECT_NE(h.document("student_name").value_or(""), "");
    EXPECT_EQ(h.document("level0YYYYY"), "0");
    EXPECT_EQ(h.credentials.secrets["student_password"], kPassword);
    // Reaching home does not wait for the registration, so the flag is awaited before the server's
    // device is compared.
    ASSERT_TRUE(h.waitFor([&] { return h.app->state.shell.isSentUUID; }));
    EXPECT_EQ(h.server->device(kAccount), h.app->state.shell.myUUID);
    EXPECT_EQ(h.document("myUUID"), h.app->state.shell.myUUID);
    // The password is in no file and no log line.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(h.documentsDir())) {
        // The recursive walk yields directories too, and these have no content to search. The path
        // is then made relative because document() takes names below documentsDir().
        if (!entry.is_regular_file()) continue;
        auto content = h.document(std::filesystem::relative(entry.path(), h.documentsDir()));
        EXPECT_EQ(content->find(kPassword), std::string::npos) << entry.path();
    }
    for (const auto& line : h.system.logLines) EXPECT_EQ(line.find(kPassword), std::string::npos);
}

TEST(LoginPage, AStoredAccountAndPasswordPreFillTheFields) {
    HarnessOptions o;
    // The stored values go into the options, because the login screen is already built when the
    // Harness constructor returns.
    o.documents["student_id"] = "s2001";
    o.secrets["student_password"] = "pw";
    Harness h(o);
    Login login(h);
    EXPECT_EQ(login.account->value, "s2001");
    EXPECT_EQ(login.password->value, "pw");
    EXPECT_FALSE(h.shows("學號"));
    EXPECT_FALSE(h.shows("密碼"));
    login.account->type("");
    EXPECT_TRUE(h.shows("學號")) << "the placeholder shows while its field is empty";
}

TEST(LoginPage, AFreshInstallShowsBothPlaceholders) {
    Harness h;
    Login login(h);
    EXPECT_EQ(login.account->value, "");
    EXPECT_TRUE(h.shows("學號"));
    EXPECT_TRUE(h.shows("密碼"));
    login.account->submit();
    EXPECT_TRUE(login.password->focused) << "return in the account field moves on";
    login.password->submit();
    EXPECT_FALSE(login.password->focused);
    EXPECT_TRUE(h.alerts.shown.empty()) << "return does not log in";
}

// A field can hand over text that is no valid UTF-8; the body carries a
// replacement character in its place, and the service's refusal shows.
TEST(LoginPage, AnAccountThatIsNoValidUtf8IsSentWithAReplacementAndRefused) {
    Harness h(withServer());
    Login login(h);
    // The two strings are invalid in different ways: the bytes ff and fe occur nowhere in UTF-8,
    // while c3 opens a two-byte character whose second byte is missing.
    login.type(kAccount + "\xff\xfe", kPassword + "\xc3");
    login.press();
    ASSERT_TRUE(login.alerted(1));
    EXPECT_EQ(h.alerts.shown[0].request.title, "登入失敗");
    EXPECT_EQ(h.scene(), "loginPage");
    const auto requests = h.server->requestLog();
    // One logged request shows that the alert comes from the service's answer and not from a
    // failure to build the body.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "POST /api/v1/english/user/login"), 1);
    // An absent document and "0" both count as no account stored.
    EXPECT_EQ(h.document("student_id").value_or("0"), "0");
}

// One way for a request to go wrong: mode is what the server does on route, and name labels the
// case in the trace.
struct FailureCase {
    const char* name;
    school::Route route;
    school::Mode mode;
};

TEST(LoginPage, EveryKindOfFailureShowsTheAlertAndStoresNothing) {
    const FailureCase cases[] = {
        {"refused", school::Route::Login, school::Mode::Refuse},
        {"500", school::Route::Login, school::Mode::Status500},
        {"html", school::Route::Login, school::Mode::Html},
        {"truncated", school::Route::Login, school::Mode::Truncated},
        {"no login", school::Route::Login, school::Mode::NoLogin},
        {"timeout", school::Route::Login, school::Mode::Stall},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HarnessOptions o = withServer();
        // The client gives up after 300 ms while a stalled answer is held for 2000 ms, so the last
        // case ends as a timeout and not as a late success.
        o.settings["httpTimeoutMs"] = 300;
        Harness h(o);
        h.server->setMode(c.route, c.mode, 2000);
        Login login(h);
        login.type(kAccount, kPassword);
        login.press();
        ASSERT_TRUE(login.alerted(1));
        const auto& alert = h.alerts.shown.back().request;
        EXPECT_EQ(alert.title, "登入失敗");
        EXPECT_EQ(alert.message, "請重新嘗試");
        EXPECT_EQ(alert.buttons, std::vector<std::string>{"確定"});
        EXPECT_EQ(h.scene(), "loginPage");
        EXPECT_EQ(h.document("student_id"), "0") << "only the build's reading";
        EXPECT_FALSE(h.document("myClass").has_value());
        EXPECT_TRUE(h.credentials.secrets.empty());
    }
}

TEST(LoginPage, WrongPasswordAndEmptyFieldsAreRefusedByTheService) {
    Harness h(withServer());
    Login login(h);
    login.type(kAccount, kPassword + "x");
    login.press();
    ASSERT_TRUE(login.alerted(1));
    login.type("", "");
    login.press();
    // Needs a second alert on top of the first, so the one left by the wrong password cannot
    // satisfy it.
    ASSERT_TRUE(login.alerted(2));
    EXPECT_EQ(h.scene(), "loginPage");
}

TEST(LoginPage, AnAnswerWithoutNameOrClassStoresEmptyValues) {
    // The login object names an account but neither a name nor a class. The login still succeeds,
    // and both documents are written as empty strings: an absent document would be an empty
    // optional, which does not equal "".
    CannedServer canned(200, R"({"login": {"account": "s9"}})");
    HarnessOptions o;
    o.settings["loginHost"] = canned.baseUrl();
    Harness h(o);
    Login login(h);
    login.type("s9", "pw");
    login.press();
    ASSERT_TRUE(login.reachesHome());
    EXPECT_EQ(h.document("student_id"), "s9");
    EXPECT_EQ(h.document("student_name"), "");
    EXPECT_EQ(h.document("myClass"), "");
}

// Matches by prefix, so a path that stops before the account counts the requests of all accounts.
// Each matching line adds its bool as 1.
size_t requestsTo(const Harness& h, const std::string& prefix) {
    size_t n = 0;
    for (const auto& line : h.server->requestLog()) n += line.starts_with(prefix);
    return n;
}

TEST(LoginPage, EveryPressSendsARequestAndOnlyTheLatestAnswerCounts) {
    Harness h(withServer());
    Login login(h);
    // The first request is answered while the second is still under way.
    h.server->setMode(school::Route::Login, school::Mode::Stall, 300);
    login.type("s2020202", "sail-B2-2020");
    login.press();
    // The first request has to be in the log before the mode changes, otherwise it could be held
    // for the 1000 ms meant for the second.
    ASSERT_TRUE(h.waitFor([&] { return requestsTo(h, "POST /api/v1/english/user/login") == 1; }));
    h.server->setMode(school::Route::Login, school::Mode::Stall, 1000);
    login.type(kAccount, kPassword);
    login.press();
    ASSERT_TRUE(h.waitFor([&] { return requestsTo(h, "POST /api/v1/english/user/login") == 2; }));

    // The wait ends between the two answers: the first is due about 300 ms after its own request,
    // the second about 1000 ms after its own, so at 600 ms only the first can have been acted on.
    h.waitFor([] { return false; }, 600);  // the first answer has come
    EXPECT_EQ(h.scene(), "loginPage");
    EXPECT_EQ(h.document("student_id"), "0") << "the earlier answer stored nothing";
    EXPECT_EQ(requestsTo(h, "POST /api/v1/english/user/user/"), 0u);

    ASSERT_TRUE(login.reachesHome());
    // Leaves time for a surplus registration to reach the log before the requests are counted.
    h.waitFor([] { return false; }, 300);
    EXPECT_EQ(h.document("student_id"), kAccount);
    EXPECT_EQ(h.document("myClass"), kClass);
    EXPECT_EQ(h.credentials.secrets["student_password"], kPassword);
    // This count covers all accounts and the next one only kAccount. Both being 1 rules out a
    // registration for s2020202.
    EXPECT_EQ(requestsTo(h, "POST /api/v1/english/user/user/"), 1u) << "one device registered";
    EXPECT_EQ(requestsTo(h, "POST /api/v1/english/user/user/" + kAccount + "/deviceUUID/"), 1u);
    EXPECT_EQ(std::count(h.system.logLines.begin(), h.system.logLines.end(), "登入成功"), 1);
    EXPECT_TRUE(h.alerts.shown.empty());
}

// No server runs here, so home can be reached only by the match on the device, and a mismatch
// shows as the alert of a failed request. The trailing space and the capital T show that the typed
// name is neither trimmed nor compared without regard to case.
TEST(LoginPage, TheTestAccountWorksOnlyWhenSetAndMatchesExactly) {
    struct Case {
        const char* name;
        const char* password;
        const char* typedName;
        const char* typedPassword;
        bool home;
    };
    const Case cases[] = {
        {"", "", "", "", false},              // unset: empty fields do not match
        {"tester", "", "tester", "", false},  // half set
        {"tester", "secret", "tester", "secret", true},
        {"tester", "secret", "tester ", "secret", false},
        {"tester", "secret", "Tester", "secret", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typedName) + "/" + c.typedPassword);
        HarnessOptions o;
        o.settings["testAccountName"] = c.name;
        o.settings["testAccountPassword"] = c.password;
        o.settings["httpTimeoutMs"] = 300;
        Harness h(o);
        Login login(h);
        login.type(c.typedName, c.typedPassword);
        login.press();
        if (c.home) {
            // Checked without a wait: a match changes the scene within the press itself.
            EXPECT_EQ(h.scene(), "level0");
            EXPECT_EQ(h.document("myClass"), "test");
            EXPECT_EQ(h.document("student_name"), "test");
            EXPECT_EQ(h.document("student_id"), c.typedName);
            // The test account gets home without a device being registered for it.
            EXPECT_FALSE(h.app->state.shell.isSentUUID);
        } else {
            EXPECT_TRUE(login.alerted(1)) << "sent to the (offline) service instead";
            EXPECT_EQ(h.scene(), "loginPage");
        }
    }
}

TEST(LoginPage, AnAccountOfOnlyDotsIsRefusedBeforeAnyRequest) {
    for (const char* account : {".", "..", "..."}) {
        SCOPED_TRACE(account);
        Harness h(withServer());
        Login login(h);
        login.type(account, kPassword);
        login.press();
        // There is no wait before this check, so the alert has to be raised by the press itself
        // and cannot be the answer to a request.
        ASSERT_EQ(h.alerts.shown.size(), 1u) << "refused at once";
        EXPECT_EQ(h.alerts.shown[0].request.title, "登入失敗");
        EXPECT_EQ(h.alerts.shown[0].request.message, "請重新嘗試");
        EXPECT_EQ(h.system.logLines.back(), "登入失敗");
        // Gives a request that was sent after all 200 ms to reach the log, so that the zero below
        // means something.
        h.waitFor([] { return false; }, 200);
        EXPECT_EQ(requestsTo(h, "POST /api/") + requestsTo(h, "GET /api/"), 0u);
        EXPECT_EQ(h.scene(), "loginPage");
    }
    // Dots beside other characters make an ordinary account.
    Harness h(withServer());
    Login login(h);
    login.type(".a.", kPassword);
    login.press();
    ASSERT_TRUE(login.alerted(1));
    EXPECT_EQ(requestsTo(h, "POST /api/v1/english/user/login"), 1u);
}

// The account becomes a segment of the request path, where "." and ".." have a meaning of their
// own that percent-encoding does not take away: user/user/../deviceUUID resolves to
// user/deviceUUID.
TEST(DeviceRegistration, NoDeviceRequestGoesOutForAnAccountOfOnlyDots) {
    CannedServer canned(200, R"({"deviceUuid": "X"})");
    Harness h;
    h.app->settings.set("loginHost", canned.baseUrl());
    // Set beforehand so that the last check proves the flag was cleared and not merely left unset.
    h.app->state.shell.isSentUUID = true;
    app::sendDeviceUUID(*h.app, "..", "0A1B-2C");
    app::checkDeviceUUID(*h.app, ".");
    // An ordinary account serves as a marker. Once its request has arrived, the two calls before
    // it have had their chance, and the list must hold this one path alone.
    app::checkDeviceUUID(*h.app, "a");
    ASSERT_TRUE(h.waitFor([&] { return !canned.paths().empty(); }));
    h.waitFor([] { return false; }, 200);
    EXPECT_EQ(canned.paths(),
              std::vector<std::string>{"GET /api/v1/english/user/user/a/deviceUUID"});
    EXPECT_FALSE(h.app->state.shell.isSentUUID) << "nothing registered";
}

TEST(DeviceRegistration, AnAnswerWithoutTheIdentifierStopsTheCheck) {
    Harness h(withServer());
    h.server->setMode(school::Route::Device, school::Mode::NoDevice);
    Login login(h);
    login.type(kAccount, kPassword);
    login.press();
    ASSERT_TRUE(login.reachesHome());
    // The login succeeds although the registration fails. The log line marks the moment when the
    // device answer was handled, so the checks after it do not run too early.
    ASSERT_TRUE(h.waitFor([&] {
        return std::count(h.system.logLines.begin(), h.system.logLines.end(), "UUID傳送失敗") > 0;
    }));
    EXPECT_FALSE(h.app->state.shell.isSentUUID);
    EXPECT_FALSE(h.document("myUUID").has_value());
}

// Unencoded, the slash would split the account into two segments, the question mark would begin a
// query and the hash would cut off the rest as a fragment. Encoded they become %2F, %3F and %23,
// and the space %20.
TEST(DeviceRegistration, TheAccountIsOnePercentEncodedPathSegment) {
    CannedServer canned(200, R"({"deviceUuid": "X"})");
    HarnessOptions o;
    Harness h(o);
    h.app->settings.set("loginHost", canned.baseUrl());
    app::sendDeviceUUID(*h.app, "a/b?c#d e", "0A1B-2C");
    ASSERT_TRUE(h.waitFor([&] { return !canned.paths().empty(); }));
    EXPECT_EQ(canned.paths()[0],
              "POST /api/v1/english/user/user/a%2Fb%3Fc%23d%20e/deviceUUID/0A1B-2C");
}

// Logs in and waits for the registration, then leaves the login screen for
// another screen.
void loginAndRegister(Harness& h, Login& login) {
    login.type(kAccount, kPassword);
    login.press();
    ASSERT_TRUE(login.reachesHome());
    ASSERT_TRUE(h.waitFor([&] { return h.app->state.shell.isSentUUID; }));
}

// Compares the whole message, so alerts of other kinds, such as a refused login, do not add to the
// count.
size_t kickAlerts(const Harness& h) {
    size_t n = 0;
    for (const auto& a : h.alerts.shown)
        n += a.request.message == "此帳號已從其它裝置上登入\n請重新登入";
    return n;
}

// 300000 ms are the five minutes between two checks, so the timer comes due within the advance.
// The wait afterwards lets the query it sends be answered and acted on; without it, a test that
// expects no change would pass before the answer came.
void tick(Harness& h) {
    h.advance(300000);
    h.waitFor([] { return false; }, 300);
}

TEST(DeviceCheck, TheSameDeviceChangesNothing) {
    Harness h(withServer());
    Login login(h);
    loginAndRegister(h, login);
    tick(h);
    EXPECT_EQ(h.scene(), "level0");
    EXPECT_EQ(kickAlerts(h), 0u);
    EXPECT_NE(std::find(h.system.logLines.begin(), h.system.logLines.end(), "UUID沒問題"),
              h.system.logLines.end());
}

TEST(DeviceCheck, AnotherDeviceSendsTheStudentBackOnce) {
    Harness h(withServer());
    Login login(h);
    loginAndRegister(h, login);
    // Changing the device directly on the server has the effect of a login elsewhere: the
    // identifier there no longer equals myUUID.
    h.server->setDevice(kAccount, app::uuid4::getUUID(h.system));
    // The check started with the login screen, at the start of the run.
    h.advance(299000 - h.engine->now());
    h.waitFor([] { return false; }, 200);
    EXPECT_EQ(h.scene(), "level0") << "not before five minutes";
    tick(h);
    ASSERT_EQ(h.scene(), "loginPage");
    EXPECT_EQ(kickAlerts(h), 1u);
    EXPECT_EQ(h.alerts.shown.back().request.title, "提示");
    tick(h);
    EXPECT_EQ(kickAlerts(h), 1u) << "nothing happens while on the login screen";
    EXPECT_EQ(h.document("student_id"), kAccount) << "the jump clears nothing";
}

TEST(DeviceCheck, ClosesAnOpenWebOverlayBeforeTheJump) {
    Harness h(withServer());
    Login login(h);
    loginAndRegister(h, login);
    // The overlay is put together by hand from a group, a web view and the open flag, so that the
    // jump finds all three and each can be checked afterwards.
    auto group = h.engine->newGroup(*h.engine->stage().overlay());
    app::libWebView::overlay(*h.app).webGroup = group;
    app::libWebView::overlay(*h.app).webView = h.engine->platform().createWebView();
    h.app->state.shell.webviewOpen = true;
    h.server->setDevice(kAccount, "OTHER");
    tick(h);
    ASSERT_EQ(h.scene(), "loginPage");
    EXPECT_FALSE(h.app->state.shell.webviewOpen);
    EXPECT_TRUE(group->removed());
    EXPECT_TRUE(h.lastWebView()->removed);
}

TEST(DeviceCheck, ALogoutANewLoginAndAFailedRegistrationDoNotKickTheStudentOut) {
    Harness h(withServer());
    Login first(h);
    loginAndRegister(h, first);
    // Log out: back to a new login screen with a new identifier.
    h.engine->scenes().gotoScene("loginPage");
    Login second(h);
    tick(h);
    EXPECT_EQ(kickAlerts(h), 0u);
    // With device requests refused, the server keeps the identifier of the first registration
    // while the app holds a new one. The two differ, yet the student must stay, because the check
    // may not judge by them while isSentUUID is false.
    h.server->setMode(school::Route::Device, school::Mode::Refuse);
    second.type(kAccount, kPassword);
    second.press();
    ASSERT_TRUE(second.reachesHome());
    h.waitFor([] { return false; }, 300);
    EXPECT_FALSE(h.app->state.shell.isSentUUID) << "a registration under way is no registration";
    // Two periods pass, so a jump that came only with the second check would be noticed too.
    tick(h);
    tick(h);
    EXPECT_EQ(h.scene(), "level0");
    EXPECT_EQ(kickAlerts(h), 0u);
}

// A query sent before a log-out and answered after the next login names the
// identifier of the registration before: it counts for nothing, and the
// student stays on the device.
TEST(DeviceCheck, AQueryAnsweredAfterALogoutAndANewLoginCountsForNothing) {
    Harness h(withServer());
    Login first(h);
    loginAndRegister(h, first);
    const std::string query = "GET /api/v1/english/user/user/" + kAccount + "/deviceUUID";
    // Every device answer is held back: the query's, then the new
    // registration's, which comes second.
    h.server->setMode(school::Route::Device, school::Mode::Stall, 1500);
    h.advance(300000);
    // The query must have reached the server before the log-out, or it would not be the late
    // answer this test is about.
    ASSERT_TRUE(h.waitFor([&] { return requestsTo(h, query) == 1; }));
    h.engine->scenes().gotoScene("loginPage");  // log out
    Login second(h);
    second.type(kAccount, kPassword);
    second.press();
    ASSERT_TRUE(second.reachesHome());
    // The flag turns true with the second of the two held answers. The old query's answer has been
    // handled by then, so the checks below would see a wrong jump.
    ASSERT_TRUE(h.waitFor([&] { return h.app->state.shell.isSentUUID; }));
    EXPECT_EQ(h.scene(), "level0");
    EXPECT_EQ(kickAlerts(h), 0u);

    // The next query asks about the new registration.
    h.server->setMode(school::Route::Device, school::Mode::Normal);
    tick(h);
    // The total of 2 shows that the check did go on after the new login: one query from before the
    // log-out and one from this tick.
    EXPECT_EQ(requestsTo(h, query), 2u);
    EXPECT_EQ(h.scene(), "level0");
    EXPECT_EQ(kickAlerts(h), 0u);
}

TEST(DeviceCheck, EachBuildOfTheLoginScreenRestartsTheOneTimer) {
    Harness h;
    // Taken with the first login screen's timer already running. After the rebuild a higher number
    // would mean that the old timer was kept beside the new one, a lower one that none was
    // started.
    size_t timers = h.engine->timers().pending();
    addTestScreen(h, "other", std::nullopt);
    h.engine->scenes().gotoScene("other");
    h.engine->scenes().gotoScene("loginPage");
    EXPECT_EQ(h.engine->timers().pending(), timers);
}

TEST(Uuid4, IdentifiersHaveTheVersionFourLayout) {
    Harness h;
    std::regex layout("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    std::set<std::string> seen;
    std::set<char> variants;
    for (int i = 0; i < 2000; ++i) {
        std::string id = app::uuid4::getUUID(h.system);
        ASSERT_EQ(id.size(), 36u);
        ASSERT_TRUE(std::regex_match(id, layout)) << id;
        // Index 19 is the first character of the fourth group: 8 + 1 + 4 + 1 + 4 + 1 characters
        // come before it. It can take four values, and 2000 evenly drawn identifiers practically
        // cannot miss one of them.
        variants.insert(id[19]);
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 2000u);
    EXPECT_EQ(variants, (std::set<char>{'8', '9', 'A', 'B'}));
}

}  // namespace
