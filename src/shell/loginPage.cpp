#include "shell/loginPage.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/jsonText.h"
#include "core/strings.h"
#include "engine/widgets/button.h"
#include "lib/alert.h"
#include "shell/backKey.h"
#include "shell/uuid4.h"

namespace app {

using engine::Color;
using engine::Font;
using json = nlohmann::json;

namespace {

const char* kPasswordKey = "student_password";
// In milliseconds: 300000 / 1000 / 60 is five minutes.
const double kCheckPeriodMs = 300000;

// The single-device check's repeating timer, and the number of the
// registration its queries ask about. A log-out (which builds the login
// screen), a build of the login screen and a new registration each begin
// another registration: a query's answer counts only for the one it was
// asked for, since the identifier it is compared with is another by then.
struct DeviceCheck {
    engine::TimerHandle timer;
    unsigned registration = 0;
};

void newRegistration(App& app) {
    ++app.moduleState<DeviceCheck>().registration;
}

// The number of the latest login request: only its answer counts.
struct LoginRequests {
    // Counts up by one for each request sent, the first being 1. Answers are compared with it for
    // equality only.
    unsigned latest = 0;
};

// The host setting and the path are joined as they are, so the path has to bring its leading
// slash.
std::string loginUrl(const App& app, const std::string& path) {
    return app.settings.text("loginHost") + path;
}

// The account stands as one path segment; for an account of only dots no
// encoding can keep it one, so there is no path.
std::optional<std::string> devicePath(const std::string& account) {
    // Both device requests return without sending when they get no path. An account such as 1234
    // gives /api/v1/english/user/user/1234/deviceUUID.
    if (string::onlyDots(account)) return std::nullopt;
    return "/api/v1/english/user/user/" + string::encodePathSegment(account) + "/deviceUUID";
}

// The text a login answer gives for a key: texts as they are, numbers in the
// record store's form; anything else (or nothing) is absent.
std::optional<std::string> answerText(const json& object, const char* key) {
    // A missing key, null, a boolean, an array or an object all end as no text, so callers need no
    // type checks of their own.
    auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return numberText(it->get<double>());
    return std::nullopt;
}

// The login screen's save: the record is emptied, then the value written
// only when one is present.
void saveIfPresent(const App& app, const std::string& key, const std::optional<std::string>& v) {
    // An absent value is stored as an empty string, so what an earlier login left under the key
    // does not survive an answer that lacks it.
    app.saveRecord(key, v.value_or(""));
}

json decodeObject(const std::string& body) {
    // With exceptions switched off, a malformed body gives a discarded value instead of throwing
    // inside the response handler. That value, like valid JSON that is not an object, becomes
    // null, and callers need only test is_object.
    json j = json::parse(body, nullptr, false);
    return j.is_object() ? j : json();
}

void loginFailed(App& app) {
    app.platform.alerts->show({"登入失敗", "請重新嘗試", {"確定"}}, [](int) {});
}

}  // namespace

LoginPage::LoginPage(App& app) : Screen(app, {.back = Back::unset()}) {}

void LoginPage::shown() {
    app_.log("SceneName : " + app_.engine.scenes().currentName());
}

engine::NativeTextInput* LoginPage::addField(double y, const std::string& icon,
                                             const std::string& placeholder, bool secure,
                                             std::shared_ptr<engine::Text>& placeholderText) {
    auto& e = app_.engine;
    double a = app_.state.layout.a;
    auto frame = e.newRect(view(), 160, y, 270, 36 * a);
    frame->fill = Color::grey(1);
    frame->stroke = Color::grey(0.75);
    frame->strokeWidth = 1;
    e.newImage(view(), icon, 40, y, 20 * a, 20 * a);

    placeholderText = e.newText(view(), placeholder, 58, y, Font::system(), 17);
    placeholderText->anchorX = 0;
    placeholderText->fill = Color::grey(0.5);

    // On a tall screen 30 x a is less than the placeholder's height: the
    // field, which lies over it, takes a tap anywhere on it.
    const double height = std::max(30 * a, placeholderText->height());
    engine::NativeTextInput& field = ownTextInput(false, MoveAway{240, height});
    field.setFrame(175, y, 240, height);
    field.setFontSize(18);
    field.setHasBackground(false);
    field.setTextColor(10 / 255.0, 57 / 255.0, 149 / 255.0);
    field.setSecure(secure);
    return &field;
}

void LoginPage::build() {
    app_.state.shell.menuMode = false;
    auto& e = app_.engine;
    AppState& s = app_.state;
    double a = s.layout.a;

    auto background = e.newRect(view(), 160, 240, 320, 480);
    background->fill = Color::rgb255(149, 210, 254);
    auto up = e.newImage(view(), "image1/loginIconsUp.png", 160, s.layout.topBgY0, 320, 568.5 * a);
    up->anchorY = 0;
    auto down = e.newImage(view(), "image1/loginIconsDown.png", 160, 480, 320, 568.5 * a);
    down->anchorY = 1;
    e.newImage(view(), "image1/logo1.png", 160, s.layout.topBgY0 + 100 * a, 112, 112 * a * 0.62);

    double cardH = (a > 1 ? 185.5 : 212) * a;
    // A toast (above every screen) never hides the heading: on the tallest
    // screens the card starts lower than 160 x a.
    double cardTop = toastBottom(app_, s.layout.topBgY0 + 160 * a);
    auto card = e.newRoundedRect(view(), 160, cardTop + cardH / 2, 288.15, cardH, 20);
    card->fill = Color::grey(1);
    card->stroke = Color::grey(0.8);
    card->strokeWidth = 1;

    auto heading =
        e.newText(view(), "學生帳號", 160, cardTop + 0.13 * cardH, Font::systemBold(), 17);
    heading->fill = Color::grey(0.25);

    account_ = addField(cardTop + 0.34 * cardH, "image1/Profile.png", "學號", false, accountHint_);
    password_ = addField(cardTop + 0.56 * cardH, "image1/Lock.png", "密碼", true, passwordHint_);

    auto watchHint = [](engine::NativeTextInput* field, std::weak_ptr<engine::Text> hint,
                        std::function<void()> onSubmit) {
        field->setListener([field, hint, onSubmit](const engine::TextInputEvent& ev) {
            if (ev.phase == engine::TextInputEvent::Phase::Editing) {
                if (auto h = hint.lock()) h->isVisible = field->text().empty();
            } else if (ev.phase == engine::TextInputEvent::Phase::Submitted) {
                onSubmit();
            }
        });
    };
    engine::NativeTextInput* account = account_;
    engine::NativeTextInput* password = password_;
    watchHint(account, accountHint_, [account, password] {
        account->setFocus(false);
        password->setFocus(true);
    });
    watchHint(password, passwordHint_, [password] { password->setFocus(false); });

    std::string storedAccount = app_.loadRecord("student_id");
    if (storedAccount != "0") {
        account_->setText(storedAccount);
        accountHint_->isVisible = storedAccount.empty();
    }
    std::weak_ptr<engine::Text> hint = passwordHint_;
    app_.platform.credentials->load(
        kPasswordKey,
        engine::guarded(lifetime(), [password, hint](std::optional<std::string> stored) {
            if (!stored) return;
            password->setText(*stored);
            if (auto h = hint.lock()) h->isVisible = stored->empty();
        }));

    s.shell.myUUID = uuid4::getUUID(*app_.platform.system);
    newRegistration(app_);
    startDeviceCheck(app_);

    engine::Button::make(e, view(),
                         {.x = 160,
                          .y = cardTop + 0.8 * cardH,
                          .width = 250,
                          .height = 32 * a,
                          .shape = engine::ButtonOptions::Shape::RoundedRect,
                          .cornerRadius = 7,
                          .fillDefault = Color::rgb255(41, 157, 255),
                          .fillOver = Color::rgb255(41 * 0.8, 157 * 0.8, 255 * 0.8),
                          .label = "登入",
                          .fontSize = 16,
                          .labelDefault = Color::grey(1),
                          .labelOver = Color::grey(1),
                          .onRelease = [this](const engine::TouchEvent&) { login(); }});
}

void LoginPage::login() {
    std::string account = account_->text(), password = password_->text();
    std::string testName = app_.settings.text("testAccountName");
    std::string testPassword = app_.settings.text("testAccountPassword");
    // Both settings must be filled in; otherwise two blank settings would match two blank fields.
    // This route sends no login request and registers no device.
    if (!testName.empty() && !testPassword.empty() && account == testName &&
        password == testPassword) {
        app_.saveRecord("student_id", account);
        app_.platform.credentials->store(kPasswordKey, password, [](bool) {});
        app_.saveRecord("student_name", "test");
        app_.saveRecord("myClass", "test");
        app_.saveRecord("level0YYYYY", 0);
        app_.engine.scenes().gotoScene("level0");
        return;
    }
    // Such an account could not be registered: its device paths would
    // reach other addresses of the service.
    if (string::onlyDots(account)) {
        app_.log("登入失敗");
        loginFailed(app_);
        return;
    }
    sendLogin(app_, lifetime(), account, password);
}

void sendLogin(App& app, const engine::Lifetime& owner, const std::string& account,
               const std::string& password) {
    engine::HttpRequest r = app.httpRequest(loginUrl(app, "/api/v1/english/user/login"), "POST");
    r.headers = {{"Content-Type", "application/json"}, {"Accept-Language", "en-US"}};
    r.body = jsonText(json{{"account", account}, {"password", password}});
    // The account and password are those of this request, whatever the
    // fields hold when the answer arrives. An earlier request still under way
    // no longer counts: answered later, it would register a second device
    // and open the home screen again.
    const unsigned request = ++app.moduleState<LoginRequests>().latest;
    app.platform.http->request(
        r,
        engine::guarded(owner, [&app, account, password, request](const engine::HttpResponse& res) {
            if (request != app.moduleState<LoginRequests>().latest) return;
            if (res.isError) {
                app.log("Network error: " + res.errorText);
                loginFailed(app);
                return;
            }
            app.log("RESPONSE: " + res.body);
            json answer = decodeObject(res.body);
            // find runs only on an object. For null, end() stands in, and the next condition tests
            // is_object first, so login is dereferenced only when it was found.
            auto login = answer.is_object() ? answer.find("login") : answer.end();
            if (!answer.is_object() || login == answer.end() || !login->is_object()) {
                app.log("登入失敗");
                loginFailed(app);
                return;
            }
            saveIfPresent(app, "student_id", answerText(*login, "account"));
            // Stored only once the service has accepted the login, so a mistyped password does not
            // replace the one kept for the next visit.
            app.platform.credentials->store(kPasswordKey, password, [](bool) {});
            saveIfPresent(app, "student_name", answerText(*login, "name"));
            saveIfPresent(app, "myClass", answerText(*login, "regClass"));
            // Sent without waiting for its answer. That answer is tied to the app's lifetime, so
            // it still counts after the scene change below has left this screen.
            sendDeviceUUID(app, account, app.state.shell.myUUID);
            app.log("登入成功");
            app.saveRecord("level0YYYYY", 0);
            app.engine.scenes().gotoScene("level0");
        }));
}

// The decoded body of an answer to a device request, after the console
// lines every answer gets; nothing on a transport error.
static std::optional<json> deviceAnswer(App& app, const engine::HttpResponse& res) {
    if (res.isError) {
        app.log("Network error: " + res.errorText);
        return std::nullopt;
    }
    app.log("RESPONSE: " + res.body);
    // A body that is not a JSON object still returns a value, holding null. Callers can thus tell
    // a failed transfer from an answer without a device id.
    return decodeObject(res.body);
}

// Null has no members to search, so an unreadable body and an object without the key both come out
// as no id.
static std::optional<std::string> deviceUuidOf(const json& answer) {
    return answer.is_object() ? answerText(answer, "deviceUuid") : std::nullopt;
}

void sendDeviceUUID(App& app, const std::string& account, const std::string& uuid) {
    // A registration under way means the device is not known to be
    // registered; an older answer must not let the check compare.
    app.state.shell.isSentUUID = false;
    newRegistration(app);
    auto path = devicePath(account);
    if (!path) return;
    engine::HttpRequest r = app.httpRequest(loginUrl(app, *path + "/" + uuid), "POST");
    app.platform.http->request(
        r, engine::guarded(app.lifetime, [&app](const engine::HttpResponse& res) {
            auto answer = deviceAnswer(app, res);
            if (!answer) return;
            auto uuid = deviceUuidOf(*answer);
            if (!uuid) {
                app.log("UUID傳送失敗");
                app.state.shell.isSentUUID = false;
                return;
            }
            app.log(*uuid);
            app.saveRecord("myUUID", *uuid);
            app.state.shell.isSentUUID = true;
        }));
}

void checkDeviceUUID(App& app, const std::string& account) {
    auto path = devicePath(account);
    if (!path) return;
    engine::HttpRequest r = app.httpRequest(loginUrl(app, *path));
    const unsigned registration = app.moduleState<DeviceCheck>().registration;
    app.platform.http->request(
        r, engine::guarded(app.lifetime, [&app, registration](const engine::HttpResponse& res) {
            if (registration != app.moduleState<DeviceCheck>().registration) return;
            auto answer = deviceAnswer(app, res);
            if (!answer) return;
            auto uuid = deviceUuidOf(*answer);
            if (!uuid) return;
            app.log(*uuid);
            if (*uuid == app.state.shell.myUUID) {
                app.log("UUID沒問題");
                return;
            }
            app.log("UUID錯誤");
            auto& scenes = app.engine.scenes();
            if (scenes.currentName() == "loginPage") return;
            // A native web view would cover the login screen and its alert.
            if (app.state.shell.webviewOpen) closeWebOverlay(app, 30);
            scenes.gotoScene("loginPage");
            app.platform.alerts->show({"提示", "此帳號已從其它裝置上登入\n請重新登入", {"確定"}},
                                      [](int) {});
        }));
}

void startDeviceCheck(App& app) {
    engine::TimerHandle& timer = app.moduleState<DeviceCheck>().timer;
    // Each build of the login screen comes through here. Without the cancel, every visit would add
    // another timer and multiply the requests.
    app.engine.timers().cancel(timer);
    timer = app.engine.timers().start(
        app.lifetime, kCheckPeriodMs,
        [&app](int) {
            // Both values are read at the tick, so a new login is picked up without a restart.
            // Until the registration is confirmed the service may still hold another device's id,
            // and comparing then would send the student back to the login.
            if (app.state.shell.isSentUUID) checkDeviceUUID(app, app.loadRecord("student_id"));
        },
        0);
}

}  // namespace app
