// The login screen with what a student types (input parts 1 and 2: account
// and password) and whatever the login service answers (part 3 to the
// login, part 4 to the device registration, part 5 to the device check).
#include <nlohmann/json.hpp>

#include "fuzzSupport.h"

namespace {

using json = nlohmann::json;

// The account of a device request: the path segment after "/user/user/".
std::optional<std::string> deviceAccount(const std::string& url) {
    const std::string prefix = fuzz::kServer + "/api/v1/english/user/user/";
    if (!url.starts_with(prefix)) return std::nullopt;
    std::string rest = url.substr(prefix.size());
    size_t end = rest.find("/deviceUUID");
    if (end == std::string::npos) return std::nullopt;
    std::string segment = rest.substr(0, end);
    fuzz::check(segment.find_first_of("/?#") == std::string::npos,
                "the account is more than one path segment: " + url);
    return fuzz::percentDecoded(segment);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> part = fuzz::parts(data, size, 5);
    const std::string& account = part[0];
    // A password no answer holds, so that finding it anywhere is a leak.
    const std::string password = "pw:" + part[1] + ":0f8a3c51";
    bool answersHoldPassword = false;
    for (size_t i = 2; i < 5; ++i)
        answersHoldPassword |= part[i].find(password) != std::string::npos;

    fuzz::Sandbox sandbox;
    fuzz::FuzzApp f(sandbox);
    const std::string loginUrl = fuzz::kServer + "/api/v1/english/user/login";
    f.http().answer = [&](const engine::HttpRequest& r) {
        const std::string& body = r.url == loginUrl    ? part[2]
                                  : r.method == "POST" ? part[3]
                                                       : part[4];
        return engine::HttpResponse{.status = 200, .body = body};
    };
    f.bare.start();
    auto& inputs = f.bare.textInputs;
    fuzz::check(inputs.size() >= 2, "the login screen has no two fields");
    if (inputs.size() < 2) return 0;
    inputs[inputs.size() - 2]->type(account);
    inputs.back()->type(password);
    f.bare.tapText("登入");
    f.bare.advance(10);
    f.bare.advance(300000);  // the single-device check's first tick
    f.bare.advance(10);

    for (const engine::HttpRequest& r : f.http().requests) {
        if (r.url == loginUrl) {
            // The body decodes back to what was typed (texts that are no
            // UTF-8 carry replacement characters instead).
            json body = json::parse(r.body, nullptr, false);
            fuzz::check(
                body.is_object() && body["account"].is_string() && body["password"].is_string(),
                "the login body is no object of two texts");
            if (body.is_object() && fuzz::isValidUtf8(account))
                fuzz::check(body["account"] == account, "the account did not decode back");
            if (body.is_object() && fuzz::isValidUtf8(password))
                fuzz::check(body["password"] == password, "the password did not decode back");
        } else if (auto sent = deviceAccount(r.url)) {
            // The registration names the typed account, the check the stored one.
            const std::string expected =
                r.method == "POST" ? account : f.app().loadRecord("student_id");
            fuzz::check(*sent == expected, "the device path names another account: " + r.url);
        } else {
            fuzz::check(r.url.starts_with(fuzz::kServer + "/english/"),
                        "a request to an unknown address: " + r.url);
        }
    }

    if (!answersHoldPassword) {
        for (const std::string& file : sandbox.documentFiles())
            fuzz::check(sandbox.document(file).value_or("").find(password) == std::string::npos,
                        "the password is in " + file);
        for (const std::string& line : f.bare.system.logLines)
            fuzz::check(line.find(password) == std::string::npos, "the password is logged");
    }
    sandbox.checkNothingWrittenOutsideDocuments();
    return 0;
}
