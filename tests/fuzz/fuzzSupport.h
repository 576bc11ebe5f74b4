// What every fuzz target of tests/fuzz shares: a folder of its own for each
// input, the app run in it on stand-ins (support/bareApp.h), the checks of
// what must hold whatever the input, and the cutting of an input into parts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/bareApp.h"

namespace fuzz {

// Reports a property that does not hold. Under libFuzzer it prints `what`
// and aborts, so the input is kept as a crash; the replay test sets its own
// handler to turn it into a test failure.
void check(bool holds, const std::string& what);
void setFailureHandler(std::function<void(const std::string&)> handler);

// The input cut at each "\n--\n" into exactly `count` parts (missing ones
// are empty, the last takes the rest), so a corpus file stays readable.
std::vector<std::string> parts(const uint8_t* data, size_t size, size_t count);

// A fresh folder for one input: the documents directory and a bundle side
// by side in it, removed with the object.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    std::filesystem::path documents() const { return root_ / "documents"; }
    std::filesystem::path bundle() const { return root_ / "bundle"; }
    // Test fixtures; `relative` must be a plain path of ours.
    void writeBundle(const std::string& relative, const std::string& content);
    void writeDocument(const std::string& relative, const std::string& content) const;
    // The files of the documents directory, by path relative to it.
    std::vector<std::string> documentFiles() const;
    std::optional<std::string> document(const std::string& relative) const;

    // Nothing was written beside the documents directory, and the bundle
    // holds what writeBundle put there and nothing else.
    void checkNothingWrittenOutsideDocuments() const;

private:
    std::filesystem::path root_;
    std::map<std::string, std::string> bundle_;
};

// The app in a sandbox on stand-ins; its servers are "http://school.test",
// answered by `http().answer`.
class FuzzApp {
public:
    explicit FuzzApp(const Sandbox& sandbox, nlohmann::json settings = nlohmann::json::object());
    testing_support::BareApp bare;
    app::App& app() { return *bare.app; }
    testing_support::ScriptedHttp& http() { return bare.http; }
};

inline const std::string kServer = "http://school.test";

// A version record ("version_" and a name) with a value other than "0" has
// a stored file of that name in data/, for every record in the sandbox.
void checkVersionsOnlyForStoredFiles(const Sandbox& sandbox);

bool isValidUtf8(std::string_view text);

// `text` with every %XX turned back into its byte (and, for a form, every
// "+" into a space); absent when a "%" has no two hexadecimal digits.
std::optional<std::string> percentDecoded(std::string_view text, bool plusIsSpace = false);

}  // namespace fuzz
