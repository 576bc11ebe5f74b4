#include "lib/contentCopy.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/files.h"

namespace app {

namespace fs = std::filesystem;

static std::string basePath(App& app, Base base) {
    return base == Base::Bundle ? app.platform.system->bundleDir() : app.records.dir();
}

CopyResult copyFile(App& app, const std::string& src, Base srcBase, const std::string& dst,
                    Base dstBase, bool overwrite) {
    std::string from = basePath(app, srcBase) + "/" + src;
    std::string to = basePath(app, dstBase) + "/" + dst;
    std::ifstream in(from, std::ios::binary);
    if (!in) return CopyResult::SourceMissing;
    if (!overwrite && std::ifstream(to, std::ios::binary)) return CopyResult::Exists;
    auto content = readFile(from);
    if (!content) {
        app.log("Read error!");
        return CopyResult::Failed;
    }
    if (!writeFileAtomically(to, *content)) {
        app.log(std::string("File error: ") + std::strerror(errno));
        return CopyResult::Failed;
    }
    return CopyResult::Copied;
}

std::string contentName(const std::string& fileName) {
    std::string name = fileName;
    for (const char* ext : {".json", ".png"}) {
        for (size_t at; (at = name.find(ext)) != std::string::npos;) name.erase(at, strlen(ext));
    }
    return name;
}

std::string versionRecordKey(const std::string& fileName) {
    return "version_" + contentName(fileName);
}

void copyShippedContent(App& app) {
    auto text = readFile(app.platform.system->bundleDir() + "/data/version.json");
    nlohmann::json catalogue =
        text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (catalogue.is_array()) {
        for (const auto& entry : catalogue) {
            if (!entry.is_object()) continue;
            auto name = entry.find("檔名");
            if (name == entry.end() || !name->is_string()) continue;
            std::string file = name->get<std::string>();
            if (!isPlainFileName(file)) {
                app.log("Skipped unsafe file name: " + file);
                continue;
            }
            copyFile(app, "data/" + file, Base::Bundle, "data/" + file, Base::Documents, false);
            auto version = entry.find("版本");
            std::string key = versionRecordKey(file);
            // A version is recorded only for a file that is really stored.
            if (version != entry.end() && version->is_number() &&
                fs::exists(app.documentsPath("data/" + file)) && app.loadRecord(key) == "0")
                app.saveRecord(key, version->get<double>());
        }
    }
    copyFile(app, "data/version.json", Base::Bundle, "data/version.json", Base::Documents, false);
}

}  // namespace app
