/*
 * Backs the fuzz targets with a throwaway folder per input, an app started in that folder, and
 * checks that report through one replaceable handler. A target cuts its input with `parts`, fills
 * a `Sandbox`, builds a `FuzzApp` on it, drives the app and then inspects the files left behind.
 * The sandbox remembers what it put in the bundle, so a later check can compare the disk with that
 * record. The two text functions at the end are written out here, so targets can judge the app's
 * output without the app's own code.
 */
#include "fuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "core/catalogue.h"
#include "core/records.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

// The handler is a function-local static, built on first use and returned by reference, so
// setFailureHandler replaces the very object that check calls.
std::function<void(const std::string&)>& failureHandler() {
    static std::function<void(const std::string&)> handler = [](const std::string& what) {
        std::fprintf(stderr, "property broken: %s\n", what.c_str());
        std::abort();
    };
    return handler;
}

// A file that cannot be opened reads as an empty string, so callers that must tell missing from
// empty have to test for the file first.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Errors end the walk instead of throwing: a missing root gives an empty list. The order is
// whatever the file system yields.
std::vector<std::string> filesUnder(const fs::path& root) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_directory(typeEc)) out.push_back(fs::relative(it->path(), root).string());
    }
    return out;
}

}  // namespace

// Returns normally when the installed handler does, so code after a failed check must still cope
// with the broken condition.
void check(bool holds, const std::string& what) {
    if (!holds) failureHandler()(what);
}

void setFailureHandler(std::function<void(const std::string&)> handler) {
    failureHandler() = std::move(handler);
}

std::vector<std::string> parts(const uint8_t* data, size_t size, size_t count) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> out;
    constexpr std::string_view kSeparator = "\n--\n";
    // Stops one short of `count`, leaving later separators inside the last part: with count 2,
    // "a\n--\nb\n--\nc" gives "a" and "b\n--\nc".
    while (out.size() + 1 < count) {
        size_t at = rest.find(kSeparator);
        if (at == std::string_view::npos) break;
        out.emplace_back(rest.substr(0, at));
        rest.remove_prefix(at + kSeparator.size());
    }
    out.emplace_back(rest);
    out.resize(count);
    return out;
}

Sandbox::Sandbox() {
    static unsigned counter = 0;
    // The process id keeps parallel fuzzing processes apart, the counter the sandboxes within one
    // process.
    root_ = fs::temp_directory_path() /
            ("lexicon-fuzz-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A process that aborted never ran its destructor, and its id can come round again, so a
    // leftover folder is cleared first.
    fs::remove_all(root_);
    fs::create_directories(documents());
    fs::create_directories(bundle());
}

Sandbox::~Sandbox() {
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor, which would end
    // the process.
    fs::remove_all(root_, ec);
}

void Sandbox::writeBundle(const std::string& relative, const std::string& content) {
    fs::path p = bundle() / relative;
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the app can read it.
    std::ofstream(p, std::ios::binary) << content;
    bundle_[relative] = content;
}

void Sandbox::writeDocument(const std::string& relative, const std::string& content) const {
    fs::path p = documents() / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
}

std::vector<std::string> Sandbox::documentFiles() const {
    return filesUnder(documents());
}

std::optional<std::string> Sandbox::document(const std::string& relative) const {
    std::error_code ec;
    if (!fs::is_regular_file(documents() / relative, ec)) return std::nullopt;
    return readAll(documents() / relative);
}

void Sandbox::checkNothingWrittenOutsideDocuments() const {
    std::set<std::string> beside;
    std::error_code ec;
    for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec))
        beside.insert(it->path().filename().string());
    check(beside == std::set<std::string>{"documents", "bundle"},
          "something was written beside the documents directory");
    std::vector<std::string> files = filesUnder(bundle());
    // The count catches added files, the loop below changed contents; both rely on each file
    // having one spelling of its path in `bundle_`.
    check(files.size() == bundle_.size(), "a file was added to the bundle");
    for (const auto& [relative, content] : bundle_)
        check(readAll(bundle() / relative) == content, "the bundle's " + relative + " changed");
}

FuzzApp::FuzzApp(const Sandbox& sandbox, nlohmann::json settings)
    : bare([&] {
          testing_support::BareOptions o;
          o.documentsDir = sandbox.documents().string();
          o.bundleDir = sandbox.bundle().string();
          o.settings = {{"loginHost", kServer}, {"contentHost", kServer}};
          // Applied last, so a target's settings override the two hosts; `settings` must be a JSON
          // object, or update throws.
          o.settings.update(settings);
          return o;
      }()) {}

void checkVersionsOnlyForStoredFiles(const Sandbox& sandbox) {
    std::set<std::string> stored;
    std::error_code ec;
    for (fs::directory_iterator it(sandbox.documents() / "data", ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeEc;
        if (it->is_regular_file(typeEc))
            stored.insert(app::contentName(it->path().filename().string()));
    }
    for (const std::string& file : sandbox.documentFiles()) {
        if (!file.starts_with("version_")) continue;
        auto recorded = app::parseNumber(sandbox.document(file).value_or(""));
        // A record that does not parse as a number, or is zero, claims no stored file.
        if (!recorded || *recorded == 0) continue;
        // Drops the eight characters of "version_": "version_Book.json" looks for "Book.json".
        check(stored.count(file.substr(8)) == 1,
              "a version is recorded for no stored file: " + file);
    }
}

bool isValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or
        // a lead from 0xF8 up.
        size_t length = c < 0x80           ? 1
                        : (c >> 5) == 0x6  ? 2
                        : (c >> 4) == 0xE  ? 3
                        : (c >> 3) == 0x1E ? 4
                                           : 0;
        if (length == 0 || i + length > text.size()) return false;
        // Masks off the length bits: for E5 85 A7 the length is 3, the mask 0x0F, and the code
        // point grows from 0x5 over 0x145 to 0x5167.
        uint32_t cp = length == 1 ? c : c & (0xFF >> (length + 1));
        for (size_t k = 1; k < length; ++k) {
            unsigned char d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // The least code point each length may carry, indexed by length, which refuses overlong
        // forms: C0 80 decodes to 0, below 0x80. Surrogates and values past 0x10FFFF are refused
        // too.
        const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

std::optional<std::string> percentDecoded(std::string_view text, bool plusIsSpace) {
    auto hexValue = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+' && plusIsSpace) {
            out += ' ';
        } else if (text[i] != '%') {
            out += text[i];
        } else {
            // Both digits must lie inside the text, so "%4" at the end yields no result rather
            // than a read past it.
            int high = i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
            int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            // Skips the two digits; the loop steps past the "%". Decoded bytes are not looked at
            // again, so "%2B" stays a plus even in a form.
            i += 2;
        }
    }
    return out;
}

}  // namespace fuzz
